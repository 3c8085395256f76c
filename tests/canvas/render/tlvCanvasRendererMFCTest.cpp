/*
 * Checks the aliased renderer by drawing on a small white image and reading single pixels back
 * through the same renderer. The tests that draw with the renderer's own pen and brush set colour,
 * width and fill flag first, and then call SelectCurrent for the pen or the brush before the shape
 * is drawn. Styled shapes get their look from the style passed with the call. The last test uses a
 * renderer with no target attached and checks the return values it falls back to.
 */
#include "canvas/render/tlvCanvasRendererMFC.h"
#include "canvas/render/tlvPaintTarget.h"
#include "canvas/tlvLineStyle.h"
#include "canvas/tlvObjectStyle.h"
#include "tests/canvas/render/RendererTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace talven::canvas;
using rendertest::ColourNear;

namespace {

// Colours are packed with alpha in the top byte, then blue, green and red, so 0xff0000ff is opaque
// red and 0xffff0000 opaque blue.
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kBlue = 0xffff0000;
constexpr std::uint32_t kWhite = 0xffffffff;

// The aliased renderer drawing straight on a white image.
struct AliasedPaint {
    AliasedPaint() : image(100, 100, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
        target = std::make_unique<tlvPaintTarget>(image);
        renderer.AttachDC(target.get());
    }
    std::uint32_t Pixel(int x, int y) const { return renderer.GetPixel(x, y); }

    // Members are destroyed in reverse order: the renderer goes first, then the target it was
    // attached to, and the image last. Keep this order, as each one refers to the one above it.
    QImage image;
    std::unique_ptr<tlvPaintTarget> target;
    // Mutable because GetPixel is not const while Pixel is.
    mutable tlvCanvasRendererMFC renderer;
};

} // namespace

TEST(GdiRendererTest, DrawsAliasedWithExactColours)
{
    AliasedPaint paint;
    tlvCanvasRenderer& r = paint.renderer;
    r.SetPenColor(kRed);
    r.SetPenWidth(1);
    r.SetDashStyle(0);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    r.MoveTo(10, 10);
    r.LineTo(90, 10);
    EXPECT_EQ(paint.Pixel(50, 10), kRed) << "no anti-aliasing: the line is exactly one colour";
    EXPECT_EQ(paint.Pixel(50, 11), kWhite);

    // The fill flag off selects the null brush: Rectangle draws only the outline.
    r.SetFillColor(kBlue, false);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    r.FillRect(20, 20, 60, 60);
    EXPECT_EQ(paint.Pixel(20, 40), kRed);
    EXPECT_EQ(paint.Pixel(40, 40), kWhite);
    r.SetFillColor(kBlue, true);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    r.FillRect(20, 20, 60, 60);
    EXPECT_EQ(paint.Pixel(40, 40), kBlue);

    // Pen width 0 is the null pen; a polygon without its outline flag draws nothing at all.
    r.SetPenWidth(0);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    r.MoveTo(10, 90);
    r.LineTo(90, 90);
    EXPECT_EQ(paint.Pixel(50, 90), kWhite);
    r.DrawPolygon({{70, 70}, {95, 70}, {95, 95}}, true, false);
    // The point (90, 75) lies inside the triangle, right of the diagonal x = y and left of the
    // side x = 95.
    EXPECT_EQ(paint.Pixel(90, 75), kWhite);
    r.DrawPolygon({{70, 70}, {95, 70}, {95, 95}}, false, true);
    EXPECT_EQ(paint.Pixel(90, 75), kBlue) << "filled with the current brush whatever the fill flag";
}

TEST(GdiRendererTest, StyledRectAndPolylineUseTheirOwnPen)
{
    AliasedPaint paint;
    tlvCanvasRenderer& r = paint.renderer;
    tlvObjectStyle style(kBlue, 1);
    r.DrawStyledRect(10, 10, 50, 50, style);
    EXPECT_EQ(paint.Pixel(10, 30), kBlue);
    EXPECT_EQ(paint.Pixel(30, 30), kWhite);
    r.DrawPolyline({10, 90}, {70, 70}, tlvLineStyle(kRed, 1));
    EXPECT_EQ(paint.Pixel(50, 70), kRed);
    // No pixel is checked here: the empty lists only have to be accepted.
    r.DrawPolyline({}, {}, tlvLineStyle(kRed, 1));
    r.DrawPolyline({10, 90, 90}, {80}, tlvLineStyle(kRed, 1)); // unequal lists: the shorter counts
}

TEST(GdiRendererTest, ClipStackAndRestoreClip)
{
    AliasedPaint paint;
    tlvCanvasRenderer& r = paint.renderer;
    r.RestoreClip(); // nothing saved yet: nothing changes
    r.SetFillColor(kBlue, true);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    r.SetPenWidth(0);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    r.PushClip();
    r.ClipToRect(0, 0, 50, 50);
    r.FillRect(0, 0, 100, 100);
    EXPECT_EQ(paint.Pixel(25, 25), kBlue);
    EXPECT_EQ(paint.Pixel(75, 75), kWhite);
    // Popping lifts the 50 x 50 clip, so the same FillRect now reaches (75, 75), which stayed
    // white before.
    r.PopClip();
    r.SetFillColor(kRed, true);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    r.FillRect(0, 0, 100, 100);
    EXPECT_EQ(paint.Pixel(75, 75), kRed);
}

TEST(GdiRendererTest, LayerAndBufferOperationsAreStubs)
{
    tlvCanvasRendererMFC r;
    // The address of this variable serves as the layer key; its value plays no part.
    int key = 0;
    EXPECT_EQ(r.CreateLayer(&key, 10, 10), 0);
    EXPECT_EQ(r.SelectLayer(&key), 0);
    EXPECT_EQ(r.RemoveLayer(&key), 0);
    EXPECT_EQ(r.SaveLayer(&key, "x.bmp", 0), 0);
    r.BeginBackBuffer(nullptr, 10, 10, true);
    r.BlitBackBuffer();
    r.CopyBackBufferToClipboard();
    // No target attached: drawing does nothing.
    EXPECT_EQ(r.DrawRect(0, 0, 5, 5, true), 0);
    EXPECT_EQ(r.GetPixel(0, 0), 0xffffffffu);
}
