/*
 * Checks the colour conversions and the renderer, mainly by drawing through the tlvCanvasRenderer
 * interface into a BufferedPaint and probing single pixels of its back buffer or of a layer.
 * Drawing state is set first and then taken up with SelectCurrent, so a changed colour, width or
 * font is followed by a select before the next draw that relies on it. Buffers start transparent,
 * which lets a probe equal to kClear show that nothing was drawn there. Probes on anti-aliased
 * edges and in gradients get a wider tolerance than those inside solid areas.
 */
#include "canvas/render/qtPaintHelpers.h"
#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/render/tlvPaintTarget.h"
#include "canvas/tlvFontStyle.h"
#include "canvas/tlvLineStyle.h"
#include "tests/canvas/render/RendererTestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace talven::canvas;
using rendertest::BufferedPaint;
using rendertest::ColourNear;

namespace {

// The bytes run alpha, blue, green, red from the highest to the lowest, the reverse of Qt's colour
// order, so these values must not be handed to Qt unconverted.
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kBlue = 0xffff0000;
constexpr std::uint32_t kWhite = 0xffffffff;
constexpr std::uint32_t kClear = 0x00000000;

// Gives brush and pen the same colour, so that a filled shape has no edge of another colour. With
// fill false only the brush is switched off; the pen is still selected and outlines can appear.
void UseFill(tlvCanvasRenderer& renderer, std::uint32_t colour, bool fill = true)
{
    renderer.SetFillColor(colour, fill);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    renderer.SetPenColor(colour);
    renderer.SetPenWidth(1);
    renderer.SetDashStyle(0);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
}

// Bounding box of the pixels that differ from transparent.
QRect InkBox(const QImage& image)
{
    // Uniting the empty box with the first pixel found gives just that pixel, and an image without
    // ink returns an empty box. Alpha of 64 or less does not count, so faint anti-aliased fringes
    // do not widen the result.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(ColourConversionTest, RedInTheLowestByteBecomesQtArgb)
{
    struct Case {
        std::uint32_t packed;
        std::uint32_t argb;
    };
    // The conversion swaps the lowest and the third byte and keeps alpha and green: 0x80112233 has
    // red 0x33 and blue 0x11 and becomes 0x80332211. That row has four different bytes, so it
    // would reveal a wrong swap that white or black cannot.
    const Case cases[] = {{0xff0000ff, 0xffff0000}, {0xff000000, 0xff000000}, {0xffffffff, 0xffffffff},
                          {0xffff0000, 0xff0000ff}, {0x80112233, 0x80332211}, {0xa8ffffff, 0xa8ffffff}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToQtArgb(c.packed), c.argb) << std::hex << c.packed;
        EXPECT_EQ(FromQtArgb(c.argb), c.packed);
        // The translucent rows matter here: a QColor built directly from a QRgb drops the alpha
        // and becomes opaque.
        EXPECT_EQ(ToQColor(c.packed).rgba(), c.argb);
    }
}

TEST(GdiPlusRendererTest, PenAndFillColoursLandOpaqueWhereDrawn)
{
    BufferedPaint paint(200, 100);
    tlvCanvasRenderer& r = paint.renderer;
    r.SetPenColor(kRed);
    r.SetPenWidth(5);
    r.SetDashStyle(7); // out of range: solid
    r.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    r.MoveTo(10, 20);
    r.LineTo(190, 20);
    // The pen is 5 wide and centred on y = 20, so this probe lies well inside the line, away from
    // its softened edges.
    EXPECT_TRUE(ColourNear(paint.Pixel(100, 20), kRed));
    EXPECT_EQ(paint.Pixel(100, 40), kClear);

    UseFill(r, kBlue);
    r.DrawRect(20, 50, 80, 90, true);
    EXPECT_TRUE(ColourNear(paint.Pixel(50, 70), kBlue));

    // The fill flag off: FillRect draws nothing, not even its outline; DrawRect with fill
    // off draws the outline only.
    r.SetFillColor(kGreen, false);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    r.SetPenColor(kGreen);
    r.SetPenWidth(3);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    r.FillRect(100, 50, 180, 90);
    // (100, 70) is on the left edge of the rectangle and (140, 70) in its interior. The same two
    // probes are repeated after DrawRect, where only the first may change.
    EXPECT_EQ(paint.Pixel(100, 70), kClear);
    EXPECT_EQ(paint.Pixel(140, 70), kClear);
    r.DrawRect(100, 50, 180, 90, false);
    EXPECT_TRUE(ColourNear(paint.Pixel(100, 70), kGreen));
    EXPECT_EQ(paint.Pixel(140, 70), kClear);

    // Alpha is honoured: half-transparent white over blue.
    r.SetFillColor(0x80ffffff, true);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    r.SetPenWidth(0);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    r.FillRect(20, 50, 80, 90);
    // Alpha 0x80 is 128/255, about 0.5: red and green rise from 0 to about 128 while blue stays at
    // 255. The tolerance of 3 leaves room for rounding.
    EXPECT_TRUE(ColourNear(paint.Pixel(50, 70), 0xffff7f7f, 3));
}

TEST(GdiPlusRendererTest, ShapesFillOnlyWithTheFillFlagAndPolygonsObeyTheirFlags)
{
    BufferedPaint paint(200, 100);
    tlvCanvasRenderer& r = paint.renderer;
    UseFill(r, kRed);
    r.FillTriangle(10, 90, 50, 10, 90, 90);
    r.FillEllipse(110, 10, 190, 90);
    // At y = 60 the triangle spans x = 25 to 75, and (150, 50) is the centre of the ellipse, so
    // both probes are far from an edge.
    EXPECT_TRUE(ColourNear(paint.Pixel(50, 60), kRed));
    EXPECT_TRUE(ColourNear(paint.Pixel(150, 50), kRed));

    BufferedPaint outlines(200, 100);
    tlvCanvasRenderer& o = outlines.renderer;
    UseFill(o, kRed, false);
    o.FillTriangle(10, 90, 50, 10, 90, 90);
    o.FillEllipse(110, 10, 190, 90);
    o.DrawPolygon({{0, 0}, {20, 0}, {20, 20}}, false, false);
    EXPECT_EQ(outlines.Pixel(50, 60), kClear);
    EXPECT_EQ(outlines.Pixel(150, 50), kClear);
    // The triangle's long side is the line y = x, so (15, 5) lies inside it and would show a fill.
    EXPECT_EQ(outlines.Pixel(15, 5), kClear);

    UseFill(o, kBlue);
    // With a filling brush selected, the first flag alone is enough to fill the polygon.
    o.DrawPolygon({{100, 0}, {140, 0}, {140, 40}, {100, 40}}, true, false);
    EXPECT_TRUE(ColourNear(outlines.Pixel(120, 20), kBlue));
    o.DrawPolygon({}, true, true); // empty: nothing, no crash
}

TEST(GdiPlusRendererTest, ClipsKeepNoClipApartFromAnEmptyClip)
{
    BufferedPaint paint(200, 100);
    tlvCanvasRenderer& r = paint.renderer;
    UseFill(r, kRed);

    // RestoreClip before any ClipToRect leaves drawing unclipped.
    r.RestoreClip();
    r.DrawRect(0, 0, 10, 10, true);
    EXPECT_TRUE(ColourNear(paint.Pixel(5, 5), kRed));

    r.ClipToRect(50, 20, 100, 60);
    UseFill(r, kBlue);
    r.DrawRect(0, 0, 200, 100, true);
    EXPECT_TRUE(ColourNear(paint.Pixel(75, 40), kBlue));
    EXPECT_TRUE(ColourNear(paint.Pixel(5, 5), kRed)) << "outside the clip";
    EXPECT_EQ(paint.Pixel(150, 80), kClear);

    // PushClip remembers the rectangle; an empty clip in between hides everything; PopClip
    // brings the rectangle back; PopClip on the empty stack changes nothing.
    r.PushClip();
    r.ClipToRect(0, 0, 0, 0);
    UseFill(r, kGreen);
    r.DrawRect(0, 0, 200, 100, true);
    // The blue from before is still there, which shows that the empty clip hid the green rectangle
    // instead of counting as no clip.
    EXPECT_TRUE(ColourNear(paint.Pixel(75, 40), kBlue));
    r.PopClip();
    r.PopClip();
    r.DrawRect(0, 0, 200, 100, true);
    // The green brush was selected while the empty clip was in force and is still selected after
    // PopClip, so restoring a clip does not bring back the earlier brush.
    EXPECT_TRUE(ColourNear(paint.Pixel(75, 40), kGreen));
    EXPECT_EQ(paint.Pixel(150, 80), kClear);

    // Back to no clip at all.
    r.ClipToRect(0, 0, 1, 1);
    r.RestoreClip(); // the saved clip is the 50..100 box
    r.RestoreClip();
    r.DrawRect(0, 0, 200, 100, true);
    // A clip is still in force after the second RestoreClip: the rectangle covers the whole
    // buffer, yet this pixel outside the saved box stays clear.
    EXPECT_EQ(paint.Pixel(150, 80), kClear);
}

TEST(GdiPlusRendererTest, PolygonClipIsTheWindingUnionWithinTheTopOfTheClipStack)
{
    BufferedPaint paint(200, 100);
    tlvCanvasRenderer& r = paint.renderer;
    r.ClipToRect(0, 0, 150, 100);
    r.PushClip();
    // Two overlapping squares (the overlap stays inside under the winding rule) and one
    // square reaching beyond the stack's top rectangle.
    r.ClipToPolygons({{{10, 10}, {60, 10}, {60, 60}, {10, 60}},
                      {{40, 40}, {90, 40}, {90, 90}, {40, 90}},
                      {{120, 10}, {190, 10}, {190, 60}, {120, 60}}});
    UseFill(r, kRed);
    r.DrawRect(0, 0, 200, 100, true);
    EXPECT_TRUE(ColourNear(paint.Pixel(20, 20), kRed));
    // (50, 50) lies in both of the first two squares, which run in the same direction, so its
    // winding number is 2 and it counts as inside. An odd-even rule would cut the overlap out.
    EXPECT_TRUE(ColourNear(paint.Pixel(50, 50), kRed));
    EXPECT_TRUE(ColourNear(paint.Pixel(80, 80), kRed));
    // The third square runs from x = 120 to 190 but the pushed rectangle ends at 150, so x = 135
    // is painted and x = 170 is not.
    EXPECT_TRUE(ColourNear(paint.Pixel(135, 30), kRed));
    EXPECT_EQ(paint.Pixel(170, 30), kClear) << "beyond the clip-stack rectangle";
    EXPECT_EQ(paint.Pixel(80, 20), kClear);
    r.PopClip();
}

TEST(GdiPlusRendererTest, LayersAreDrawnWhereAskedAndUnknownKeysAnswerMinusOne)
{
    BufferedPaint paint(200, 100);
    tlvCanvasRenderer& r = paint.renderer;
    // Both variables hold 0; the calls are given their addresses as keys.
    int key = 0, other = 0;
    EXPECT_EQ(r.SelectLayer(&key), -1);
    EXPECT_EQ(r.RemoveLayer(&key), -1);
    EXPECT_EQ(r.SaveLayer(&key, "unused.bmp", 0), -1);

    EXPECT_EQ(r.CreateLayer(&key, 100, 50), 0);
    const QImage* layer = paint.renderer.GetLayerImage(&key);
    ASSERT_NE(layer, nullptr);
    // The layer is one pixel larger each way than the size asked for, so 100 x 50 gives 101 x 51.
    // Rectangles that are to cover a layer have to allow for this.
    EXPECT_EQ(layer->size(), QSize(101, 51));
    // CreateLayer has already made the new layer the current target, so no SelectLayer is needed
    // before drawing.
    UseFill(r, kRed);
    r.DrawRect(0, 0, 50, 51, true); // left half of the layer, drawn into the layer only
    EXPECT_EQ(paint.Pixel(10, 10), kClear);

    r.SelectMainTarget();
    // The destination is 101 x 51 as well, so the layer is not scaled: its column 20, which is
    // red, lands at x = 120, and its empty column 80 lands at x = 180.
    r.DrawLayer(&key, 100, 50, 201, 101);
    EXPECT_TRUE(ColourNear(paint.Pixel(120, 75), kRed));
    EXPECT_EQ(paint.Pixel(180, 75), kClear);
    EXPECT_EQ(paint.Pixel(10, 10), kClear);
    r.DrawLayer(&other, 0, 0, 100, 50); // no such layer: nothing

    // The target stack: push the layer, draw on the back buffer, pop back to the layer.
    EXPECT_EQ(r.SelectLayer(&key), 0);
    r.PushTarget();
    r.SelectMainTarget();
    UseFill(r, kBlue);
    r.DrawRect(0, 0, 20, 20, true);
    r.PopTarget();
    // PopTarget has made the layer current again, so this rectangle must show up at (70, 10) of
    // the layer and not of the back buffer. The blue selected on the back buffer still applies.
    r.DrawRect(60, 0, 80, 20, true);
    EXPECT_TRUE(ColourNear(paint.Pixel(10, 10), kBlue));
    EXPECT_TRUE(ColourNear(tlvCanvasRendererMFC::ReadPixel(*paint.renderer.GetLayerImage(&key), 70, 10), kBlue));
    EXPECT_EQ(paint.Pixel(70, 10), kClear);
    r.PopTarget(); // empty stack: nothing

    EXPECT_EQ(r.RemoveLayer(&key), 0);
    EXPECT_EQ(r.SelectLayer(&key), -1);
    // Drawing on the removed layer, still the current target, is harmless.
    r.DrawRect(0, 0, 10, 10, true);
}

TEST(GdiPlusRendererTest, GradientRunsFromTheCentreColourToEachVertexColour)
{
    BufferedPaint paint(200, 200);
    tlvCanvasRenderer& r = paint.renderer;
    const std::vector<int> xs = {20, 180, 180, 20};
    const std::vector<int> ys = {20, 20, 180, 180};
    r.FillPolygonGradient(xs, ys, kWhite, {kRed, kGreen, kBlue, 0xff000000});
    // The centre is the mean of the four vertices, (100, 100).
    EXPECT_TRUE(ColourNear(paint.Pixel(100, 100), kWhite, 6)) << "centre";
    // Probes at the vertex pixels, within a pixel of the vertex itself.
    EXPECT_TRUE(ColourNear(paint.Pixel(20, 20), kRed, 40));
    // The polygon ends at x = 180, so 179 is the last pixel column inside it; the same holds for
    // the rows at the bottom.
    EXPECT_TRUE(ColourNear(paint.Pixel(179, 20), kGreen, 40));
    EXPECT_TRUE(ColourNear(paint.Pixel(179, 179), kBlue, 40));
    EXPECT_TRUE(ColourNear(paint.Pixel(20, 179), 0xff000000, 40));
    EXPECT_EQ(paint.Pixel(10, 10), kClear);
    // Halfway from the white centre to the red vertex: blended in linear light (gamma
    // correction), green and blue stay well above the 128 of a plain blend.
    const std::uint32_t halfway = paint.Pixel(60, 60);
    // (60, 60) is midway between the centre and (20, 20). Red is 255 at both ends and stays so;
    // green and blue are half of full light, which gamma encoding turns into roughly 187, inside
    // the range of 160 to 230.
    EXPECT_EQ(halfway & 0xff, 0xffu);
    EXPECT_GT((halfway >> 8) & 0xff, 160u);
    EXPECT_LT((halfway >> 8) & 0xff, 230u);

    // Fewer edge colours than vertices: the last one repeats.
    BufferedPaint single(100, 100);
    single.renderer.FillPolygonGradient({10, 90, 50}, {10, 10, 90}, kRed, {kBlue});
    EXPECT_TRUE(ColourNear(single.Pixel(10, 10), kBlue, 40));
    EXPECT_TRUE(ColourNear(single.Pixel(89, 10), kBlue, 40));
    // The centroid's y is (10 + 10 + 90) / 3, about 37.
    EXPECT_TRUE(ColourNear(single.Pixel(50, 37), kRed, 60)) << "the centroid (gamma lifts the blue nearby)";
    single.renderer.FillPolygonGradient({10, 90}, {10, 10}, kRed, {kBlue}); // too few points
}

TEST(GdiPlusRendererTest, GradientBlendIsStoredAsArgbAtEvenPositions)
{
    tlvCanvasRendererGDIPlus r;
    r.SetGradientColors({kRed, kGreen, kBlue, kWhite});
    // The colours are handed in with red in the lowest byte and come back in Qt's order, while
    // their sequence is unchanged.
    EXPECT_EQ(r.GetGradientColors(), (std::vector<std::uint32_t>{0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff}));
    // Position i is i / n, not i / (n - 1), so with four colours the last one sits at 0.75 and not
    // at 1.
    EXPECT_EQ(r.GetGradientPositions(), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
}

TEST(GdiPlusRendererTest, CurvesAreBeziersThenACardinalCurve)
{
    BufferedPaint paint(300, 100);
    tlvCanvasRenderer& r = paint.renderer;
    r.SetPenColor(kRed);
    r.SetPenWidth(4);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    // Five points: a Bezier through 0-3 (a straight one here), then a curve through 3 and 4.
    r.DrawCurve({10, 50, 90, 130, 250}, {50, 50, 50, 50, 50}, 0.5f);
    // x = 70 falls in the Bezier part, which runs from 10 to 130, and x = 200 in the part from 130
    // to 250. Each piece therefore has its own probe, and x = 270 checks that nothing runs on past
    // the last point.
    EXPECT_TRUE(ColourNear(paint.Pixel(70, 50), kRed, 10));
    EXPECT_TRUE(ColourNear(paint.Pixel(200, 50), kRed, 10));
    EXPECT_EQ(paint.Pixel(270, 50), kClear);

    // Three points: one cardinal curve through them, bending through the middle point.
    BufferedPaint three(300, 100);
    three.renderer.SetPenColor(kBlue);
    three.renderer.SetPenWidth(4);
    three.renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    three.renderer.DrawCurve({10, 150, 290}, {90, 10, 90}, 0.5f);
    EXPECT_TRUE(ColourNear(three.Pixel(150, 11), kBlue, 40));
    // (150, 90) is the middle of the straight line between the two end points; it stays clear
    // because the curve passes through (150, 10) instead.
    EXPECT_EQ(three.Pixel(150, 90), kClear);
    three.renderer.DrawCurve({5}, {5}, 0.5f); // a single point draws nothing
    EXPECT_EQ(three.Pixel(5, 5), kClear);
}

TEST(GdiPlusRendererTest, TextIsAlignedAndRotatedAboutItsAnchor)
{
    tlvFontStyle font;
    font.m_fontSize = 14;
    font.m_color = kRed;

    BufferedPaint paint(300, 200);
    tlvCanvasRenderer& r = paint.renderer;
    r.SetFont(font);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    int width = 0, height = 0;
    // The measured size is used below to bound the ink, so the font has to be selected before
    // measuring.
    r.MeasureText("HHHH", width, height);
    EXPECT_GT(width, 20);
    EXPECT_GT(height, 10);

    // Right and bottom alignment: the text lies left of and above the anchor.
    r.DrawTextAligned(150, 100, "HHHH", 2, 5);
    QRect ink = InkBox(*paint.renderer.GetBackBufferImage());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), 150);
    EXPECT_LE(ink.bottom(), 100);
    EXPECT_GE(ink.left(), 150 - width - 1);
    EXPECT_GE(ink.top(), 100 - height - 1);

