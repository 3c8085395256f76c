/*
 * Draws shapes, text, flood fills and clips through the QPainter of whatever target is attached.
 * Setters such as SetPenColor and SetFont only record values; SelectCurrent turns them into the
 * pen, brush or font that later drawing uses, so a setter without it leaves those unchanged.
 * Drawing code reaches its surface through the virtual TargetPainter and TargetImage, which lets a
 * subclass redirect it, and without a painter it does nothing. A current point is shared by
 * MoveTo, LineTo and the polyline-based shapes. Gradients, layers, back buffers and the target
 * stack are empty defaults here.
 */
#include "canvas/render/tlvCanvasRendererMFC.h"

#include "canvas/render/qtPaintHelpers.h"
#include "canvas/render/tlvPaintTarget.h"
#include "canvas/tlvLineStyle.h"
#include "canvas/tlvObjectStyle.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <utility>

namespace talven::canvas {

namespace {

constexpr double kPi = 3.1415926535;

// The rectangle of a GDI-style call: (x1, y1) inclusive to (x2, y2) exclusive.
QRect GdiRect(int x1, int y1, int x2, int y2)
{
    // QRect includes both of its corner points, hence the minus one: x from 10 to 20 covers
    // columns 10 to 19, a width of 10. normalized() lets callers pass the corners in swapped
    // order.
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
}

QPolygon ToQPolygon(const tlvScreenPolygon& points)
{
    QPolygon polygon(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    return polygon;
}

} // namespace

tlvCanvasRendererMFC::tlvCanvasRendererMFC()
{
    // Runs before the first QFont is built, so that the font made below can already use the
    // substitutions.
    InstallFontSubstitutions();
    m_pen = MakeCanvasPen(m_penColor, m_penWidth, m_dashStyle, true);
    m_brush = QBrush(ToQColor(m_fillColor));
    m_font = QFont(ToQString(m_fontStyle.m_face));
    // The multiplication must come before the division: 10 points give 960 / 72 = 13 pixels,
    // whereas 96 / 72 on its own would truncate to 1.
    m_font.setPixelSize(m_fontStyle.m_fontSize * 96 / 72);
}

tlvCanvasRendererMFC::~tlvCanvasRendererMFC() = default;

// The renderer keeps the pointer given to AttachDC, so the target has to stay valid until another
// one, or null, is attached.
QPainter* tlvCanvasRendererMFC::TargetPainter() const
{
    return m_dc != nullptr ? m_dc->GetPainter() : nullptr;
}

QImage* tlvCanvasRendererMFC::TargetImage() const
{
    return m_dc != nullptr ? m_dc->GetImage() : nullptr;
}

// Sets both pen and brush on every call because DrawStyledRect, DrawPolyline and the text methods
// put their own on the same painter. Without this their colours would carry over into the next
// shape. A null result means there is no target, and callers must check for it.
QPainter* tlvCanvasRendererMFC::PainterWith(bool usePen, bool useBrush) const
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return nullptr;
    // QPainter returns early when the same pen or brush is set again, so this costs little
    // per call.
    painter->setPen(usePen ? m_pen : QPen(Qt::NoPen));
    painter->setBrush(useBrush ? m_brush : QBrush(Qt::NoBrush));
    return painter;
}

void tlvCanvasRendererMFC::AttachDC(tlvPaintTarget* target)
{
    // Stored first, since the base TargetPainter reads m_dc and the hint below has to reach the
    // new target.
    m_dc = target;
    if (QPainter* painter = TargetPainter())
        painter->setRenderHint(QPainter::Antialiasing, false);
}

void tlvCanvasRendererMFC::SelectCurrent(int kind)
{
    switch (kind) {
    case SELECT_PEN:
        // A QPen of width 0 still draws a one-pixel line, so zero width is mapped to no pen at
        // all.
        m_pen = m_penWidth != 0.0 ? MakeCanvasPen(m_penColor, m_penWidth, m_dashStyle, true) : QPen(Qt::NoPen);
        break;
    case SELECT_BRUSH:
        m_brush = m_fill ? QBrush(ToQColor(m_fillColor)) : QBrush(Qt::NoBrush);
        break;
    case SELECT_FONT:
        // The cell height of a point size on a 96-dpi screen, truncated as the device does.
        m_font = QFont(ToQString(m_fontStyle.m_face));
        // setPixelSize rejects values below 1, so the floor keeps a point size of 0 usable.
        m_font.setPixelSize(std::max(1, m_fontStyle.m_fontSize * 96 / 72));
        m_font.setWeight(m_fontStyle.m_bold ? QFont::Bold : QFont::Normal);
        m_font.setItalic(m_fontStyle.m_italic);
        m_font.setUnderline(m_fontStyle.m_underline);
        m_font.setStrikeOut(m_fontStyle.m_strikeout);
        // Must be saved before the next line overwrites it. Only one earlier colour is kept, so a
        // second font selection replaces it.
        m_previousTextColor = m_textColor;
        m_textColor = m_fontStyle.m_color;
        break;
    default:
        break;
    }
}

// The style's pen goes straight to the painter and leaves m_pen alone, so the selected pen is back
// at the next PainterWith. Unlike GdiRect, the outline passes through x2 and y2 themselves: 0 to
// 10 touches column 10.
void tlvCanvasRendererMFC::DrawStyledRect(int x1, int y1, int x2, int y2, const tlvObjectStyle& style)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    painter->setPen(MakeCanvasPen(style.m_color, style.m_width, style.m_dashStyle, true));
    painter->setBrush(Qt::NoBrush);
    const QPoint corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    painter->drawPolyline(corners, 5);
    m_currentPoint = QPoint(x1, y1);
}

