/*
 * Draws the plot canvas with QPainter onto off-screen surfaces, each an image paired with its own
 * painter: one back buffer and a list of layers keyed by owner address. SelectCurrent turns the
 * stored pen, fill and font settings into the objects that drawing uses. Output goes to the
 * current target, and nothing is drawn while there is none. A frame starts with BeginBackBuffer,
 * may switch to layers and back with SelectMainTarget, and ends with BlitBackBuffer, which copies
 * the buffer to the attached device. Surfaces are shared pointers, held jointly by the layer list,
 * the current target and the target stack.
 */
#include "canvas/render/tlvCanvasRendererGDIPlus.h"

#include "canvas/render/qtPaintHelpers.h"
#include "canvas/render/tlvPaintTarget.h"

#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <array>
#include <cmath>

namespace talven::canvas {

namespace {

// Gradient colours blend in linear light (gamma 2.2), as a gamma-corrected path gradient does.
struct LinearColour {
    float r = 0, g = 0, b = 0, a = 0;
};

// Tabulates the 2.2 power once for the 256 possible channel values; the static initialiser runs on
// first use. Channel 128, for example, becomes about 0.22.
const std::array<float, 256>& GammaToLinear()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (int i = 0; i < 256; ++i)
            values[i] = static_cast<float>(std::pow(i / 255.0, 2.2));
        return values;
    }();
    return table;
}

LinearColour ToLinear(std::uint32_t packed)
{
    // Red is the lowest byte of the packed colour. Alpha is only divided by 255 and skips the
    // table, because it is a coverage and not a light intensity.
    const auto& table = GammaToLinear();
    return {table[packed & 0xff], table[(packed >> 8) & 0xff], table[(packed >> 16) & 0xff],
            static_cast<float>((packed >> 24) & 0xff) / 255.0f};
}

int ToGamma(float linear)
{
    // The lower bound is applied before the power, since a negative base with a fractional
    // exponent gives NaN, and the edge tolerance in RasteriseTriangle can push a mix slightly
    // below zero. About 0.22 comes back as 128.
    return std::clamp(static_cast<int>(std::lround(std::pow(std::max(0.0f, linear), 1.0f / 2.2f) * 255.0f)), 0, 255);
}

// Fills the triangle (a, b, c) of the image whose origin is at origin, colours interpolated at
// pixel centres. Pixels already written by a neighbouring triangle are overwritten, not blended.
void RasteriseTriangle(QImage& image, const QPointF& origin, const std::array<QPointF, 3>& corners,
                       const std::array<LinearColour, 3>& colours)
{
    const QPointF a = corners[0] - origin, b = corners[1] - origin, c = corners[2] - origin;
    // Twice the signed area. Its sign cancels in the weights below, so corners may run in either
    // direction; a triangle with no area is dropped before it can cause a division by zero.
    const double area = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
    if (area == 0.0)
        return;
    // The bounding box is cut to the image, which keeps scanLine and line[px] within its memory.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x(), b.x(), c.x()}))));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(std::max({a.x(), b.x(), c.x()}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y(), b.y(), c.y()}))));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(std::max({a.y(), b.y(), c.y()}))));
    // Slightly negative weights still count as inside, so rounding cannot leave an unpainted seam
    // along the edge two triangles share.
    constexpr double kEdge = -1e-9;
    for (int py = y0; py <= y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        const double sy = py + 0.5;
        for (int px = x0; px <= x1; ++px) {
            const double sx = px + 0.5;
            // Each weight is the area of the triangle formed by the pixel centre and the other two
            // corners, over the whole. For corners (0,0), (4,0), (0,4) and pixel (0,0), whose
            // centre is (0.5,0.5), area is 16, wa is 12/16 = 0.75, and wb and wc are 0.125 each.
            const double wa = ((b.x() - sx) * (c.y() - sy) - (c.x() - sx) * (b.y() - sy)) / area;
            const double wb = ((c.x() - sx) * (a.y() - sy) - (a.x() - sx) * (c.y() - sy)) / area;
            const double wc = 1.0 - wa - wb;
            if (wa < kEdge || wb < kEdge || wc < kEdge)
                continue;
            const auto mix = [&](float LinearColour::*channel) {
                return static_cast<float>(wa * colours[0].*channel + wb * colours[1].*channel + wc * colours[2].*channel);
            };
            const float alpha = std::clamp(mix(&LinearColour::a), 0.0f, 1.0f);
            // Colours are mixed without alpha applied and premultiplied only here, as the image
            // format stores them.
            line[px] = qPremultiply(
                qRgba(ToGamma(mix(&LinearColour::r)), ToGamma(mix(&LinearColour::g)), ToGamma(mix(&LinearColour::b)),
                      static_cast<int>(std::lround(alpha * 255.0f))));
        }
    }
}

