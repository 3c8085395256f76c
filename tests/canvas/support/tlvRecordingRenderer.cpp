/*
 * Stands in for a real renderer by writing each operation to a list instead of painting. Record
 * adds the call together with the pen, fill and font settings in force, and setters update those
 * settings first, so their own entry already shows the new values. Text gets predictable sizes
 * without a real font. Layer and clip operations also update key sets and counters, which lets a
 * test check pairing. The query methods return copies or counts taken from the list.
 */
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <algorithm>

namespace talven::canvas::testing {

// Returns a reference to the new last element of m_calls so that the caller can add details such
// as an angle or colours. Use it at once: the next recorded call may reallocate the vector and
// leave the reference dangling.
tlvRecordedCall& tlvRecordingRenderer::Record(const std::string& op, std::vector<int> args, const std::string& text)
{
    tlvRecordedCall call;
    call.op = op;
    call.args = std::move(args);
    call.text = text;
    call.penColor = m_penColor;
    call.penWidth = m_penWidth;
    call.dashStyle = m_dashStyle;
    call.fillColor = m_fillColor;
    call.fill = m_fill;
    call.fontColor = m_font.m_color;
    call.fontSize = m_font.m_fontSize;
    m_calls.push_back(std::move(call));
    return m_calls.back();
}

// Pairs the lists up to the shorter one: xs {1, 2, 3} with ys {4, 5} gives {1, 4, 2, 5}.
std::vector<int> tlvRecordingRenderer::Interleave(const std::vector<int>& xs, const std::vector<int>& ys)
{
    std::vector<int> args;
    args.reserve(2 * std::min(xs.size(), ys.size()));
    for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        args.push_back(xs[i]);
        args.push_back(ys[i]);
    }
    return args;
}

std::vector<tlvRecordedCall> tlvRecordingRenderer::Calls(const std::string& op) const
{
    std::vector<tlvRecordedCall> out;
    for (const auto& call : m_calls)
        if (call.op == op)
            out.push_back(call);
    return out;
}

int tlvRecordingRenderer::Count(const std::string& op) const
{
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(), [&](const auto& c) { return c.op == op; }));
}

std::vector<std::string> tlvRecordingRenderer::Ops() const
{
    std::vector<std::string> out;
    for (const auto& call : m_calls)
        out.push_back(call.op);
    return out;
}

// DrawTextInRect and DrawTextAlongPath store their text too, but it has to be fetched through
// Calls.
std::vector<std::string> tlvRecordingRenderer::Texts() const
{
    std::vector<std::string> out;
    for (const auto& call : m_calls)
        if (call.op == "DrawTextAligned" || call.op == "DrawTextRotated")
            out.push_back(call.text);
    return out;
}

void tlvRecordingRenderer::AttachDC(tlvPaintTarget*)
{
    Record("AttachDC");
}

// The kind is only logged. Pen and fill values show up in later records as soon as they are set,
// whether or not this was called.
void tlvRecordingRenderer::SelectCurrent(int kind)
{
    Record("SelectCurrent", {kind});
}

// The style is not recorded, and the pen and fill fields of the entry hold the renderer's current
// settings, not those of the style.
void tlvRecordingRenderer::DrawStyledRect(int x1, int y1, int x2, int y2, const tlvObjectStyle&)
{
    Record("DrawStyledRect", {x1, y1, x2, y2});
}

int tlvRecordingRenderer::DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    Record("DrawTriangle", {x1, y1, x2, y2, x3, y3});
    return 0;
}

int tlvRecordingRenderer::FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    Record("FillTriangle", {x1, y1, x2, y2, x3, y3});
    return 0;
}

void tlvRecordingRenderer::DrawTextInRect(const std::string& text, int x, int y, int width, int height)
{
    Record("DrawTextInRect", {x, y, width, height}, text);
}

void tlvRecordingRenderer::DrawTextAligned(int x, int y, const std::string& text, int horizontal, int vertical)
{
    int w = 0, h = 0;
    // Uses Measure, not MeasureText, so that no extra MeasureText entry appears in the list.
    Measure(text, w, h);
    tlvRecordedCall& call = Record("DrawTextAligned", {x, y, horizontal, vertical}, text);
    AlignTextBox(x, y, w, h, horizontal, vertical, call.textLeft, call.textTop);
}

void tlvRecordingRenderer::DrawTextAlongPath(const std::string& text, const std::vector<int>& xs,
    const std::vector<int>& ys)
{
    Record("DrawTextAlongPath", Interleave(xs, ys), text);
}

// The angle has its own field because args holds integers. Unlike aligned text, no text box corner
// is computed, so textLeft and textTop stay 0.
void tlvRecordingRenderer::DrawTextRotated(int x, int y, const std::string& text, double angle, int horizontal,
    int vertical)
{
    tlvRecordedCall& call = Record("DrawTextRotated", {x, y, horizontal, vertical}, text);
    call.angle = angle;
}

// As with DrawStyledRect, the line style passed in leaves no trace in the entry.
void tlvRecordingRenderer::DrawPolyline(const std::vector<int>& xs, const std::vector<int>& ys, const tlvLineStyle&)
{
    Record("DrawPolyline", Interleave(xs, ys));
}