int tlvCanvasRendererMFC::DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    QPainter* painter = PainterWith(true, true);
    if (painter == nullptr)
        return 0;
    const QPoint points[] = {{x1, y1}, {x2, y2}, {x3, y3}};
    painter->drawPolygon(points, 3);
    return 1;
}

// Identical to DrawTriangle: the selected pen and brush alone decide whether an edge or an
// interior shows.
int tlvCanvasRendererMFC::FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return DrawTriangle(x1, y1, x2, y2, x3, y3);
}

void tlvCanvasRendererMFC::DrawTextInRect(const std::string&, int, int, int, int) {}

// Measures against the painter's device so that the result agrees with DrawTextTopLeft; without a
// target it falls back to Qt's default metrics.
QSizeF tlvCanvasRendererMFC::TextExtent(const QString& text) const
{
    QPainter* painter = TargetPainter();
    const QFontMetricsF metrics = painter != nullptr ? QFontMetricsF(m_font, painter->device()) : QFontMetricsF(m_font);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

// Leaves its font and pen set on the painter, which is harmless to shapes because they set their
// own pen before drawing.
void tlvCanvasRendererMFC::DrawTextTopLeft(QPainter& painter, const QPointF& topLeft, const QString& text) const
{
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font, painter.device());
    if (m_bkMode == 2) {
        // An opaque background fills the text cell in white, as a device does by default.
        painter.fillRect(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height())), Qt::white);
    }
    painter.setPen(ToQColor(m_textColor));
    // drawText expects the baseline, so the ascent is added to turn the top edge into one.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

// Returns how far the anchor lies from the text's top-left corner. Horizontal 1 is the centre and
// 2 the right edge; vertical 4 is the middle and 5 the bottom; other values give 0, meaning left
// or top. A text of 41 by 16 with 1 and 4 yields (20.5, 8), which DrawTextAligned cuts to 20 and
// 8.
QPointF tlvCanvasRendererMFC::TextAlignOffset(const std::string& text, int horizontal, int vertical)
{
    int width = 0, height = 0;
    MeasureText(text, width, height);
    return QPointF(horizontal == 1 ? 0.5 * width : horizontal == 2 ? width : 0.0,
                   vertical == 4 ? 0.5 * height : vertical == 5 ? height : 0.0);
}