    // Rotated by 90 degrees with left/top alignment, the text runs upward from the anchor and
    // its lines stack to the right of it.
    BufferedPaint rotated(300, 200);
    rotated.renderer.SetFont(font);
    rotated.renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    rotated.renderer.DrawTextRotated(150, 150, "HHHH", 90.0, 0, 3);
    ink = InkBox(*rotated.renderer.GetBackBufferImage());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 149);
    // After the quarter turn the measured height limits how far the ink reaches to the right and
    // the measured width how far it reaches up. The extra pixel allows for anti-aliasing.
    EXPECT_LE(ink.right(), 150 + height + 1);
    EXPECT_LE(ink.bottom(), 151);
    EXPECT_GE(ink.top(), 150 - width - 1);
    EXPECT_GT(ink.height(), ink.width());

    // Stretched into a box and set along a path: ink appears inside the box / near the path.
    BufferedPaint boxed(300, 200);
    boxed.renderer.SetFont(font);
    boxed.renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    boxed.renderer.DrawTextInRect("HHHH", 20, 20, 200, 100);
    ink = InkBox(*boxed.renderer.GetBackBufferImage());
    EXPECT_GT(ink.width(), 150);
    // QRect takes a width and a height, so this box spans x = 19 to 221 and y = 19 to 121.
    EXPECT_TRUE(QRect(19, 19, 203, 103).contains(ink));
    boxed.renderer.DrawTextAlongPath("HHHH", {10}, {10}); // fewer than two points: nothing
}