int tlvRecordingRenderer::DrawCurve(const std::vector<int>& xs, const std::vector<int>& ys, float)
{
    Record("DrawCurve", Interleave(xs, ys));
    return 0;
}

// Only the number of x values is kept; positions, styles, selection and labels are dropped.
void tlvRecordingRenderer::DrawPointMarkers(const std::vector<int>& xs, const std::vector<int>&, const tlvObjectStyle&,
    const std::vector<bool>&, const tlvObjectStyle&, const std::vector<std::string>&, const tlvFontStyle&)
{
    Record("DrawPointMarkers", {static_cast<int>(xs.size())});
}

int tlvRecordingRenderer::DrawEllipse(int x1, int y1, int x2, int y2)
{
    Record("DrawEllipse", {x1, y1, x2, y2});
    return 0;
}

int tlvRecordingRenderer::FillEllipse(int x1, int y1, int x2, int y2)
{
    Record("FillEllipse", {x1, y1, x2, y2});
    return 0;
}

void tlvRecordingRenderer::DrawPie(int x, int y, int width, int height, double, double)
{
    Record("DrawPie", {x, y, width, height});
}

void tlvRecordingRenderer::DrawPieByPoints(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    Record("DrawPieByPoints", {left, top, right, bottom, x1, y1, x2, y2});
}

// The cast makes opaque colours negative in args: 0xff0000ff is stored as -16776961. Cast back to
// std::uint32_t before comparing.
int tlvRecordingRenderer::FloodFill(int x, int y, std::uint32_t colour)
{
    Record("FloodFill", {x, y, static_cast<int>(colour)});
    return 0;
}

// Returns 0 whatever was drawn, since there are no pixels to read.
std::uint32_t tlvRecordingRenderer::GetPixel(int x, int y)
{
    Record("GetPixel", {x, y});
    return 0;
}

int tlvRecordingRenderer::LineTo(int x, int y)
{
    Record("LineTo", {x, y});
    return 0;
}

void tlvRecordingRenderer::MoveTo(int x, int y)
{
    Record("MoveTo", {x, y});
}

void tlvRecordingRenderer::DrawPolygon(const tlvScreenPolygon& points, bool fill, bool outline)
{
    // The two flags come before the points, so a filled triangle without outline gives eight
    // values: 1, 0 and three x, y pairs.
    std::vector<int> args{fill ? 1 : 0, outline ? 1 : 0};
    for (const auto& p : points) {
        args.push_back(p.x);
        args.push_back(p.y);
    }
    Record("DrawPolygon", args);
}

void tlvRecordingRenderer::RestoreObject()
{
    Record("RestoreObject");
}

void tlvRecordingRenderer::RestoreClip()
{
    Record("RestoreClip");
    // There is no lower limit: the counter turns negative when restores outnumber ClipToRect
    // calls, and 0 means they balance.
    --m_savedClips;
}

int tlvRecordingRenderer::DrawRect(int x1, int y1, int x2, int y2, bool fill)
{
    Record("DrawRect", {x1, y1, x2, y2, fill ? 1 : 0});
    return 0;
}

void tlvRecordingRenderer::DrawRectOutline(int x1, int y1, int x2, int y2)
{
    Record("DrawRectOutline", {x1, y1, x2, y2});
}

void tlvRecordingRenderer::FillPolygonGradient(const std::vector<int>& xs, const std::vector<int>& ys,
    std::uint32_t centreColour, const std::vector<std::uint32_t>& edgeColours)
{
    // The centre colour takes index 0 of colours, so edge colour i is found at i + 1.
    tlvRecordedCall& call = Record("FillPolygonGradient", Interleave(xs, ys));
    call.colours.push_back(centreColour);
    call.colours.insert(call.colours.end(), edgeColours.begin(), edgeColours.end());
}

void tlvRecordingRenderer::FillRect(int x1, int y1, int x2, int y2)
{
    Record("FillRect", {x1, y1, x2, y2});
}

void tlvRecordingRenderer::ClipToRect(int x1, int y1, int x2, int y2)
{
    Record("ClipToRect", {x1, y1, x2, y2});
    ++m_savedClips;
}

void tlvRecordingRenderer::SetBkMode(int mode)
{
    Record("SetBkMode", {mode});
}

void tlvRecordingRenderer::SetFillColor(std::uint32_t colour, bool fill)
{
    m_fillColor = colour;
    m_fill = fill;
    Record("SetFillColor", {static_cast<int>(colour), fill ? 1 : 0});
}

void tlvRecordingRenderer::SetPenColor(std::uint32_t colour)
{
    m_penColor = colour;
    Record("SetPenColor", {static_cast<int>(colour)});
}

// Replaces colour, width and dash together. The cast cuts off a fraction, so a width of 1.5 is
// kept as 1. The colour is not in args but in the entry's penColor.
void tlvRecordingRenderer::SetLineStyle(const tlvLineStyle& style)
{
    m_penColor = style.m_color;
    m_penWidth = static_cast<int>(style.m_width);
    m_dashStyle = style.m_dash.m_dashStyle;
    Record("SetLineStyle", {m_penWidth, m_dashStyle});
}