// The area centroid of a closed polygon; the mean of its vertices when it has no area.
QPointF PolygonCentroid(const std::vector<QPointF>& points)
{
    // Sums the cross products of successive vertices. The square (0,0), (2,0), (2,2), (0,2) gives
    // area2 = 8 and cx = 24, so x is 24 / (3 * 8) = 1. The list must not be empty, as the fallback
    // mean divides by its size.
    double area2 = 0.0, cx = 0.0, cy = 0.0, mx = 0.0, my = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF& p = points[i];
        const QPointF& q = points[(i + 1) % points.size()];
        const double cross = p.x() * q.y() - q.x() * p.y();
        area2 += cross;
        cx += (p.x() + q.x()) * cross;
        cy += (p.y() + q.y()) * cross;
        mx += p.x();
        my += p.y();
    }
    if (std::fabs(area2) < 1e-12)
        return QPointF(mx / points.size(), my / points.size());
    return QPointF(cx / (3.0 * area2), cy / (3.0 * area2));
}

std::vector<QPointF> ToPoints(const std::vector<int>& xs, const std::vector<int>& ys)
{
    // Lists of unequal length are cut to the shorter one, so no coordinate is read past an end.
    const std::size_t count = std::min(xs.size(), ys.size());
    std::vector<QPointF> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        points.emplace_back(xs[i], ys[i]);
    return points;
}

} // namespace

tlvCanvasRendererGDIPlus::Surface::Surface(int width, int height)
{
    // A surface without a usable size keeps a null image and no painter. The code that uses
    // surfaces tests for both, so this is a valid state and not an error.
    if (width <= 0 || height <= 0)
        return;
    m_image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (m_image.isNull())
        return;
    m_image.setDotsPerMeterX(kCanvasDotsPerMeter);
    m_image.setDotsPerMeterY(kCanvasDotsPerMeter);
    m_image.fill(Qt::transparent);
    RestartPainter();
}

