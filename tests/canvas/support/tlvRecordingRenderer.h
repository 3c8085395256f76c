#pragma once

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvFontStyle.h"
#include "canvas/tlvLineStyle.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace talven::canvas::testing {

// One recorded call: the operation's name, its integer arguments in order (point lists as
// x, y pairs), its text and the pen, fill and font settings stored at the time of the call.
struct tlvRecordedCall {
    std::string op;
    std::vector<int> args;
    std::string text;
    double angle = 0.0;
    // Colours passed to the call (gradient fills: the centre colour, then the edge colours).
    std::vector<std::uint32_t> colours;
    std::uint32_t penColor = 0;
    int penWidth = 0;
    int dashStyle = 0;
    std::uint32_t fillColor = 0;
    bool fill = false;
    std::uint32_t fontColor = 0;
    int fontSize = 0;
    // For text drawn aligned: the top-left corner of the measured text box.
    int textLeft = 0;
    int textTop = 0;
};

// Records every operation. Text is measured as m_charWidth pixels per byte and m_textHeight
// high, unless m_textSizes gives the text its own size. Layers, the clip stack and the clip
// saved by ClipToRect are tracked so tests can check their pairing.
class tlvRecordingRenderer : public tlvCanvasRenderer {
public:
    tlvRecordingRenderer() = default;

    // Calls of one operation, in order.
    std::vector<tlvRecordedCall> Calls(const std::string& op) const;
    int Count(const std::string& op) const;
    // Names of all calls, in order.
    std::vector<std::string> Ops() const;
    // Texts drawn by DrawTextAligned and DrawTextRotated, in order.
    std::vector<std::string> Texts() const;
    void Clear() { m_calls.clear(); }

    std::vector<tlvRecordedCall> m_calls;
    int m_charWidth = 6;
    int m_textHeight = 12;
    std::map<std::string, std::pair<int, int>> m_textSizes;

    // Layer keys and the clip bookkeeping.
    std::set<const void*> m_layers;
    const void* m_currentLayer = nullptr;
    int m_clipStackDepth = 0;
    int m_savedClips = 0; // ClipToRect minus RestoreClip
    int m_maxClipStackDepth = 0;
    int m_unbalancedPops = 0;

    void AttachDC(tlvPaintTarget* target) override;
    void SelectCurrent(int kind) override;
    void DrawStyledRect(int x1, int y1, int x2, int y2, const tlvObjectStyle& style) override;
    int DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3) override;
    int FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3) override;
    void DrawTextInRect(const std::string& text, int x, int y, int width, int height) override;
    void DrawTextAligned(int x, int y, const std::string& text, int horizontal, int vertical) override;
    void DrawTextAlongPath(const std::string& text, const std::vector<int>& xs, const std::vector<int>& ys) override;
    void DrawTextRotated(int x, int y, const std::string& text, double angle, int horizontal, int vertical) override;
    void DrawPolyline(const std::vector<int>& xs, const std::vector<int>& ys, const tlvLineStyle& style) override;
    int DrawCurve(const std::vector<int>& xs, const std::vector<int>& ys, float tension) override;
    void DrawPointMarkers(const std::vector<int>& xs, const std::vector<int>& ys, const tlvObjectStyle& style,
        const std::vector<bool>& selection, const tlvObjectStyle& selectedStyle,
        const std::vector<std::string>& labels, const tlvFontStyle& labelFont) override;
    int DrawEllipse(int x1, int y1, int x2, int y2) override;
    int FillEllipse(int x1, int y1, int x2, int y2) override;
    void DrawPie(int x, int y, int width, int height, double startAngle, double sweepAngle) override;
    void DrawPieByPoints(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    int FloodFill(int x, int y, std::uint32_t colour) override;
    std::uint32_t GetPixel(int x, int y) override;
    int LineTo(int x, int y) override;
    void MoveTo(int x, int y) override;
    void DrawPolygon(const tlvScreenPolygon& points, bool fill, bool outline) override;
    void RestoreObject() override;
    void RestoreClip() override;
    int DrawRect(int x1, int y1, int x2, int y2, bool fill) override;
    void DrawRectOutline(int x1, int y1, int x2, int y2) override;
    void FillPolygonGradient(const std::vector<int>& xs, const std::vector<int>& ys, std::uint32_t centreColour,
        const std::vector<std::uint32_t>& edgeColours) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void ClipToRect(int x1, int y1, int x2, int y2) override;
    void SetBkMode(int mode) override;
    void SetFillColor(std::uint32_t colour, bool fill) override;
    void SetPenColor(std::uint32_t colour) override;
    void SetLineStyle(const tlvLineStyle& style) override;
    void SetDashStyle(int dashStyle) override;
    void SetPenWidth(int width) override;
    void SetFont(const tlvFontStyle& font) override;
    void MeasureText(const std::string& text, int& width, int& height) override;
    void PushClip() override;
    void PopClip() override;
    void ClipToPolygons(const std::vector<tlvScreenPolygon>& polygons) override;
    void SetGradientColors(const std::vector<std::uint32_t>& colours) override;
    int CreateLayer(const void* key, int width, int height) override;
    int SelectLayer(const void* key) override;
    void DrawLayer(const void* key, int x1, int y1, int x2, int y2) override;
    void SelectMainTarget() override;
    int RemoveLayer(const void* key) override;
    int SaveLayer(const void* key, const std::string& path, int format) override;
    void BeginBackBuffer(tlvPaintTarget* target, int width, int height, bool buffered) override;
    void BlitBackBuffer() override;
    void CopyBackBufferToClipboard() override;
    void PushTarget() override;
    void PopTarget() override;

private:
    void Measure(const std::string& text, int& width, int& height) const;
    static std::vector<int> Interleave(const std::vector<int>& xs, const std::vector<int>& ys);
    tlvRecordedCall& Record(const std::string& op, std::vector<int> args = {}, const std::string& text = {});

    std::uint32_t m_penColor = 0xff000000;
    int m_penWidth = 1;
    int m_dashStyle = 0;
    std::uint32_t m_fillColor = 0xff000000;
    bool m_fill = false;
    tlvFontStyle m_font;
};

} // namespace talven::canvas::testing
