#pragma once

#include "canvas/tlvPlotObject.h"

#include <memory>

namespace talven::canvas {

// A new plot object of kind (1 line, 2 colour-mapped line, 3 grid map, 4 scatter, 5 streamline,
// 6 shape container) with the given id; null for any other kind or one not built yet.
std::unique_ptr<tlvPlotObject> NewPlotObjectOfKind(int kind, int id);

} // namespace talven::canvas