void tlvCanvasRendererMFC::DrawTextAligned(int x, int y, const std::string& text, int horizontal, int vertical)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    // Device text lands on whole pixels: the offsets are truncated.
    const QPointF offset = TextAlignOffset(text, horizontal, vertical);
    DrawTextTopLeft(*painter, QPointF(x - static_cast<int>(offset.x()), y - static_cast<int>(offset.y())),
                    ToQString(text));
}

void tlvCanvasRendererMFC::DrawTextAlongPath(const std::string&, const std::vector<int>&, const std::vector<int>&) {}

void tlvCanvasRendererMFC::DrawTextRotated(int x, int y, const std::string& text, double angle, int horizontal,
                                           int vertical)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    const QString wide = ToQString(text);
    int textWidth = 0, textHeight = 0;
    MeasureText(text, textWidth, textHeight);
    const double w = textWidth;
    const double h = textHeight;
    // The angle is in degrees, counter-clockwise. a points along the text and b, 90 degrees
    // further, points towards its top. Since y grows downwards on the screen, the sine terms carry
    // the opposite sign to the cosine terms.
    const double a = angle * kPi / 180.0;
    const double b = (angle + 90.0) * kPi / 180.0;
    int gx = 0;
    int gy = 0;
    if (horizontal == 1) {
        // Steps back half the width along the text. At 90 degrees with a width of 40, gx is 0 and
        // gy is 20: the text starts 20 pixels below the anchor and runs up through it.
        gx = static_cast<int>(std::cos(a) * (-0.5 * w));
        gy = static_cast<int>(std::sin(a) * 0.5 * w);
    } else if (horizontal == 2) {
        gx = -static_cast<int>(std::cos(a) * w);
        gy = static_cast<int>(std::sin(a) * w);
    }
    if (vertical == 4) {
        // Steps towards the text's top, on top of the horizontal shift. At 90 degrees with a
        // height of 16, gx changes by -8 and gy by 0. Each term is truncated separately, so the
        // position stays on whole pixels.
        gx += static_cast<int>(std::cos(b) * 0.5 * h);
        gy += static_cast<int>(std::sin(b) * (-0.5 * h));
    } else if (vertical == 5) {
        gx += static_cast<int>(std::cos(b) * h);
        gy += -static_cast<int>(std::sin(b) * h);
    }
    // The reference point of rotated device text is its top-left corner.
    const QTransform saved = painter->worldTransform();
    // Translating before rotating makes the text turn about its own corner instead of the origin
    // of the surface. QPainter turns clockwise for positive angles, hence the negated angle.
    painter->translate(x + gx, y + gy);
    painter->rotate(-angle);
    DrawTextTopLeft(*painter, QPointF(0, 0), wide);
    // The painter is shared by later calls, so the rotation must not stay on it.
    painter->setWorldTransform(saved);
}

void tlvCanvasRendererMFC::DrawPolyline(const std::vector<int>& xs, const std::vector<int>& ys,
                                        const tlvLineStyle& style)
{
    QPainter* painter = TargetPainter();
    // Surplus entries of the longer vector are ignored. Returning on a count of 0 also protects
    // the call to last() at the end, which needs at least one point.
    const std::size_t count = std::min(xs.size(), ys.size());
    if (painter == nullptr || count == 0)
        return;
    QPolygon polyline(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i)
        polyline.setPoint(static_cast<int>(i), xs[i], ys[i]);
    painter->setPen(MakeCanvasPen(style.m_color, static_cast<double>(style.m_width), style.m_dash.m_dashStyle, true));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(polyline);
    // A following LineTo continues from the end of the polyline.
    m_currentPoint = polyline.last();
}

// Approximates the curve by straight segments in opaque black, one pixel wide; the tension and the
// selected pen play no part. The result is 0 whether or not anything was drawn.
int tlvCanvasRendererMFC::DrawCurve(const std::vector<int>& xs, const std::vector<int>& ys, float)
{
    DrawPolyline(xs, ys, tlvLineStyle(0xff000000, 1));
    return 0;
}

