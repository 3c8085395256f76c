#pragma once

#include "canvas/tlvBackgroundStyle.h"
#include "canvas/tlvCanvasBase.h"
#include "canvas/tlvCanvasOperationMode.h"
#include "canvas/tlvLineStyle.h"
#include "canvas/tlvViewport.h"
#include "util/tlvIdPtrVector.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace talven::canvas {

class tlvCanvasRenderer;
class tlvPaintTarget;
class tlvPlotObject;

struct tlvCellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The drawing surface of one document window: viewports in a grid of rows and columns, a frame
// and background, and the state of the mouse operation modes.
class tlvCanvas2D : public tlvCanvasBase {
public:
    // Operation modes.
    enum Mode { MODE_PAN = 0, MODE_SELECT = 1, MODE_ZOOM_BOX = 2, MODE_ADD_POINTS = 3, MODE_MOVE_SHAPES = 4 };
    // Mouse key flags as the view passes them; a release carries the released button's bit.
    enum KeyFlag { KEY_LEFT = 1, KEY_RIGHT = 2, KEY_CONTROL = 8 };

    tlvCanvas2D();
    ~tlvCanvas2D() override;

    tlvCanvas2D(const tlvCanvas2D&) = delete;
    tlvCanvas2D& operator=(const tlvCanvas2D&) = delete;

    tlvViewport* AddViewport(int left, int top, int width, int height);
    tlvViewport* GetViewport(int index) const;
    int GetViewportCount() const { return static_cast<int>(m_viewports.Size()); }
    int GetPlotObjectCount() const;
    tlvPlotObject* FindPlotObjectByKind(int kind) const;
    int HitTestViewport(int x, int y) const;
    void SortViewports();
    void RemoveAllViewports();
    void LayoutViewports();
    void ArrangeViewports(bool byColumns, int n);
    void SetGrid(int rows, int columns);
    void FitAllPlots();

    void Draw(tlvCanvasRenderer& renderer);

    // Mouse entry points, points in window client coordinates; true asks for a repaint.
    bool OnButtonDown(int flags, int x, int y);
    bool OnButtonUp(int flags, int x, int y);
    bool OnMouseMove(int flags, int x, int y);
    bool OnMouseWheel(int flags, short delta, int x, int y);

    const std::vector<std::pair<int, int>>& GetDrawOrder() const { return m_drawOrder; }
    const std::vector<tlvCellRect>& GetCellRects() const { return m_cellRects; }

    bool m_redraw = true;
    int m_marginTop = 0;
    int m_marginLeft = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    double m_layoutRatio = 0.85;
    bool m_linked = false;
    tlvBackgroundStyle m_background;
    int m_top = 0;
    int m_left = 0;
    int m_width = 1200;
    int m_height = 200;
    std::int64_t m_viewportCounter = 0;
    talven::utils::tlvIdPtrVector<int, tlvViewport> m_viewports;
    std::vector<std::pair<int, int>> m_drawOrder; // (viewport index, rank)
    tlvLineStyle m_bandStyle;
    tlvCanvasOperationMode m_panState;
    tlvCanvasOperationMode m_boxState;
    tlvCanvasOperationMode m_dragState;
    int m_operationMode = MODE_PAN;
    int m_bandStartX = 0;
    int m_bandStartY = 0;
    int m_bandEndX = 0;
    int m_bandEndY = 0;
    int m_cursorX = 0;
    int m_cursorY = 0;
    int m_scrollX = 0;
    int m_scrollY = 0;
    int m_paintOffsetX = 0;
    int m_paintOffsetY = 0;
    std::vector<tlvCellRect> m_cellRects;
    int m_rows = 1;
    int m_columns = 1;

private:
    void ToCanvas(int& x, int& y) const;
    tlvViewport* ViewportAt(int index) const;
    bool PanStep(int x, int y, bool final);
    // Modes 1 to 4: a move with the left button held, or the left release as the final step.
    bool LeftButtonStep(int flags, int x, int y, bool final);
    // The band end follows the point while it lies in the box viewport; returns that viewport.
    tlvViewport* FollowBand(int x, int y);
    void SelectStep(int x, int y, bool final);
    void ZoomStep(int x, int y, bool final);
    void ResetBox();
};

// The canvas takes the window's client size at the origin and lays out its viewports; an empty
// client area (a minimised window) changes nothing.
void FitCanvasToWindow(int clientWidth, int clientHeight, tlvCanvas2D& canvas);

// The view's side of a buffered paint: the image kept between paints and its copy to the window.
class tlvPaintCache {
public:
    virtual ~tlvPaintCache() = default;
    // Replaces the kept image by a new one of width x height and returns it as a paint target.
    virtual tlvPaintTarget* Recreate(int width, int height) = 0;
    // Copies width x height pixels from the kept image's origin to (x, y) of the window.
    virtual void CopyToWindow(int x, int y, int width, int height) = 0;
};

// With redraw, draws the canvas into the renderer's back buffer and lands it in the cache;
// then, in every case, copies the cache to the window.
void PaintCanvasBuffered(tlvPaintCache& cache, tlvCanvasRenderer& renderer, tlvCanvas2D& canvas, bool redraw);

} // namespace talven::canvas
