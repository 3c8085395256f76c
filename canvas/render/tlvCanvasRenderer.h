#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace talven::canvas {

// The surface a renderer draws on or copies to. The drawing layer (canvas/render/) defines it
// around its Qt paint device; the canvas only passes it through.
class tlvPaintTarget;

class tlvLineStyle;
class tlvObjectStyle;
class tlvFontStyle;

struct tlvScreenPoint {
    int x = 0;
    int y = 0;
};
using tlvScreenPolygon = std::vector<tlvScreenPoint>;

// The abstract drawing surface of the plot canvas, a state machine in the manner of a device
// context: setters store pen, fill and font settings, SelectCurrent makes them current, and the
// drawing operations use the current objects. Coordinates are device pixels of the current
// target, x to the right, y downward. Colours are packed 0xAABBGGRR. Text is UTF-8.
// Alignments: horizontal 0 left, 1 centre, 2 right; vertical 3 top, 4 middle, 5 bottom.
// Layers are keyed by the address of their owner.
class tlvCanvasRenderer {
public:
    enum SelectKind { SELECT_PEN = 0, SELECT_BRUSH = 1, SELECT_FONT = 2 };

    tlvCanvasRenderer() = default;
    tlvCanvasRenderer(const tlvCanvasRenderer&) {}
    tlvCanvasRenderer& operator=(const tlvCanvasRenderer&) { return *this; }
    virtual ~tlvCanvasRenderer() = default;

    // Expires with the renderer: a layer owner that may outlive it (a viewport removing its
    // layer when it goes) checks this before calling back.
    std::weak_ptr<const void> GetLifetime() const { return m_lifetime; }

    // Null detaches.
    virtual void AttachDC(tlvPaintTarget* target) = 0;
    virtual void SelectCurrent(int kind) = 0;
    virtual void DrawStyledRect(int x1, int y1, int x2, int y2, const tlvObjectStyle& style) = 0;
    virtual int DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3) = 0;
    virtual int FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3) = 0;
    virtual void DrawTextInRect(const std::string& text, int x, int y, int width, int height) = 0;
    virtual void DrawTextAligned(int x, int y, const std::string& text, int horizontal, int vertical) = 0;
    virtual void DrawTextAlongPath(const std::string& text, const std::vector<int>& xs,
        const std::vector<int>& ys) = 0;
    // Counter-clockwise by angle degrees about the anchor, aligned in the rotated frame.
    virtual void DrawTextRotated(int x, int y, const std::string& text, double angle, int horizontal,
        int vertical) = 0;
    virtual void DrawPolyline(const std::vector<int>& xs, const std::vector<int>& ys,
        const tlvLineStyle& style) = 0;
    virtual int DrawCurve(const std::vector<int>& xs, const std::vector<int>& ys, float tension) = 0;
    virtual void DrawPointMarkers(const std::vector<int>& xs, const std::vector<int>& ys,
        const tlvObjectStyle& style, const std::vector<bool>& selection, const tlvObjectStyle& selectedStyle,
        const std::vector<std::string>& labels, const tlvFontStyle& labelFont) = 0;
    virtual int DrawEllipse(int x1, int y1, int x2, int y2) = 0;
    virtual int FillEllipse(int x1, int y1, int x2, int y2) = 0;
    virtual void DrawPie(int x, int y, int width, int height, double startAngle, double sweepAngle) = 0;
    virtual void DrawPieByPoints(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
    virtual int FloodFill(int x, int y, std::uint32_t colour) = 0;
    virtual std::uint32_t GetPixel(int x, int y) = 0;
    virtual int LineTo(int x, int y) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void DrawPolygon(const tlvScreenPolygon& points, bool fill, bool outline) = 0;
    virtual void RestoreObject() = 0;
    // Restores the clip saved by ClipToRect.
    virtual void RestoreClip() = 0;
    virtual int DrawRect(int x1, int y1, int x2, int y2, bool fill) = 0;
    virtual void DrawRectOutline(int x1, int y1, int x2, int y2) = 0;
    virtual void FillPolygonGradient(const std::vector<int>& xs, const std::vector<int>& ys,
        std::uint32_t centreColour, const std::vector<std::uint32_t>& edgeColours) = 0;
    // Nothing unless the fill flag is set; then fills and outlines.
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
    // Saves the current clip (one level) and clips to the rectangle.
    virtual void ClipToRect(int x1, int y1, int x2, int y2) = 0;
    // 1 transparent, 2 opaque.
    virtual void SetBkMode(int mode) = 0;
    virtual void SetFillColor(std::uint32_t colour, bool fill) = 0;
    virtual void SetPenColor(std::uint32_t colour) = 0;
    virtual void SetLineStyle(const tlvLineStyle& style) = 0;
    virtual void SetDashStyle(int dashStyle) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetFont(const tlvFontStyle& font) = 0;
    virtual void MeasureText(const std::string& text, int& width, int& height) = 0;
    virtual void PushClip() = 0;
    // Nothing when the clip stack is empty.
    virtual void PopClip() = 0;
    // Union of the polygons, within the top rectangle of the clip stack when there is one.
    virtual void ClipToPolygons(const std::vector<tlvScreenPolygon>& polygons) = 0;
    virtual void SetGradientColors(const std::vector<std::uint32_t>& colours) = 0;
    // A layer of (width + 1) x (height + 1) pixels that becomes the target; 0.
    virtual int CreateLayer(const void* key, int width, int height) = 0;
    // 0, or -1 when the key has no layer.
    virtual int SelectLayer(const void* key) = 0;
    virtual void DrawLayer(const void* key, int x1, int y1, int x2, int y2) = 0;
    virtual void SelectMainTarget() = 0;
    // 0, or -1 when the key has no layer.
    virtual int RemoveLayer(const void* key) = 0;
    // format 1: vector picture, otherwise BMP; 0, or -1 when the key has no layer.
    virtual int SaveLayer(const void* key, const std::string& path, int format) = 0;
    virtual void BeginBackBuffer(tlvPaintTarget* target, int width, int height, bool buffered) = 0;
    // Copies the back buffer to the attached target at (0, 0).
    virtual void BlitBackBuffer() = 0;
    virtual void CopyBackBufferToClipboard() = 0;
    virtual void PushTarget() = 0;
    virtual void PopTarget() = 0;

private:
    std::shared_ptr<const void> m_lifetime = std::make_shared<int>(0);
};

// Top-left corner of a width x height text box anchored at (x, y) with the alignment codes;
// any other code gives no offset.
inline void AlignTextBox(int x, int y, int width, int height, int horizontal, int vertical, int& left, int& top)
{
    left = horizontal == 1 ? x - width / 2 : (horizontal == 2 ? x - width : x);
    top = vertical == 4 ? y - height / 2 : (vertical == 5 ? y - height : y);
}

} // namespace talven::canvas