void tlvCanvasRendererMFC::DrawPointMarkers(const std::vector<int>& xs, const std::vector<int>& ys,
                                            const tlvObjectStyle& style, const std::vector<bool>& selection,
                                            const tlvObjectStyle& selectedStyle, const std::vector<std::string>& labels,
                                            const tlvFontStyle& labelFont)
{
    QPainter* painter = TargetPainter();
    const std::size_t count = std::min(xs.size(), ys.size());
    if (painter == nullptr)
        return;
    // The selection may be shorter than the point list; points beyond its end count as unselected.
    const auto isSelected = [&](std::size_t i) { return i < selection.size() && selection[i]; };
    // This flag governs both kinds of marker; the visibility of selectedStyle is not consulted.
    if (style.m_visible) {
        const QPen before = m_pen;
        painter->setPen(MakeCanvasPen(style.m_color, style.m_width, style.m_dashStyle, true));
        painter->setBrush(ToQColor(style.m_color));
        for (std::size_t i = 0; i < count; ++i) {
            // m_size is half the marker's extent: size 3 at x = 10 gives a rectangle over columns
            // 7 to 12.
            if (!isSelected(i))
                painter->drawEllipse(GdiRect(xs[i] - style.m_size, ys[i] - style.m_size, xs[i] + style.m_size,
                                             ys[i] + style.m_size));
        }
        // Selected markers take the outline of the currently selected pen and only their fill from
        // selectedStyle. Their separate, later pass puts them on top of unselected neighbours.
        painter->setPen(before);
        painter->setBrush(ToQColor(selectedStyle.m_color));
        for (std::size_t i = 0; i < count; ++i) {
            if (isSelected(i))
                painter->drawEllipse(GdiRect(xs[i] - selectedStyle.m_size, ys[i] - selectedStyle.m_size,
                                             xs[i] + selectedStyle.m_size, ys[i] + selectedStyle.m_size));
        }
    }
    if (labelFont.m_visible) {
        // The background mode, font and text colour chosen for the labels stay in force after the
        // call, so later text uses them until another selection is made.
        SetBkMode(1);
        SetFont(labelFont);
        SelectCurrent(SELECT_FONT);
        // The font style's width and size fields carry the label alignments.
        for (std::size_t i = 0; i < std::min(count, labels.size()); ++i)
            DrawTextAligned(xs[i], ys[i], labels[i], labelFont.m_width, labelFont.m_size);
    }
}

int tlvCanvasRendererMFC::DrawEllipse(int x1, int y1, int x2, int y2)
{
    QPainter* painter = PainterWith(true, true);
    if (painter == nullptr)
        return 0;
    painter->drawEllipse(GdiRect(x1, y1, x2, y2));
    return 1;
}

int tlvCanvasRendererMFC::FillEllipse(int x1, int y1, int x2, int y2)
{
    return DrawEllipse(x1, y1, x2, y2);
}

void tlvCanvasRendererMFC::DrawPie(int, int, int, int, double, double) {}

void tlvCanvasRendererMFC::DrawPieByPoints(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    QPainter* painter = PainterWith(true, true);
    if (painter == nullptr)
        return;
    // The pie runs counter-clockwise from the ray through (x1, y1) to the ray through (x2, y2).
    const double cx = 0.5 * (left + right);
    const double cy = 0.5 * (top + bottom);
    // Subtracting y from cy flips the downward axis, so angles grow counter-clockwise as drawPie
    // expects.
    const double start = std::atan2(cy - y1, x1 - cx) * 180.0 / kPi;
    double span = std::atan2(cy - y2, x2 - cx) * 180.0 / kPi - start;
    // Keeps the sweep positive. In a box from 0 to 100, going from (50, 0) to (100, 50) gives 0 -
    // 90 = -90, which becomes 270. Two points on the same ray give 0 and so a full 360.
    while (span <= 0.0)
        span += 360.0;
    // drawPie counts in sixteenths of a degree, so a quarter circle is 1440.
    painter->drawPie(GdiRect(left, top, right, bottom), static_cast<int>(std::lround(start * 16)),
                     static_cast<int>(std::lround(span * 16)));
}

