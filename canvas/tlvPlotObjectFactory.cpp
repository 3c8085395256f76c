/*
 * Maps a kind number to a new object of the matching concrete class and hands its ownership to the
 * caller. The kind is not passed on to the object, so each class has to set its own m_plotKind,
 * and a new kind needs its own case in the switch.
 */
#include "canvas/tlvPlotObjectFactory.h"

#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvPlotLineEx.h"
#include "canvas/tlvPlotScatter.h"
#include "canvas/tlvPlotShapeContainer.h"
#include "canvas/tlvPlotStreamLine.h"

namespace talven::canvas {

std::unique_ptr<tlvPlotObject> NewPlotObjectOfKind(int kind, int id)
{
    switch (kind) {
    case tlvPlotObject::KIND_LINE:
        return std::make_unique<tlvPlotLine>(id);
    case tlvPlotObject::KIND_LINE_EX:
        return std::make_unique<tlvPlotLineEx>(id);
    case tlvPlotObject::KIND_GRID:
        return std::make_unique<tlvPlotGrid2D>(id);
    case tlvPlotObject::KIND_SCATTER:
        return std::make_unique<tlvPlotScatter>(id);
    case tlvPlotObject::KIND_STREAMLINE:
        return std::make_unique<tlvPlotStreamLine>(id);
    case tlvPlotObject::KIND_SHAPES:
        return std::make_unique<tlvPlotShapeContainer>(id);
    default:
        return nullptr;
    }
}

} // namespace talven::canvas