void tlvCanvasRendererGDIPlus::Surface::RestartPainter()
{
    // The old painter has to be destroyed before the new one begins, because an image accepts only
    // one active painter at a time. The new one also starts without the old one's clip and
    // transform.
    m_painter.reset();
    if (m_image.isNull())
        return;
    m_painter = std::make_unique<QPainter>(&m_image);
    if (!m_painter->isActive()) {
        m_painter.reset();
        return;
    }
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

tlvCanvasRendererGDIPlus::tlvCanvasRendererGDIPlus()
{
    m_bkMode = 1; // text is never drawn on an opaque background here
    m_penColor = 0xff000000;
    m_fillColor = 0xff000000;
    // Virtual calls made in a constructor reach this class's own versions, not those of a derived
    // class.
    AttachDC(nullptr);
    SelectCurrent(SELECT_PEN);
    SelectCurrent(SELECT_BRUSH);
    // The font is set directly and not through SelectCurrent, which would also change the text
    // colours.
    m_font = QFont(ToQString(m_fontStyle.m_face));
    m_font.setPointSizeF(m_fontStyle.m_fontSize);
}

tlvCanvasRendererGDIPlus::~tlvCanvasRendererGDIPlus() = default;

QPainter* tlvCanvasRendererGDIPlus::TargetPainter() const
{
    // Null both when no target is chosen and when the chosen surface could not get a painter, so
    // callers need just one test.
    return m_currentTarget ? m_currentTarget->m_painter.get() : nullptr;
}

QImage* tlvCanvasRendererGDIPlus::TargetImage() const
{
    return m_currentTarget && !m_currentTarget->m_image.isNull() ? &m_currentTarget->m_image : nullptr;
}

void tlvCanvasRendererGDIPlus::AttachDC(tlvPaintTarget* target)
{
    m_dc = target;
    // Detaching drops the current target but keeps the back buffer and the layers. Attaching a
    // device does not choose a target by itself.
    if (target == nullptr)
        m_currentTarget.reset();
}

void tlvCanvasRendererGDIPlus::SelectCurrent(int kind)
{
    switch (kind) {
    case SELECT_PEN:
        // A width of 0 is "no pen" throughout the canvas styles.
        m_pen = m_penWidth > 0.0 ? MakeCanvasPen(m_penColor, m_penWidth, m_dashStyle, false) : QPen(Qt::NoPen);
        break;
    case SELECT_BRUSH:
        m_brush = QBrush(ToQColor(m_fillColor));
        break;
    case SELECT_FONT:
        m_previousTextColor = m_textColor;
        m_textColor = m_fontStyle.m_color;
        m_font = QFont(ToQString(m_fontStyle.m_face));
        // Qt rejects point sizes of zero or less, hence the lower bound of 1.
        m_font.setPointSizeF(std::max(1, m_fontStyle.m_fontSize));
        if (m_fontStyle.m_strikeout) {
            m_font.setStrikeOut(true);
        } else {
            m_font.setWeight(m_fontStyle.m_bold ? QFont::Bold : QFont::Normal);
            m_font.setItalic(m_fontStyle.m_italic);
        }
        break;
    default:
        break;
    }
}

void tlvCanvasRendererGDIPlus::DrawStyledRect(int, int, int, int, const tlvObjectStyle&) {}

int tlvCanvasRendererGDIPlus::DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    QPainter* painter = PainterWith(true, false);
    if (painter == nullptr)
        return 0;
    const QPointF points[] = {QPointF(x1, y1), QPointF(x2, y2), QPointF(x3, y3)};
    painter->drawPolygon(points, 3);
    return 0;
}

void tlvCanvasRendererGDIPlus::FillScreenCells(const tlvScreenCells& cells)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    // Stamps are written into the image itself, so they need the painter to draw on it untransformed
    // (a device pixel ratio scales it too) and blending as usual.
    QImage* image = TargetImage();
    const bool stamps = image != nullptr && image->format() == QImage::Format_ARGB32_Premultiplied &&
                        image->devicePixelRatio() == 1.0 &&
                        painter->combinedTransform().type() == QTransform::TxNone &&
                        painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
                        painter->testRenderHint(QPainter::Antialiasing);
    // Direct writes to the image bypass the painter's clip, so the clip region is handed over, or
    // the whole image when nothing is clipped. The region is in logical coordinates, which equal
    // image pixels only because the test above has ruled out a transform.
    if (stamps)
        m_cellStamps.Fill(*painter, *image,
                          painter->hasClipping() ? painter->clipRegion() : QRegion(image->rect()), cells);
    else
        tlvCellStampPainter::Paint(*painter, cells);
}

int tlvCanvasRendererGDIPlus::FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    QPainter* painter = PainterWith(true, m_fill);
    if (painter == nullptr)
        return 0;
    const QPointF points[] = {QPointF(x1, y1), QPointF(x2, y2), QPointF(x3, y3)};
    painter->drawPolygon(points, 3, Qt::OddEvenFill);
    return 0;
}