// Coordinates outside the image yield 0xffffffff instead of reaching QImage; GetPixel returns the
// same value when there is no image.
std::uint32_t tlvCanvasRendererMFC::ReadPixel(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 0xffffffffu;
    return FromQtArgb(image.pixelColor(x, y).rgba());
}

std::uint32_t tlvCanvasRendererMFC::GetPixel(int x, int y)
{
    const QImage* image = TargetImage();
    return image != nullptr ? ReadPixel(*image, x, y) : 0xffffffffu;
}

int tlvCanvasRendererMFC::FloodFill(int x, int y, std::uint32_t colour)
{
    QImage* image = TargetImage();
    QPainter* painter = TargetPainter();
    if (image == nullptr || painter == nullptr || x < 0 || y < 0 || x >= image->width() || y >= image->height())
        return 0;
    // The area is every pixel 4-connected to the start whose colour is the surface colour (alpha
    // not compared). Spans are found first and painted afterwards through the painter, so the
    // clip and the brush's alpha apply as to any other fill.
    const std::uint32_t surface = colour & 0x00ffffffu;
    const int width = image->width();
    const int height = image->height();
    const auto matches = [&](int px, int py) { return (ReadPixel(*image, px, py) & 0x00ffffffu) == surface; };
    if (!matches(x, y))
        return 0;
    // One flag per pixel, indexed by row times width. The size is widened before multiplying so
    // that a large image does not overflow int.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(width) * height, 0);
    std::vector<QPoint> seeds{{x, y}};
    std::vector<QRect> spans;
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const auto at = [&](int px, int py) -> std::uint8_t& { return seen[static_cast<std::size_t>(py) * width + px]; };
        // A seed can be swallowed by a span found after it was pushed, so it is checked again
        // here.
        if (at(seed.x(), seed.y()) || !matches(seed.x(), seed.y()))
            continue;
        int left = seed.x();
        int right = seed.x();
        while (left > 0 && !at(left - 1, seed.y()) && matches(left - 1, seed.y()))
            --left;
        while (right + 1 < width && !at(right + 1, seed.y()) && matches(right + 1, seed.y()))
            ++right;
        // Marking the whole span keeps spans from overlapping, so a translucent brush blends into
        // each pixel once.
        for (int px = left; px <= right; ++px)
            at(px, seed.y()) = 1;
        spans.emplace_back(left, seed.y(), right - left + 1, 1);
        for (int ny : {seed.y() - 1, seed.y() + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            for (int px = left; px <= right; ++px) {
                // Pushes one seed per matching run, not per pixel. For a span over columns 2 to 8
                // whose neighbour row matches at 3, 4 and 7, the seeds are 3 and 7. The run may
                // reach beyond the span; it is widened when its seed is taken.
                if (!at(px, ny) && matches(px, ny)) {
                    seeds.emplace_back(px, ny);
                    while (px + 1 <= right && matches(px + 1, ny))
                        ++px;
                }
            }
        }
    }
    // With smoothing off the spans fill whole pixels without soft seams; the caller's setting is
    // put back afterwards.
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& span : spans)
        painter->fillRect(span, m_brush);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
    return 1;
}

// Without a target the current point does not advance, whereas MoveTo sets it regardless.
int tlvCanvasRendererMFC::LineTo(int x, int y)
{
    QPainter* painter = PainterWith(true, false);
    if (painter == nullptr)
        return 0;
    painter->drawLine(m_currentPoint, QPoint(x, y));
    m_currentPoint = QPoint(x, y);
    return 1;
}

void tlvCanvasRendererMFC::MoveTo(int x, int y)
{
    m_currentPoint = QPoint(x, y);
}

// The outline flag alone decides whether anything is drawn; the interior then follows the selected
// brush. Qt's default odd-even rule applies, so doubly covered areas of a self-crossing polygon
// stay unfilled.
void tlvCanvasRendererMFC::DrawPolygon(const tlvScreenPolygon& points, bool, bool outline)
{
    if (points.empty() || !outline)
        return;
    if (QPainter* painter = PainterWith(true, true))
        painter->drawPolygon(ToQPolygon(points));
}

