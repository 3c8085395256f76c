#pragma once

#include "canvas/render/tlvCanvasRendererMFC.h"
#include "canvas/render/tlvCellStampPainter.h"
#include "canvas/render/tlvScreenCellFiller.h"

#include <QImage>
#include <QRegion>

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QPainterPath;

namespace talven::canvas {

// The renderer of every document window: anti-aliased drawing into a back buffer or into
// off-screen layers keyed by their owner's address, a target stack, path-gradient fills,
// cardinal curves, rotated text and text along a path, the copy to the window and to the
// clipboard, and layer export as BMP or as an SVG picture.
//
// Drawing needs a current target: until a buffered BeginBackBuffer (or CreateLayer) makes one,
// and after AttachDC(nullptr), the drawing operations do nothing.
class tlvCanvasRendererGDIPlus : public tlvCanvasRendererMFC, public tlvScreenCellFiller {
public:
    tlvCanvasRendererGDIPlus();
    ~tlvCanvasRendererGDIPlus() override;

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
    int LineTo(int x, int y) override;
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
    void FillScreenCells(const tlvScreenCells& cells) override;

    // The canvas image of the last buffered paint; null before one.
    const QImage* GetBackBufferImage() const;
    // The bitmap of the key's first layer; null when there is none.
    const QImage* GetLayerImage(const void* key) const;
    // The blend stored by SetGradientColors (ARGB colours, positions i / n).
    const std::vector<std::uint32_t>& GetGradientColors() const { return m_gradientColors; }
    const std::vector<float>& GetGradientPositions() const { return m_gradientPositions; }

protected:
    QPainter* TargetPainter() const override;
    QImage* TargetImage() const override;

private:
    // A bitmap with the painter that draws on it; the painter ends before the image goes.
    struct Surface {
        Surface(int width, int height);
        Surface(const Surface&) = delete;
        Surface& operator=(const Surface&) = delete;
        // Starts a fresh painter on the bitmap (no clip, no transform).
        void RestartPainter();

        QImage m_image;
        std::unique_ptr<QPainter> m_painter;
    };

    std::shared_ptr<Surface> FindLayer(const void* key) const;
    // A cardinal curve with the tension through the points from index first on, as Beziers.
    static void AddCardinalCurve(QPainterPath& path, const std::vector<QPointF>& points, std::size_t first,
                                 float tension);

    bool m_buffered = false;
    std::shared_ptr<Surface> m_currentTarget;
    // The clip saved by ClipToRect; nullopt is "no clip", which is what RestoreClip gives before
    // any save.
    std::optional<QRegion> m_savedClip;
    std::vector<std::uint32_t> m_gradientColors;
    std::vector<float> m_gradientPositions;
    int m_gradientCount = 0;
    std::vector<std::pair<const void*, std::shared_ptr<Surface>>> m_layers;
    std::shared_ptr<Surface> m_layerGraphics;
    std::deque<std::shared_ptr<Surface>> m_targetStack;
    std::shared_ptr<Surface> m_backBuffer;
    tlvCellStampPainter m_cellStamps;
};

} // namespace talven::canvas