TEST(GdiPlusRendererTest, FontFacesOfTheCanvasAreSubstitutedWithInstalledFonts)
{
    tlvCanvasRendererGDIPlus renderer; // installs the substitutions
    for (const char* face : {"Cambria", "Consolas", "宋体"}) {
        // QFontInfo reports the font that Qt really matched. Qt turns to a substitute only when
        // the requested face is missing, so the first check presumes a machine on which none of
        // the three faces is installed.
        const QFontInfo info(QFont(QString::fromUtf8(face)));
        EXPECT_NE(info.family(), QString::fromUtf8(face)) << face;
        EXPECT_FALSE(QFont::substitutes(QString::fromUtf8(face)).isEmpty()) << face;
    }
}

TEST(GdiPlusRendererTest, PixelReadAndFloodFillActOnTheCurrentTarget)
{
    BufferedPaint paint(100, 100);
    tlvCanvasRenderer& r = paint.renderer;
    UseFill(r, kWhite);
    r.DrawRect(0, 0, 100, 100, true);
    r.SetPenColor(kBlue);
    r.SetPenWidth(3);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    // The fill is switched off so that the outline leaves the white inside it untouched; the flood
    // fill needs that white as its surface.
    r.SetFillColor(kWhite, false);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    r.DrawRect(20, 20, 80, 80, false);
    EXPECT_TRUE(ColourNear(r.GetPixel(50, 50), kWhite));

    r.SetFillColor(kRed, true);
    r.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    // The third argument is the colour to be replaced, and the new colour comes from the selected
    // brush. The fill spreads through connected white pixels and stops at the blue outline; (25,
    // 75) shows that it reaches close to the corners.
    EXPECT_EQ(r.FloodFill(50, 50, kWhite), 1);
    EXPECT_EQ(r.GetPixel(50, 50), kRed);
    EXPECT_EQ(r.GetPixel(25, 75), kRed);
    EXPECT_EQ(r.GetPixel(5, 5), kWhite) << "outside the closed outline";
    // The first fill turned this point red, so the same call no longer finds white there and
    // answers 0. A point outside the image gets the same answer.
    EXPECT_EQ(r.FloodFill(50, 50, kWhite), 0) << "the point is not of the surface colour";
    EXPECT_EQ(r.FloodFill(500, 50, kWhite), 0);
    // Outside the image the result equals opaque white, so the value alone does not tell a caller
    // that the point was invalid.
    EXPECT_EQ(r.GetPixel(-1, 0), 0xffffffffu);

    // On a layer the same calls read and fill the layer.
    int key = 0;
    r.CreateLayer(&key, 10, 10);
    EXPECT_EQ(r.GetPixel(5, 5), kClear);
}