void tlvCanvasRendererGDIPlus::DrawTextInRect(const std::string& text, int x, int y, int width, int height)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    const QString wide = ToQString(text);
    // Adding 1 after the cast below covers the fraction it cuts off, so a width of 10.4 gives 11
    // pixels, and keeps a zero extent from producing a null image.
    const QSizeF extent = TextExtent(wide);
    // The text is set at its natural size on a bitmap of its own, then stretched into the box.
    QImage bitmap(static_cast<int>(extent.width()) + 1, static_cast<int>(extent.height()) + 1,
                  QImage::Format_ARGB32_Premultiplied);
    // Point sizes become pixels through the image's resolution, so it is set before the painter
    // begins: at 96 dpi a 12 point font is 16 pixels high.
    bitmap.setDotsPerMeterX(kCanvasDotsPerMeter);
    bitmap.setDotsPerMeterY(kCanvasDotsPerMeter);
    bitmap.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the bitmap is drawn onto the target.
        QPainter textPainter(&bitmap);
        textPainter.setRenderHint(QPainter::TextAntialiasing, true);
        DrawTextTopLeft(textPainter, QPointF(0, 0), wide);
    }
    painter->drawImage(QRect(x, y, width, height), bitmap);
}

void tlvCanvasRendererGDIPlus::DrawTextAligned(int x, int y, const std::string& text, int horizontal, int vertical)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    DrawTextTopLeft(*painter, QPointF(x, y) - TextAlignOffset(text, horizontal, vertical), ToQString(text));
}

void tlvCanvasRendererGDIPlus::DrawTextRotated(int x, int y, const std::string& text, double angle, int horizontal,
                                               int vertical)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    const QPointF offset = TextAlignOffset(text, horizontal, vertical);
    const QTransform saved = painter->worldTransform();
    // Translating first makes the anchor the origin of the turned frame, so the alignment offset
    // applies along the text's own axes. At angle 90 the text runs up the screen.
    painter->translate(x, y);
    painter->rotate(-angle); // counter-clockwise on a y-down screen
    DrawTextTopLeft(*painter, -offset, ToQString(text));
    // Without this, everything drawn later on the same painter would be moved and turned as well.
    painter->setWorldTransform(saved);
}

// Appends the curve from points[first] to the last point. The list must not be empty, since size()
// - 1 would wrap around; when first is already the last point, only the moveTo is added.
void tlvCanvasRendererGDIPlus::AddCardinalCurve(QPainterPath& path, const std::vector<QPointF>& points,
                                                std::size_t first, float tension)
{
    // Each segment P[i] -> P[i+1] becomes a Bezier whose inner control points follow the
    // tangents (P[i+1] - P[i-1]) scaled by tension / 3; the ends use their single neighbour.
    const std::size_t last = points.size() - 1;
    // Tension 0.5 gives t = 1/6. For (0,0), (6,0), (6,6) the first segment then gets the control
    // points (1,0) and (5,-1). Tension 0 puts the control points on the end points, which makes
    // the segments straight.
    const double t = tension / 3.0;
    path.moveTo(points[first]);
    for (std::size_t i = first; i < last; ++i) {
        // Points before first do not shape the curve, even where the list has some, as when
        // DrawCurve continues after its Beziers.
        const QPointF& p0 = points[i == first ? i : i - 1];
        const QPointF& p1 = points[i];
        const QPointF& p2 = points[i + 1];
        const QPointF& p3 = points[i + 1 == last ? i + 1 : i + 2];
        path.cubicTo(p1 + (p2 - p0) * t, p2 - (p3 - p1) * t, p2);
    }
}

void tlvCanvasRendererGDIPlus::DrawTextAlongPath(const std::string& text, const std::vector<int>& xs,
                                                 const std::vector<int>& ys)
{
    QPainter* painter = PainterWith(true, false);
    const std::vector<QPointF> points = ToPoints(xs, ys);
    if (painter == nullptr || points.size() < 2)
        return;
    QPainterPath path;
    // The curve itself is stroked too, before the characters are placed along it.
    AddCardinalCurve(path, points, 0, 0.5f);
    painter->drawPath(path);

    // Characters sit on the curve one after another, each turned to the curve's direction at
    // its start, their bottom on the curve.
    const QString wide = ToQString(text);
    // Measuring against the painter's device keeps the advances in the resolution the text is
    // drawn at.
    const QFontMetricsF metrics(m_font, painter->device());
    const double length = path.length();
    double along = 0.0;
    for (const QChar character : wide) {
        // Text longer than the curve is cut off. With a length of 100 and advances of 30,
        // characters start at 0, 30, 60 and 90, and the fifth, at 120, is dropped.
        if (along > length)
            break;
        const double percent = path.percentAtLength(along);
        const QPointF at = path.pointAtPercent(percent);
        const double angle = path.angleAtPercent(percent);
        const QTransform saved = painter->worldTransform();
        painter->translate(at);
        // The path reports its angle counter-clockwise while the painter rotates clockwise, hence
        // the minus.
        painter->rotate(-angle);
        DrawTextTopLeft(*painter, QPointF(0, -metrics.height()), QString(character));
        painter->setWorldTransform(saved);
        along += metrics.horizontalAdvance(character);
    }
}

