/*
 * Gives the renderer tests a window held in memory and a colour comparison channel by channel.
 * Constructing a BufferedPaint already begins the paint, so a test draws at once, and Pixel reads
 * the back buffer rather than the window.
 */
#include "tests/canvas/render/RendererTestSupport.h"

#include <cstdio>
#include <cstdlib>

namespace rendertest {

BufferedPaint::BufferedPaint(int width, int height)
    : window(width, height, QImage::Format_ARGB32_Premultiplied)
{
    // QImage leaves the pixels of a new image uninitialised; the fill gives them a known value of
    // 0.
    window.fill(Qt::transparent);
    target = std::make_unique<talven::canvas::tlvPaintTarget>(window);
    renderer.BeginBackBuffer(target.get(), width, height, true);
}

std::uint32_t BufferedPaint::Pixel(int x, int y) const
{
    const QImage* image = renderer.GetBackBufferImage();
    // No back buffer reads as 0, like a transparent pixel.
    return image != nullptr ? talven::canvas::tlvCanvasRendererMFC::ReadPixel(*image, x, y) : 0u;
}

::testing::AssertionResult ColourNear(std::uint32_t actual, std::uint32_t expected, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xff);
        const int e = static_cast<int>((expected >> shift) & 0xff);
        if (std::abs(a - e) > tolerance) {
            char text[80];
            std::snprintf(text, sizeof text, "0x%08x is not near 0x%08x", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace rendertest
