#include "canvas/tlvPlotObjectFactory.h"

#include "canvas/tlvPlotShapeContainer.h"

namespace talven::canvas {

std::unique_ptr<tlvPlotObject> NewPlotObjectOfKind(int kind, int id)
{
    switch (kind) {
    case tlvPlotObject::KIND_LINE:
        return nullptr;
    case tlvPlotObject::KIND_LINE_EX:
        return nullptr;
    case tlvPlotObject::KIND_GRID:
        return nullptr;
    case tlvPlotObject::KIND_SCATTER:
        return nullptr;
    case tlvPlotObject::KIND_STREAMLINE:
        return nullptr;
    case tlvPlotObject::KIND_SHAPES:
        return std::make_unique<tlvPlotShapeContainer>(id);
    default:
        return nullptr;
    }
}

} // namespace talven::canvas