void tlvCanvasRendererMFC::RestoreObject() {}

// Reduces the clip to its bounding box, so a polygonal clip comes back from a save and restore as
// a rectangle. No clipping is flagged separately, which keeps it distinct from an empty clip.
tlvCanvasRendererMFC::ClipBox tlvCanvasRendererMFC::CurrentClipBox(QPainter& painter) const
{
    ClipBox box;
    if (!painter.hasClipping()) {
        box.m_unbounded = true;
        return box;
    }
    const QRect bounds = painter.clipBoundingRect().toAlignedRect();
    box.m_left = bounds.left();
    box.m_top = bounds.top();
    // Right and bottom are exclusive here, unlike QRect::right(), so ApplyClipBox gets the width
    // back by plain subtraction: 10 to 30 is 20.
    box.m_right = bounds.left() + bounds.width();
    box.m_bottom = bounds.top() + bounds.height();
    return box;
}

void tlvCanvasRendererMFC::ApplyClipBox(QPainter& painter, const ClipBox& box)
{
    if (box.m_unbounded)
        painter.setClipping(false);
    else
        painter.setClipRect(QRect(box.m_left, box.m_top, box.m_right - box.m_left, box.m_bottom - box.m_top));
}

void tlvCanvasRendererMFC::RestoreClip()
{
    QPainter* painter = TargetPainter();
    const ClipBox& saved = m_savedClipBox;
    // An all-zero box that is not unbounded stands for no saved clip. The saved box is not cleared
    // after use, so a repeated call applies it again.
    const bool nothingSaved =
        !saved.m_unbounded && saved.m_left == 0 && saved.m_top == 0 && saved.m_right == 0 && saved.m_bottom == 0;
    if (painter == nullptr || nothingSaved)
        return;
    ApplyClipBox(*painter, saved);
}

int tlvCanvasRendererMFC::DrawRect(int x1, int y1, int x2, int y2, bool fill)
{
    QPainter* painter = PainterWith(true, true);
    if (painter == nullptr)
        return 0;
    // The two branches differ in extent as well as fill: the filled one uses GdiRect, while the
    // open one runs through x2 and y2 and also moves the current point.
    if (fill) {
        painter->drawRect(GdiRect(x1, y1, x2, y2));
    } else {
        const QPoint corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
        painter->drawPolyline(corners, 5);
        m_currentPoint = QPoint(x1, y1);
    }
    return 1;
}

// The selected brush fills the interior too, and FillRect relies on that.
void tlvCanvasRendererMFC::DrawRectOutline(int x1, int y1, int x2, int y2)
{
    if (QPainter* painter = PainterWith(true, true))
        painter->drawRect(GdiRect(x1, y1, x2, y2));
}

void tlvCanvasRendererMFC::FillPolygonGradient(const std::vector<int>&, const std::vector<int>&, std::uint32_t,
                                               const std::vector<std::uint32_t>&)
{
}

void tlvCanvasRendererMFC::FillRect(int x1, int y1, int x2, int y2)
{
    DrawRectOutline(x1, y1, x2, y2);
}

void tlvCanvasRendererMFC::ClipToRect(int x1, int y1, int x2, int y2)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    // Must be read before the new clip replaces it. There is a single slot, so a second ClipToRect
    // overwrites the first saved box; nested clips need PushClip and PopClip.
    m_savedClipBox = CurrentClipBox(*painter);
    painter->setClipRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized());
}

// Takes effect with the next text drawn, without SelectCurrent. Mode 2 paints a white cell behind
// the text.
void tlvCanvasRendererMFC::SetBkMode(int mode)
{
    m_bkMode = mode;
}

// With fill false, the next selection of the brush gives no brush, whatever the colour.
void tlvCanvasRendererMFC::SetFillColor(std::uint32_t colour, bool fill)
{
    m_fillColor = colour;
    m_fill = fill;
}

void tlvCanvasRendererMFC::SetPenColor(std::uint32_t colour)
{
    m_penColor = colour;
}