TEST(GdiPlusRendererTest, LayersSaveAsBmpThatReloadsAndAsSvgThatQtAccepts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BufferedPaint paint(50, 50);
    tlvCanvasRenderer& r = paint.renderer;
    int key = 0;
    r.CreateLayer(&key, 40, 30);
    UseFill(r, kRed);
    // The layer is 41 x 31, so the two rectangles, split at x = 20, cover it completely and leave
    // no transparent pixels to be lost in a format without alpha.
    r.DrawRect(0, 0, 20, 31, true);
    UseFill(r, kBlue);
    r.DrawRect(20, 0, 41, 31, true);

    const std::string bmp = dir.filePath("layer.bmp").toStdString();
    ASSERT_EQ(r.SaveLayer(&key, bmp, 0), 0);
    QImageReader reader(QString::fromStdString(bmp));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage reloaded = reader.read();
    ASSERT_FALSE(reloaded.isNull());
    EXPECT_EQ(reloaded.size(), QSize(41, 31));
    EXPECT_TRUE(ColourNear(tlvCanvasRendererMFC::ReadPixel(reloaded, 10, 15), kRed));
    EXPECT_TRUE(ColourNear(tlvCanvasRendererMFC::ReadPixel(reloaded, 30, 15), kBlue));

    const std::string svg = dir.filePath("layer.svg").toStdString();
    ASSERT_EQ(r.SaveLayer(&key, svg, 1), 0);
    QSvgRenderer picture(QString::fromStdString(svg));
    ASSERT_TRUE(picture.isValid());
    // The image has the layer's size, so the drawing is shown at its own scale and the probes can
    // use the same coordinates as for the bitmap.
    QImage shown(41, 31, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    picture.render(&painter, QRectF(0, 0, 41, 31));
    painter.end();
    EXPECT_TRUE(ColourNear(tlvCanvasRendererMFC::ReadPixel(shown, 10, 15), kRed, 4));
    EXPECT_TRUE(ColourNear(tlvCanvasRendererMFC::ReadPixel(shown, 30, 15), kBlue, 4));

    // A write that cannot happen is reported.
    const std::string nowhere = dir.filePath("missing-folder/layer").toStdString();
    // The folder does not exist and SaveLayer does not create it, so either format must answer -1.
    EXPECT_EQ(r.SaveLayer(&key, nowhere + ".bmp", 0), -1);
    EXPECT_EQ(r.SaveLayer(&key, nowhere + ".svg", 1), -1);
}

TEST(GdiPlusRendererTest, BackBufferGoesToTheWindowAndToTheClipboard)
{
    BufferedPaint paint(60, 40);
    tlvCanvasRenderer& r = paint.renderer;
    UseFill(r, kGreen);
    r.DrawRect(0, 0, 60, 40, true);
    EXPECT_EQ(paint.window.pixel(30, 20), 0u) << "nothing reaches the window before the blit";
    r.BlitBackBuffer();
    EXPECT_TRUE(ColourNear(tlvCanvasRendererMFC::ReadPixel(paint.window, 30, 20), kGreen));

    r.CopyBackBufferToClipboard();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The size is asserted first, because the pixel probe makes sense only if an image really
    // arrived.
    ASSERT_EQ(copied.size(), QSize(60, 40));
    EXPECT_TRUE(ColourNear(tlvCanvasRendererMFC::ReadPixel(copied, 30, 20), kGreen));

    // Without a back buffer the clipboard keeps what it had.
    tlvCanvasRendererGDIPlus unbuffered;
    unbuffered.CopyBackBufferToClipboard();
    // The clipboard is shared by the whole process, so the 60 x 40 image found here is the one
    // copied above; this check depends on that earlier copy.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(60, 40));
}

TEST(GdiPlusRendererTest, DrawingWithoutATargetDoesNothing)
{
    // BeginBackBuffer has not been called, so the renderer has nothing to draw on. Most of the
    // calls below are checked only by returning normally; FloodFill and GetPixel must also give
    // the answers they give for a point outside the image.
    tlvCanvasRendererGDIPlus r;
    UseFill(r, kRed);
    r.DrawRect(0, 0, 10, 10, true);
    r.LineTo(5, 5);
    r.DrawTextAligned(0, 0, "text", 0, 3);
    r.FillPolygonGradient({0, 10, 10}, {0, 0, 10}, kRed, {kBlue});
    r.ClipToRect(0, 0, 5, 5);
    r.PushClip();
    r.PopClip();
    r.BlitBackBuffer();
    EXPECT_EQ(r.FloodFill(1, 1, 0), 0);
    EXPECT_EQ(r.GetPixel(1, 1), 0xffffffffu);

    // Unbuffered paints make no target; a buffered one of no size neither.
    QImage window(10, 10, QImage::Format_ARGB32_Premultiplied);
    tlvPaintTarget target(window);
    r.BeginBackBuffer(&target, 10, 10, false);
    r.DrawRect(0, 0, 10, 10, true);
    r.BeginBackBuffer(&target, 0, 0, true);
    r.DrawRect(0, 0, 10, 10, true);
    // Neither BeginBackBuffer call may leave an image behind: the first had its buffered flag off,
    // the second a size of 0 x 0.
    EXPECT_EQ(r.GetBackBufferImage(), nullptr);
    r.AttachDC(nullptr);
    r.DrawRect(0, 0, 10, 10, true);
}

namespace {

// Exposes the font the anti-aliased renderer made.
struct FontProbe : tlvCanvasRendererGDIPlus {
    const QFont& Font() const { return m_font; }
};

} // namespace

TEST(GdiPlusRendererTest, StrikeoutWinsOverBoldAndItalicInTheSelectedFont)
{
    // No paint target is needed: selecting the font is enough to build the QFont that the probe
    // reads.
    FontProbe probe;
    tlvFontStyle style;
    style.m_fontSize = 10;
    style.m_bold = style.m_italic = style.m_strikeout = true;
    probe.SetFont(style);
    probe.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    EXPECT_TRUE(probe.Font().strikeOut());
    // All three flags were set, yet only strikeout reaches the font.
    EXPECT_FALSE(probe.Font().bold());
    EXPECT_FALSE(probe.Font().italic());
    EXPECT_DOUBLE_EQ(probe.Font().pointSizeF(), 10.0);

    style.m_strikeout = false;
    style.m_underline = true; // not used
    probe.SetFont(style);
    probe.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    // Bold and italic are still set in the style from the first round; clearing strikeout alone
    // lets them through.
    EXPECT_TRUE(probe.Font().bold());
    EXPECT_TRUE(probe.Font().italic());
    EXPECT_FALSE(probe.Font().underline());
}
