#pragma once

#include "canvas/tlvPlotGrid2D.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rendertest {

// Appends the active cells of SPE9's top layer to the grid map, each the top face of its cell
// with the cell's PERMX, read from SPE9.EGRID and SPE9.INIT in folder.
::testing::AssertionResult AddSpe9PermxTopLayer(talven::canvas::tlvPlotGrid2D& grid,
                                                const std::filesystem::path& folder);

} // namespace rendertest
