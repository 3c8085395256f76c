#pragma once

#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/render/tlvPaintTarget.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <memory>

namespace rendertest {

// A window image and a renderer that has begun a buffered paint of the given size on it.
struct BufferedPaint {
    BufferedPaint(int width, int height);

    // Packed colour (red in the lowest byte) of the back buffer at (x, y).
    std::uint32_t Pixel(int x, int y) const;

    QImage window;
    std::unique_ptr<talven::canvas::tlvPaintTarget> target;
    talven::canvas::tlvCanvasRendererGDIPlus renderer;
};

// Whether two packed colours agree per channel within the tolerance.
::testing::AssertionResult ColourNear(std::uint32_t actual, std::uint32_t expected, int tolerance = 2);

} // namespace rendertest
