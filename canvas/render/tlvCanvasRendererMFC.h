#pragma once

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvFontStyle.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QRegion>

#include <cstdint>
#include <deque>

class QImage;
class QPainter;
class QPolygon;
class QString;

namespace talven::canvas {

class tlvPaintTarget;

// The aliased renderer: draws with integer coordinates on the painter of the attached target,
// with the pen, brush and font that SelectCurrent made. It is the base of the anti-aliased
// renderer, which shares its settings, clip stack, pixel read and flood fill; it has no back
// buffer and no layers (those operations do nothing or answer 0).
class tlvCanvasRendererMFC : public tlvCanvasRenderer {
public:
    tlvCanvasRendererMFC();
    ~tlvCanvasRendererMFC() override;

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

    // Pixel read of an image as a packed colour (red in the lowest byte); 0xffffffff outside it.
    static std::uint32_t ReadPixel(const QImage& image, int x, int y);

protected:
    // A clip as its bounding box; unbounded stands for "no clip", which is not the same as a
    // clip to an empty box (that hides everything).
    struct ClipBox {
        int m_left = 0;
        int m_top = 0;
        int m_right = 0;
        int m_bottom = 0;
        bool m_unbounded = false;
    };

    // Where drawing goes: the attached target here, the current back buffer or layer in the
    // anti-aliased renderer. Null means there is nothing to draw on: every operation then does
    // nothing.
    virtual QPainter* TargetPainter() const;
    virtual QImage* TargetImage() const;

    // The painter with the current pen and brush set (either may be left off).
    QPainter* PainterWith(bool usePen, bool useBrush) const;
    ClipBox CurrentClipBox(QPainter& painter) const;
    static void ApplyClipBox(QPainter& painter, const ClipBox& box);
    // Draws text with its top-left corner at the point, in the current font and text colour.
    void DrawTextTopLeft(QPainter& painter, const QPointF& topLeft, const QString& text) const;
    QSizeF TextExtent(const QString& text) const;
    // How far an aligned text's top-left corner lies left of and above its anchor, from the
    // measured extent: half or all of the width for alignments 1 and 2, of the height for 4 and 5.
    QPointF TextAlignOffset(const std::string& text, int horizontal, int vertical);

    tlvPaintTarget* m_dc = nullptr;
    std::uint32_t m_previousTextColor = 0xff000000;
    ClipBox m_savedClipBox;
    std::deque<ClipBox> m_clipStack;
    QBrush m_brush;
    std::uint32_t m_fillColor = 0xffffffff;
    bool m_fill = true;
    QPen m_pen;
    std::uint32_t m_penColor = 0xff000000;
    double m_penWidth = 1.0;
    int m_dashStyle = 0;
    QFont m_font;
    tlvFontStyle m_fontStyle;
    std::uint32_t m_textColor = 0xff000000;
    int m_bkMode = 2;
    QPoint m_currentPoint;
};

} // namespace talven::canvas