void tlvCanvasRendererMFC::SetLineStyle(const tlvLineStyle& style)
{
    m_penWidth = static_cast<double>(style.m_width);
    m_penColor = style.m_color;
    m_dashStyle = style.m_dash.m_dashStyle;
}

void tlvCanvasRendererMFC::SetDashStyle(int dashStyle)
{
    m_dashStyle = dashStyle;
}

void tlvCanvasRendererMFC::SetPenWidth(int width)
{
    m_penWidth = width;
}

void tlvCanvasRendererMFC::SetFont(const tlvFontStyle& font)
{
    m_fontStyle = font;
}

// Measures with the selected m_font, so a new SetFont counts only after
// SelectCurrent(SELECT_FONT). Fractions are dropped: 40.7 becomes 40.
void tlvCanvasRendererMFC::MeasureText(const std::string& text, int& width, int& height)
{
    const QSizeF extent = TextExtent(ToQString(text));
    width = static_cast<int>(extent.width());
    height = static_cast<int>(extent.height());
}

void tlvCanvasRendererMFC::PushClip()
{
    if (QPainter* painter = TargetPainter())
        m_clipStack.push_back(CurrentClipBox(*painter));
}

// An empty stack leaves the clip as it is. The entry is removed even if there is no painter to
// apply it to.
void tlvCanvasRendererMFC::PopClip()
{
    if (m_clipStack.empty())
        return;
    if (QPainter* painter = TargetPainter())
        ApplyClipBox(*painter, m_clipStack.back());
    m_clipStack.pop_back();
}

// Clips to the union of the polygons. If none has a point, the current clip stays unchanged.
void tlvCanvasRendererMFC::ClipToPolygons(const std::vector<tlvScreenPolygon>& polygons)
{
    QPainter* painter = TargetPainter();
    if (painter == nullptr)
        return;
    QRegion region;
    bool anyPoint = false;
    for (const tlvScreenPolygon& polygon : polygons) {
        if (polygon.empty())
            continue;
        anyPoint = true;
        // Winding fill keeps overlapping parts of a polygon inside the region where odd-even would
        // cut holes.
        region += QRegion(ToQPolygon(polygon), Qt::WindingFill);
    }
    if (!anyPoint)
        return;
    // Limits the region to the box last saved by PushClip, not to the painter's present clip.
    // Repeated calls after one PushClip therefore replace each other instead of shrinking the area
    // further.
    if (!m_clipStack.empty() && !m_clipStack.back().m_unbounded) {
        const ClipBox& top = m_clipStack.back();
        region &= QRegion(top.m_left, top.m_top, top.m_right - top.m_left, top.m_bottom - top.m_top);
    }
    painter->setClipRegion(region);
}

void tlvCanvasRendererMFC::SetGradientColors(const std::vector<std::uint32_t>&) {}

// The base class keeps no layers, so this and the other layer calls with a result return 0 and
// leave the target untouched.
int tlvCanvasRendererMFC::CreateLayer(const void*, int, int)
{
    return 0;
}

int tlvCanvasRendererMFC::SelectLayer(const void*)
{
    return 0;
}

void tlvCanvasRendererMFC::DrawLayer(const void*, int, int, int, int) {}

void tlvCanvasRendererMFC::SelectMainTarget() {}

int tlvCanvasRendererMFC::RemoveLayer(const void*)
{
    return 0;
}

int tlvCanvasRendererMFC::SaveLayer(const void*, const std::string&, int)
{
    return 0;
}

// With no back buffer or target stack here, drawing goes directly to the attached target and there
// is nothing to copy or switch.
void tlvCanvasRendererMFC::BeginBackBuffer(tlvPaintTarget*, int, int, bool) {}

void tlvCanvasRendererMFC::BlitBackBuffer() {}

void tlvCanvasRendererMFC::CopyBackBufferToClipboard() {}

void tlvCanvasRendererMFC::PushTarget() {}

void tlvCanvasRendererMFC::PopTarget() {}

} // namespace talven::canvas