void tlvRecordingRenderer::SetDashStyle(int dashStyle)
{
    m_dashStyle = dashStyle;
    Record("SetDashStyle", {dashStyle});
}

void tlvRecordingRenderer::SetPenWidth(int width)
{
    m_penWidth = width;
    Record("SetPenWidth", {width});
}

void tlvRecordingRenderer::SetFont(const tlvFontStyle& font)
{
    m_font = font;
    Record("SetFont", {font.m_fontSize});
}

void tlvRecordingRenderer::MeasureText(const std::string& text, int& width, int& height)
{
    // Measured before recording, so args holds the very size handed back to the caller.
    Measure(text, width, height);
    Record("MeasureText", {width, height}, text);
}

// An exact match in m_textSizes wins. Otherwise the width counts bytes, not characters: with the
// defaults "abc" measures 18 x 12, a two-byte UTF-8 letter is 12 wide, and empty text is 0 wide
// but still 12 high.
void tlvRecordingRenderer::Measure(const std::string& text, int& width, int& height) const
{
    const auto it = m_textSizes.find(text);
    if (it != m_textSizes.end()) {
        width = it->second.first;
        height = it->second.second;
    } else {
        width = m_charWidth * static_cast<int>(text.size());
        height = m_textHeight;
    }
}

void tlvRecordingRenderer::PushClip()
{
    Record("PushClip");
    ++m_clipStackDepth;
    // Balanced code ends at depth 0 again, so the peak is kept to show how deep the nesting went.
    m_maxClipStackDepth = std::max(m_maxClipStackDepth, m_clipStackDepth);
}

void tlvRecordingRenderer::PopClip()
{
    Record("PopClip");
    // A pop on an empty stack is counted separately and leaves the depth at 0, so a later push
    // cannot hide it.
    if (m_clipStackDepth == 0)
        ++m_unbalancedPops;
    else
        --m_clipStackDepth;
}

// Stores the number of points per polygon, not the points: a triangle and a quadrilateral give {3,
// 4}.
void tlvRecordingRenderer::ClipToPolygons(const std::vector<tlvScreenPolygon>& polygons)
{
    std::vector<int> args;
    for (const auto& polygon : polygons)
        args.push_back(static_cast<int>(polygon.size()));
    Record("ClipToPolygons", args);
}

void tlvRecordingRenderer::SetGradientColors(const std::vector<std::uint32_t>& colours)
{
    Record("SetGradientColors", {static_cast<int>(colours.size())}).colours = colours;
}

// Keys are compared as addresses and never dereferenced. Creating a layer under a known key leaves
// one entry in the set and makes that layer current again.
int tlvRecordingRenderer::CreateLayer(const void* key, int width, int height)
{
    Record("CreateLayer", {width, height});
    m_layers.insert(key);
    m_currentLayer = key;
    return 0;
}

// An unknown key returns -1 and leaves the current layer as it was, but the attempt is still in
// the list.
int tlvRecordingRenderer::SelectLayer(const void* key)
{
    Record("SelectLayer");
    if (m_layers.count(key) == 0)
        return -1;
    m_currentLayer = key;
    return 0;
}

// Neither records the key nor checks that its layer exists.
void tlvRecordingRenderer::DrawLayer(const void*, int x1, int y1, int x2, int y2)
{
    Record("DrawLayer", {x1, y1, x2, y2});
}

void tlvRecordingRenderer::SelectMainTarget()
{
    Record("SelectMainTarget");
    // A null current layer stands for the main target.
    m_currentLayer = nullptr;
}

int tlvRecordingRenderer::RemoveLayer(const void* key)
{
    Record("RemoveLayer");
    if (m_layers.erase(key) == 0)
        return -1;
    // Removing the current layer falls back to the main target, so m_currentLayer does not keep a
    // removed key.
    if (m_currentLayer == key)
        m_currentLayer = nullptr;
    return 0;
}

// Writes no file. The path goes into the entry's text, and the result only tells whether the key
// is known.
int tlvRecordingRenderer::SaveLayer(const void* key, const std::string& path, int format)
{
    Record("SaveLayer", {format}, path);
    return m_layers.count(key) == 0 ? -1 : 0;
}

void tlvRecordingRenderer::BeginBackBuffer(tlvPaintTarget*, int width, int height, bool buffered)
{
    Record("BeginBackBuffer", {width, height, buffered ? 1 : 0});
}

void tlvRecordingRenderer::BlitBackBuffer()
{
    Record("BlitBackBuffer");
}

void tlvRecordingRenderer::CopyBackBufferToClipboard()
{
    Record("CopyBackBufferToClipboard");
}

// Target pushes and pops are only logged: no depth is counted, and the current layer is neither
// saved nor restored.
void tlvRecordingRenderer::PushTarget()
{
    Record("PushTarget");
}

void tlvRecordingRenderer::PopTarget()
{
    Record("PopTarget");
}

} // namespace talven::canvas::testing