void tlvCanvasRendererGDIPlus::DrawPolyline(const std::vector<int>& xs, const std::vector<int>& ys,
                                            const tlvLineStyle&)
{
    const std::size_t count = std::min(xs.size(), ys.size());
    if (count == 0)
        return;
    QPainter* painter = PainterWith(true, false);
    // The current point moves to the last vertex even when there is nothing to draw on, so a
    // following LineTo continues from there.
    m_currentPoint = QPoint(xs[count - 1], ys[count - 1]);
    if (painter == nullptr)
        return;
    const std::vector<QPointF> points = ToPoints(xs, ys);
    painter->drawPolyline(points.data(), static_cast<int>(points.size()));
}

int tlvCanvasRendererGDIPlus::DrawCurve(const std::vector<int>& xs, const std::vector<int>& ys, float tension)
{
    QPainter* painter = PainterWith(true, false);
    const std::vector<QPointF> points = ToPoints(xs, ys);
    const std::size_t n = points.size();
    if (painter == nullptr || n == 0)
        return 0;
    // Whole groups of four points are cubic Beziers sharing their end points; what is left
    // after the last full Bezier is a cardinal curve.
    std::size_t after = 0;
    if (n > 3) {
        // Eight points give (8 - 4) / 3 + 1 = 2 Beziers over points 0 to 6, and a cardinal curve
        // from 6 to 7. Seven points leave nothing over, and with three or fewer the whole line is
        // a cardinal curve.
        const std::size_t beziers = (n - 4) / 3 + 1;
        QPainterPath path(points[0]);
        for (std::size_t k = 0; k < beziers; ++k)
            path.cubicTo(points[3 * k + 1], points[3 * k + 2], points[3 * k + 3]);
        painter->drawPath(path);
        after = 3 * beziers;
    }
    if (after + 1 < n) {
        QPainterPath curve;
        AddCardinalCurve(curve, points, after, tension);
        painter->drawPath(curve);
    }
    return 0;
}

void tlvCanvasRendererGDIPlus::DrawPointMarkers(const std::vector<int>&, const std::vector<int>&,
                                                const tlvObjectStyle&, const std::vector<bool>&,
                                                const tlvObjectStyle&, const std::vector<std::string>&,
                                                const tlvFontStyle&)
{
}

int tlvCanvasRendererGDIPlus::DrawEllipse(int x1, int y1, int x2, int y2)
{
    // Corners given in reverse order are not swapped: the negative extent becomes 0.
    if (QPainter* painter = PainterWith(true, false))
        painter->drawEllipse(QRectF(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)));
    return 0;
}

int tlvCanvasRendererGDIPlus::FillEllipse(int x1, int y1, int x2, int y2)
{
    if (QPainter* painter = PainterWith(true, m_fill))
        painter->drawEllipse(QRectF(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)));
    return 0;
}

// Start 0 and sweep 90 become 0 and -1440, the quarter from the right-hand side down to the
// bottom.
void tlvCanvasRendererGDIPlus::DrawPie(int x, int y, int width, int height, double startAngle, double sweepAngle)
{
    // Angles run clockwise on the y-down screen; Qt counts counter-clockwise in 1/16 degrees.
    if (QPainter* painter = PainterWith(true, m_fill))
        painter->drawPie(QRectF(x, y, width, height), static_cast<int>(std::lround(-startAngle * 16)),
                         static_cast<int>(std::lround(-sweepAngle * 16)));
}

void tlvCanvasRendererGDIPlus::DrawPieByPoints(int, int, int, int, int, int, int, int) {}

int tlvCanvasRendererGDIPlus::LineTo(int x, int y)
{
    QPainter* painter = PainterWith(true, false);
    if (painter != nullptr)
        painter->drawLine(QPointF(m_currentPoint), QPointF(x, y));
    // Updated after drawing, as the line starts from the old point, and also without a painter, so
    // a chain of calls stays in step.
    m_currentPoint = QPoint(x, y);
    return 0;
}

void tlvCanvasRendererGDIPlus::DrawPolygon(const tlvScreenPolygon& points, bool fill, bool outline)
{
    if (points.empty() || (!fill && !outline))
        return;
    QPainter* painter = PainterWith(outline, fill);
    if (painter == nullptr)
        return;
    std::vector<QPointF> polygon;
    polygon.reserve(points.size());
    for (const tlvScreenPoint& point : points)
        polygon.emplace_back(point.x, point.y);
    painter->drawPolygon(polygon.data(), static_cast<int>(polygon.size()), Qt::OddEvenFill);
}

void tlvCanvasRendererGDIPlus::RestoreObject() {}

void tlvCanvasRendererGDIPlus::RestoreClip()
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    // The saved region is kept after use, so a second call restores the same clip. With nothing
    // saved, clipping is switched off.
    if (m_savedClip)
        painter->setClipRegion(*m_savedClip);
    else
        painter->setClipping(false);
}

int tlvCanvasRendererGDIPlus::DrawRect(int x1, int y1, int x2, int y2, bool fill)
{
    if (QPainter* painter = PainterWith(true, fill))
        painter->drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
    return 0;
}

void tlvCanvasRendererGDIPlus::DrawRectOutline(int x1, int y1, int x2, int y2)
{
    DrawRect(x1, y1, x2, y2, false);
}

void tlvCanvasRendererGDIPlus::FillRect(int x1, int y1, int x2, int y2)
{
    if (m_fill)
        DrawRect(x1, y1, x2, y2, true);
}

void tlvCanvasRendererGDIPlus::FillPolygonGradient(const std::vector<int>& xs, const std::vector<int>& ys,
                                                   std::uint32_t centreColour,
                                                   const std::vector<std::uint32_t>& edgeColours)
{
    QPainter* painter = TargetPainter();
    const std::vector<QPointF> points = ToPoints(xs, ys);
    if (painter == nullptr || points.size() < 3)
        return;
    // The gradient runs from the centre colour at the polygon's centroid to each vertex's own
    // colour (the last colour given repeats; none given is white), rasterised as a fan of
    // triangles with per-vertex colours.
    const QPointF centre = PolygonCentroid(points);
    const LinearColour centreLinear = ToLinear(centreColour);
    // With two edge colours and four vertices, the vertices get the first, second, second and
    // second colour.
    std::vector<LinearColour> vertexColours(points.size(), ToLinear(0xffffffffu));
    for (std::size_t i = 0; i < points.size() && !edgeColours.empty(); ++i)
        vertexColours[i] = ToLinear(edgeColours[std::min(i, edgeColours.size() - 1)]);

    // The box starts from the centroid because in a self-crossing polygon that point can lie
    // outside the vertices' bounds, and the fan reaches it.
    double left = centre.x(), right = centre.x(), top = centre.y(), bottom = centre.y();
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const QPoint origin(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)));
    // The extra pixel takes in the far edge: x from 2 to 7 gives a width of 6.
    const int width = static_cast<int>(std::ceil(right)) - origin.x() + 1;
    const int height = static_cast<int>(std::ceil(bottom)) - origin.y() + 1;
    QImage fill(width, height, QImage::Format_ARGB32_Premultiplied);
    if (fill.isNull())
        return;
    // A new QImage holds undefined pixels; those outside the fan must be transparent, as the whole
    // rectangle is drawn onto the target.
    fill.fill(Qt::transparent);
    // The last triangle wraps round to vertex 0 and closes the fan. The fan is composed on its own
    // image and blended once, so translucent colours do not darken where triangles meet.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t next = (i + 1) % points.size();
        RasteriseTriangle(fill, QPointF(origin), {centre, points[i], points[next]},
                          {centreLinear, vertexColours[i], vertexColours[next]});
    }
    painter->drawImage(origin, fill);
}

void tlvCanvasRendererGDIPlus::ClipToRect(int x1, int y1, int x2, int y2)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    // An empty optional records that there was no clip, which differs from a clip region that is
    // empty and hides everything.
    m_savedClip = painter->hasClipping() ? std::optional<QRegion>(painter->clipRegion()) : std::nullopt;
    // setClipRect replaces the current clip and does not intersect with it, so the new rectangle
    // may reach beyond the old one.
    painter->setClipRect(QRect(x1, y1, x2 - x1, y2 - y1));
}

void tlvCanvasRendererGDIPlus::SetBkMode(int) {}

void tlvCanvasRendererGDIPlus::SetGradientColors(const std::vector<std::uint32_t>& colours)
{
    m_gradientCount = static_cast<int>(colours.size());
    m_gradientColors.clear();
    m_gradientPositions.clear();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Stored in Qt's channel order, unlike the pen and fill colours, which stay packed until
        // SelectCurrent. Four colours get the positions 0, 0.25, 0.5 and 0.75.
        m_gradientColors.push_back(ToQtArgb(colours[i]));
        m_gradientPositions.push_back(static_cast<float>(i) * (1.0f / static_cast<float>(colours.size())));
    }
}

std::shared_ptr<tlvCanvasRendererGDIPlus::Surface> tlvCanvasRendererGDIPlus::FindLayer(const void* key) const
{
    // Keys are only compared, so an owner's address need not point to a live object. The oldest
    // entry wins: CreateLayer appends without looking for the key, so a layer must be removed
    // before its key is used again.
    for (const auto& [layerKey, surface] : m_layers) {
        if (layerKey == key)
            return surface;
    }
    return nullptr;
}

int tlvCanvasRendererGDIPlus::CreateLayer(const void* key, int width, int height)
{
    // A size that yields no image still registers the key, and SelectLayer then returns -1 for it.
    auto surface = std::make_shared<Surface>(width + 1, height + 1);
    m_layers.emplace_back(key, surface);
    m_layerGraphics = surface;
    m_currentTarget = surface;
    return 0;
}

int tlvCanvasRendererGDIPlus::SelectLayer(const void* key)
{
    std::shared_ptr<Surface> surface = FindLayer(key);
    if (!surface || surface->m_image.isNull())
        return -1;
    // Reselecting a layer keeps its pixels but drops any clip or transform left on its painter.
    surface->RestartPainter();
    m_layerGraphics = surface;
    m_currentTarget = surface;
    return 0;
}

void tlvCanvasRendererGDIPlus::DrawLayer(const void* key, int x1, int y1, int x2, int y2)
{
    QPainter* painter = TargetPainter();
    std::shared_ptr<Surface> surface = FindLayer(key);
    // A layer is never drawn into itself.
    if (painter == nullptr || !surface || surface->m_image.isNull() || surface == m_currentTarget)
        return;
    painter->drawImage(QRectF(x1, y1, x2 - x1, y2 - y1), surface->m_image);
}

void tlvCanvasRendererGDIPlus::SelectMainTarget()
{
    // Becomes null when no back buffer exists, and drawing then has no effect. m_layerGraphics is
    // left alone, so PushTarget still sees the last layer.
    m_currentTarget = m_backBuffer;
}

int tlvCanvasRendererGDIPlus::RemoveLayer(const void* key)
{
    const auto found =
        std::find_if(m_layers.begin(), m_layers.end(), [key](const auto& layer) { return layer.first == key; });
    if (found == m_layers.end())
        return -1;
    // The surface lives on while it is still the target or on the target stack, so nothing can
    // draw into freed memory.
    m_layers.erase(found);
    return 0;
}

int tlvCanvasRendererGDIPlus::SaveLayer(const void* key, const std::string& path, int format)
{
    std::shared_ptr<Surface> surface = FindLayer(key);
    if (!surface || surface->m_image.isNull())
        return -1;
    const QString fileName = QString::fromStdString(path);
    const QImage& image = surface->m_image;
    // The SVG holds the layer's pixels as one embedded image; equal size and view box make one
    // unit one pixel.
    if (format == 1) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return -1;
        QSvgGenerator picture;
        picture.setOutputDevice(&file);
        picture.setSize(image.size());
        picture.setViewBox(QRect(QPoint(0, 0), image.size()));
        picture.setResolution(96);
        QPainter painter;
        if (!painter.begin(&picture))
            return -1;
        painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
        // The generator writes its document when the painter ends, so this must come before the
        // file is closed.
        painter.end();
        file.close();
        // Checked after closing, so that an error while flushing the last bytes is reported too.
        return file.error() == QFileDevice::NoError ? 0 : -1;
    }
    QImageWriter writer(fileName, "bmp");
    if (!writer.canWrite())
        return -1;
    return writer.write(image.convertToFormat(QImage::Format_ARGB32)) ? 0 : -1;
}

void tlvCanvasRendererGDIPlus::BeginBackBuffer(tlvPaintTarget* target, int width, int height, bool buffered)
{
    AttachDC(target);
    m_buffered = buffered;
    if (!buffered)
        return;
    // Each buffered frame starts on a new transparent surface; the former one lives on only while
    // something else holds it, such as the target stack.
    m_backBuffer = std::make_shared<Surface>(width, height);
    m_currentTarget = m_backBuffer->m_painter ? m_backBuffer : nullptr;
}

void tlvCanvasRendererGDIPlus::BlitBackBuffer()
{
    QPainter* window = m_dc != nullptr ? m_dc->GetPainter() : nullptr;
    if (!m_backBuffer || m_backBuffer->m_image.isNull() || window == nullptr)
        return;
    // The buffer starts out transparent, so with the window painter's default blending, pixels
    // never drawn leave the window's content visible.
    window->drawImage(QPoint(0, 0), m_backBuffer->m_image);
}

void tlvCanvasRendererGDIPlus::CopyBackBufferToClipboard()
{
    if (!m_backBuffer || m_backBuffer->m_image.isNull() || qGuiApp == nullptr)
        return;
    // A screen bitmap has no alpha channel.
    QGuiApplication::clipboard()->setImage(m_backBuffer->m_image.convertToFormat(QImage::Format_RGB32));
}

void tlvCanvasRendererGDIPlus::PushTarget()
{
    // Saves the layer in m_layerGraphics and falls back to the back buffer only when there is
    // none. The entry is null if neither exists, and popping it leaves no target.
    m_targetStack.push_back(m_layerGraphics ? m_layerGraphics : m_backBuffer);
}

void tlvCanvasRendererGDIPlus::PopTarget()
{
    if (m_targetStack.empty())
        return;
    // Both pointers are set, so a push right after a pop saves the same surface again.
    m_layerGraphics = m_targetStack.back();
    m_currentTarget = m_layerGraphics;
    m_targetStack.pop_back();
}

const QImage* tlvCanvasRendererGDIPlus::GetBackBufferImage() const
{
    // The pointer leads into the surface and does not keep it alive: a later BeginBackBuffer can
    // make it invalid.
    return m_backBuffer && !m_backBuffer->m_image.isNull() ? &m_backBuffer->m_image : nullptr;
}

const QImage* tlvCanvasRendererGDIPlus::GetLayerImage(const void* key) const
{
    std::shared_ptr<Surface> surface = FindLayer(key);
    // The local shared pointer ends with the call, so the result must not be used after the layer
    // is removed.
    return surface && !surface->m_image.isNull() ? &surface->m_image : nullptr;
}

} // namespace talven::canvas
