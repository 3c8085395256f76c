/*
 * Arranges viewports in a grid of cells, draws them over a background, and turns mouse input into
 * panning, zooming, selecting, adding points and moving shapes. A button press records the
 * viewport index and start point in the pan, box or drag state, moves update it, and the release
 * applies the result and, for pan and box, resets the state. Those states and the draw order hold
 * indices into m_viewports, so they must be cleared whenever the list is emptied. Handlers only
 * change state and set m_redraw; PaintCanvasBuffered does the drawing and clears that flag.
 */
#include "canvas/tlvCanvas2D.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvDrawOrder.h"
#include "canvas/tlvPlotObject.h"
#include "canvas/tlvTransform2D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace talven::canvas {

tlvCanvas2D::tlvCanvas2D() : tlvCanvasBase(0) {}

tlvCanvas2D::~tlvCanvas2D()
{
    RemoveAllViewports();
}

// The canvas owns the viewport and the caller gets a plain pointer, valid until the viewport is
// removed. The counter serves as both id and draw rank. No cell is assigned here: LayoutViewports
// must run before the viewport has its place in the grid.
tlvViewport* tlvCanvas2D::AddViewport(int left, int top, int width, int height)
{
    ++m_viewportCounter;
    auto viewport = std::make_unique<tlvViewport>(m_viewportCounter, top, left, width, height);
    viewport->m_canvasRank = static_cast<int>(m_viewportCounter);
    tlvViewport* result = viewport.get();
    m_viewports.Add(static_cast<int>(m_viewportCounter), std::move(viewport));
    SortViewports();
    return result;
}

tlvViewport* tlvCanvas2D::GetViewport(int index) const
{
    return ViewportAt(index);
}

// Answers null for any index out of range, so the -1 of HitTestViewport or of a drag state can be
// passed straight in.
tlvViewport* tlvCanvas2D::ViewportAt(int index) const
{
    if (index < 0 || index >= GetViewportCount())
        return nullptr;
    return m_viewports.At(static_cast<std::size_t>(index));
}

int tlvCanvas2D::GetPlotObjectCount() const
{
    int count = 0;
    for (std::size_t i = 0; i < m_viewports.Size(); ++i)
        count += m_viewports.At(i)->GetPlotObjectCount();
    return count;
}

// The first match wins, with viewports searched in list order rather than draw order.
tlvPlotObject* tlvCanvas2D::FindPlotObjectByKind(int kind) const
{
    for (std::size_t i = 0; i < m_viewports.Size(); ++i)
        if (tlvPlotObject* object = m_viewports.At(i)->FindPlotObjectByKind(kind))
            return object;
    return nullptr;
}

// Expects canvas coordinates, as ToCanvas gives them. Where viewports overlap, the one earlier in
// the list wins, whatever the draw order; -1 means none was hit.
int tlvCanvas2D::HitTestViewport(int x, int y) const
{
    for (std::size_t i = 0; i < m_viewports.Size(); ++i)
        if (m_viewports.At(i)->Contains(x, y))
            return static_cast<int>(i);
    return -1;
}

void tlvCanvas2D::SortViewports()
{
    RebuildDrawOrder(m_viewports, m_drawOrder, [](tlvViewport& element) -> int& { return element.m_canvasRank; });
}

// Destroys the viewports, so pointers from AddViewport and GetViewport dangle afterwards. The
// counter runs on, so ids are not used again.
void tlvCanvas2D::RemoveAllViewports()
{
    m_viewports.Clear();
    // Stale indices would point past the emptied list.
    m_drawOrder.clear();
    m_cellRects.clear();
    m_panState.Reset();
    ResetBox();
    m_dragState.Reset();
}

// Recomputes every cell and viewport box from the canvas size, margins and grid. It must run again
// after any of these change; nothing else here moves the boxes.
void tlvCanvas2D::LayoutViewports()
{
    if (m_viewports.Size() == 0)
        return;
    m_cellRects.clear();
    // The grid size is also set directly by the pages; a zero would divide by zero.
    m_rows = std::max(m_rows, 1);
    m_columns = std::max(m_columns, 1);
    // Integer division: pixels left over stay unused at the right and bottom edges, so all cells
    // have the same size.
    const int cellWidth = (m_width - m_marginRight - m_marginLeft) / m_columns;
    const int cellHeight = (m_height - m_marginBottom - m_marginTop) / m_rows;
    // Share of the spare cell height that goes above an automatically placed plot, and again below
    // it. It grows with the canvas's width to height ratio: 800 by 400 gives 0.8.
    const double A = static_cast<double>(m_width) / static_cast<double>(m_height) * 0.4;
    const double r = m_layoutRatio;
    for (std::size_t k = 0; k < m_viewports.Size(); ++k) {
        const int i = static_cast<int>(k);
        // Cells fill row by row, and a whole f marks the last column. With 3 columns, i = 2 gives
        // f = 1, so row 1, column 3; i = 3 gives f = 1.33, so row 2, column 1.
        const double f = static_cast<double>(i + 1) / m_columns;
        const int row = static_cast<int>(std::ceil(f));
        const int column = f == std::floor(f) ? m_columns : i - m_columns * (row - 1) + 1;
        tlvCellRect cell;
        cell.left = cellWidth * (column - 1) + m_marginLeft;
        cell.right = cellWidth * column + m_marginLeft;
        cell.top = cellHeight * (row - 1) + m_marginTop;
        cell.bottom = cellHeight * row + m_marginTop;
        m_cellRects.push_back(cell);

        tlvViewport* viewport = m_viewports.At(k);
        int left, top, width, height;
        if (viewport->m_autoLayout) {
            // C and B are the spare width and height once the plot has its share r. In a cell 500
            // wide with r = 0.8, C is 100: 40 stay free on the left, the plot gets 400 + 20, and
            // 40 remain on the right.
            const int C = cellWidth - ToScreenPixel(cellWidth * r);
            const int B = cellHeight - ToScreenPixel(cellHeight * r);
            const double before = 0.4;
            left = ToScreenPixel(cell.left + before * C);
            width = ToScreenPixel(cellWidth * r + (1.0 - 2.0 * before) * C);
            top = ToScreenPixel(cell.top + A * B);
            height = ToScreenPixel(cellHeight * r + (1.0 - 2.0 * A) * B);
        } else {
            // Without automatic layout the viewport's own margins are taken off the cell in
            // pixels, so they do not scale with the canvas.
            left = cell.left + viewport->m_marginLeft;
            top = cell.top + viewport->m_marginTop;
            width = cellWidth - viewport->m_marginRight - viewport->m_marginLeft;
            height = cellHeight - viewport->m_marginBottom - viewport->m_marginTop;
        }
        // A wide, short canvas can push the vertical share below zero; a negative box would
        // turn the plot upside down.
        width = std::max(width, 0);
        height = std::max(height, 0);
        viewport->m_left = left;
        viewport->m_top = top;
        viewport->m_width = width;
        viewport->m_height = height;
        viewport->m_right = left + width;
        viewport->m_bottom = top + height;
        viewport->UpdateLayout();
    }
    m_redraw = true;
}

// Fixes one grid dimension at n and derives the other by rounding up, so every viewport gets a
// cell: 7 viewports in 3 columns need (7 + 2) / 3 = 3 rows.
void tlvCanvas2D::ArrangeViewports(bool byColumns, int n)
{
    n = std::max(n, 1);
    const int count = GetViewportCount();
    const int other = std::max((count + n - 1) / n, 1);
    if (byColumns) {
        m_columns = n;
        m_rows = other;
    } else {
        m_rows = n;
        m_columns = other;
    }
    LayoutViewports();
}

// Only stores the grid; the boxes keep their old places until LayoutViewports runs.
void tlvCanvas2D::SetGrid(int rows, int columns)
{
    m_rows = std::max(rows, 1);
    m_columns = std::max(columns, 1);
}

void tlvCanvas2D::FitAllPlots()
{
    for (std::size_t v = 0; v < m_viewports.Size(); ++v) {
        tlvViewport* viewport = m_viewports.At(v);
        for (int i = 0; i < viewport->GetPlotObjectCount(); ++i)
            viewport->GetPlotObject(i)->FitToData();
    }
    if (m_viewports.Size() > 0)
        m_redraw = true;
}

// Paints from back to front: background, border, viewports in draw order, then the rubber band on
// top. Colours and widths reach the renderer's pen and brush only through SelectCurrent, so each
// change is followed by that call.
void tlvCanvas2D::Draw(tlvCanvasRenderer& renderer)
{
    if (m_background.m_visible) {
        renderer.SetFillColor(m_background.m_fillColor, true);
        // The pen takes the fill colour too, so that the edge of the filled area does not show as
        // a line.
        renderer.SetPenColor(m_background.m_fillColor);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        renderer.FillRect(0, 0, m_width, m_height);
    }
    if (m_background.m_border.m_visible) {
        renderer.SetPenColor(m_background.m_border.m_color);
        renderer.SetPenWidth(static_cast<int>(m_background.m_border.m_width));
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        renderer.DrawRectOutline(0, 0, m_width, m_height);
    }
    for (const auto& entry : m_drawOrder) {
        tlvViewport* viewport = ViewportAt(entry.first);
        if (viewport == nullptr)
            continue;
        viewport->Draw(renderer);
        viewport->DrawCursorReadout(renderer, m_cursorX, m_cursorY);
    }
    const bool boxMode = m_operationMode == MODE_SELECT || m_operationMode == MODE_ZOOM_BOX;
    // A band without width or height is not drawn, so a plain click shows no box. The corners are
    // sorted below because a drag may run up or to the left.
    if (boxMode && m_boxState.m_active != 0 && m_bandStartX != m_bandEndX && m_bandStartY != m_bandEndY) {
        renderer.SetPenColor(m_bandStyle.m_color);
        renderer.SetPenWidth(static_cast<int>(m_bandStyle.m_width));
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        renderer.DrawRect(std::min(m_bandStartX, m_bandEndX), std::min(m_bandStartY, m_bandEndY),
            std::max(m_bandStartX, m_bandEndX), std::max(m_bandStartY, m_bandEndY), false);
    }
}

// Converts window to canvas coordinates in place. Each mouse handler calls it once, before any hit
// test; with m_left = 10 and m_scrollX = 50, x = 100 becomes 140.
void tlvCanvas2D::ToCanvas(int& x, int& y) const
{
    x = x - m_left + m_scrollX;
    y = y - m_top + m_scrollY;
}

void tlvCanvas2D::ResetBox()
{
    m_bandStartX = m_bandStartY = m_bandEndX = m_bandEndY = 0;
    m_boxState.Reset();
}

// Starts the action of the current mode; the move and release handlers carry it on. Panning uses
// the right button, the other modes the left.
bool tlvCanvas2D::OnButtonDown(int flags, int x, int y)
{
    ToCanvas(x, y);
    const bool left = (flags & KEY_LEFT) != 0;
    switch (m_operationMode) {
    case MODE_PAN: {
        if ((flags & KEY_RIGHT) == 0)
            return false;
        m_boxState.m_active = 0;
        // A second press during a pan is ignored, as it would otherwise move the start point and
        // lose part of the distance.
        if (m_panState.m_active != 0)
            return false;
        const int index = HitTestViewport(x, y);
        if (tlvViewport* viewport = ViewportAt(index)) {
            m_panState.m_viewportIndex = index;
            // The layer flag stays cleared while the drag lasts; PanStep sets it again on release.
            viewport->m_layerDirty = false;
            viewport->m_dragging = true;
            viewport->m_panOffsetX = 0;
            viewport->m_panOffsetY = 0;
        }
        if (m_panState.m_viewportIndex >= 0) {
            m_bandStartX = x;
            m_bandStartY = y;
            m_panState.m_active = 1;
        }
        return false;
    }
    case MODE_SELECT:
    case MODE_ZOOM_BOX: {
        if (!left)
            return false;
        m_panState.m_active = 0;
        if (m_boxState.m_active != 0)
            return false;
        const int index = HitTestViewport(x, y);
        if (tlvViewport* viewport = ViewportAt(index)) {
            m_boxState.m_viewportIndex = index;
            if (m_operationMode == MODE_ZOOM_BOX)
                viewport->m_layerDirty = false;
        }
        if (m_boxState.m_viewportIndex >= 0) {
            m_bandStartX = x;
            m_bandStartY = y;
            if (m_operationMode == MODE_ZOOM_BOX) {
                m_bandEndX = x;
                m_bandEndY = y;
            }
            m_boxState.m_active = 1;
        }
        return false;
    }
    case MODE_ADD_POINTS:
        if (!left)
            return false;
        // Stops at the first viewport that accepts the point, so one click adds to at most one
        // viewport.
        for (std::size_t i = 0; i < m_viewports.Size(); ++i)
            if (m_viewports.At(i)->AddScreenPoint(x, y))
                break;
        return false;
    case MODE_MOVE_SHAPES:
        if (!left)
            return false;
        m_dragState.m_active = 1;
        // Cleared before the search, so a press that hits no shape leaves -1 and the following
        // moves find no viewport to drag in.
        m_dragState.m_viewportIndex = -1;
        m_dragState.m_startX = x;
        m_dragState.m_startY = y;
        for (std::size_t i = 0; i < m_viewports.Size(); ++i) {
            if (m_viewports.At(i)->HitTestShapes(x, y)) {
                m_dragState.m_viewportIndex = static_cast<int>(i);
                break;
            }
        }
        return true;
    default:
        return false;
    }
}

// In pan mode Control is tested before the right button, so holding it moves the cursor readout
// instead of panning, even with the button down.
bool tlvCanvas2D::OnMouseMove(int flags, int x, int y)
{
    ToCanvas(x, y);
    if (m_operationMode != MODE_PAN)
        return LeftButtonStep(flags, x, y, false);
    if ((flags & KEY_CONTROL) != 0) {
        m_cursorX = x;
        m_cursorY = y;
        return true;
    }
    if ((flags & KEY_RIGHT) != 0)
        return PanStep(x, y, false);
    return false;
}

// The flags must include the released button: without it the final step does not run and the
// action stays open.
bool tlvCanvas2D::OnButtonUp(int flags, int x, int y)
{
    ToCanvas(x, y);
    if (m_operationMode != MODE_PAN)
        return LeftButtonStep(flags, x, y, true);
    if ((flags & KEY_LEFT) != 0) {
        m_cursorX = x;
        m_cursorY = y;
        return true;
    }
    if ((flags & KEY_RIGHT) != 0) {
        PanStep(x, y, true);
        m_redraw = true;
        return true;
    }
    return false;
}

// Shared by move and release; final tells them apart and makes the step apply its result.
bool tlvCanvas2D::LeftButtonStep(int flags, int x, int y, bool final)
{
    // Points were already added on the press, so there is nothing left to do, whichever buttons
    // are down.
    if (m_operationMode == MODE_ADD_POINTS)
        return true;
    if ((flags & KEY_LEFT) == 0)
        return false;
    switch (m_operationMode) {
    case MODE_SELECT:
        SelectStep(x, y, final);
        return true;
    case MODE_ZOOM_BOX:
        ZoomStep(x, y, final);
        if (final)
            m_redraw = true;
        return true;
    case MODE_MOVE_SHAPES:
        if (tlvViewport* viewport = ViewportAt(m_dragState.m_viewportIndex)) {
            m_dragState.m_currentX = x;
            m_dragState.m_currentY = y;
            if (final)
                viewport->DropShapes(x, y, 1);
            else
                viewport->DragShapes(x, y);
        }
        return true;
    default:
        return false;
    }
}

// Zooms the viewport under the pointer and, when linked, the others by the same delta. The index
// test in the loop keeps the first one from zooming twice.
bool tlvCanvas2D::OnMouseWheel(int, short delta, int x, int y)
{
    ToCanvas(x, y);
    const int index = HitTestViewport(x, y);
    tlvViewport* viewport = ViewportAt(index);
    if (viewport == nullptr)
        return false;
    viewport->ZoomWheel(delta);
    if (m_linked)
        for (std::size_t i = 0; i < m_viewports.Size(); ++i)
            if (static_cast<int>(i) != index)
                m_viewports.At(i)->ZoomWheel(delta);
    m_redraw = true;
    return true;
}

// Pans by the distance from the band start to the pointer, then moves the start there. Going from
// 100 to 110 to 125 thus pans by 10 and then by 15.
bool tlvCanvas2D::PanStep(int x, int y, bool final)
{
    if (m_panState.m_active == 0)
        return false;
    tlvViewport* panViewport = ViewportAt(m_panState.m_viewportIndex);
    bool moved = false;
    // The pressed viewport pans here only while the pointer is over it.
    if (panViewport != nullptr && HitTestViewport(x, y) == m_panState.m_viewportIndex) {
        panViewport->Pan(m_bandStartX, m_bandStartY, x, y);
        moved = true;
    }
    bool linkedMoved = false;
    if (m_linked) {
        for (std::size_t i = 0; i < m_viewports.Size(); ++i) {
            tlvViewport* viewport = m_viewports.At(i);
            // Skips the pressed viewport only if it has already panned. With the pointer outside
            // it, this loop moves it too, so linked viewports all move once per step.
            if (moved && viewport == panViewport)
                continue;
            viewport->Pan(m_bandStartX, m_bandStartY, x, y);
            linkedMoved = true;
        }
    }
    // The last stretch has been applied above, so the release only has to close the drag.
    if (final) {
        if (panViewport != nullptr) {
            panViewport->m_layerDirty = true;
            panViewport->m_dragging = false;
        }
        m_bandStartX = m_bandStartY = 0;
        m_panState.Reset();
        return true;
    }
    // The pan is incremental: whatever moved now starts from here, or the linked viewports
    // would take the whole distance again on every move.
    if (moved || linkedMoved) {
        m_bandStartX = x;
        m_bandStartY = y;
    }
    return moved || linkedMoved;
}

// The band end moves only while the pointer is inside the viewport where the band began; outside
// it, the last inside point stays.
tlvViewport* tlvCanvas2D::FollowBand(int x, int y)
{
    tlvViewport* viewport = ViewportAt(m_boxState.m_viewportIndex);
    if (viewport != nullptr && viewport->Contains(x, y)) {
        m_bandEndX = x;
        m_bandEndY = y;
    }
    return viewport;
}

// Moves only stretch the band; the release selects points in each plot object in the viewport's
// draw order, then clears the band.
void tlvCanvas2D::SelectStep(int x, int y, bool final)
{
    if (m_boxState.m_active == 0)
        return;
    tlvViewport* viewport = FollowBand(x, y);
    if (!final)
        return;
    if (viewport != nullptr) {
        for (const auto& entry : viewport->GetDrawOrder())
            viewport->GetPlotObject(entry.first)->SelectPointsInRect(m_bandStartX, m_bandStartY, m_bandEndX,
                m_bandEndY);
    }
    ResetBox();
}

// Like SelectStep, but the release sorts the corners, fits the box to the aspect lock and zooms to
// it.
void tlvCanvas2D::ZoomStep(int x, int y, bool final)
{
    if (m_boxState.m_active == 0)
        return;
    tlvViewport* viewport = FollowBand(x, y);
    if (!final)
        return;
    if (viewport != nullptr) {
        int x1 = std::min(m_bandStartX, m_bandEndX);
        int y1 = std::min(m_bandStartY, m_bandEndY);
        int x2 = std::max(m_bandStartX, m_bandEndX);
        int y2 = std::max(m_bandStartY, m_bandEndY);
        // Keeps the top left corner and recomputes one side. For a box from (100, 50) to (300,
        // 150) and factor 1.5, mode 0 sets x2 to 100 + 100 * 1.5 = 250; other modes set y2 to 50 +
        // 200 * 1.5 = 350.
        if (viewport->m_aspectLock) {
            if (viewport->m_aspectMode == 0)
                x2 = x1 + ToScreenPixel(std::abs(y2 - y1) * viewport->m_aspectFactor);
            else
                y2 = y1 + ToScreenPixel(std::abs(x2 - x1) * viewport->m_aspectFactor);
        }
        // A click without a drag gives an empty box and must not zoom, as it has no extent to
        // scale to.
        if (x1 != x2 && y1 != y2)
            viewport->ZoomToRect(x1, y1, x2, y2);
        viewport->m_layerDirty = true;
    }
    ResetBox();
}

// Sizes without area, as a minimised window may report, keep the old layout; they would also put a
// zero height into the ratio LayoutViewports computes.
void FitCanvasToWindow(int clientWidth, int clientHeight, tlvCanvas2D& canvas)
{
    if (clientWidth <= 0 || clientHeight <= 0)
        return;
    canvas.m_top = 0;
    canvas.m_left = 0;
    canvas.m_width = clientWidth;
    canvas.m_height = clientHeight;
    canvas.LayoutViewports();
}

// With redraw false only the cached picture is copied, which makes repaints of an unchanged canvas
// cheap. Changes to the canvas show only after a call with redraw true.
void PaintCanvasBuffered(tlvPaintCache& cache, tlvCanvasRenderer& renderer, tlvCanvas2D& canvas, bool redraw)
{
    // The paint offset shifts the origin left and up and enlarges the size by the same amount, so
    // the right and bottom edges stay put: left 0, width 800 and offset 5 give x0 = -5 and cx =
    // 805.
    const int x0 = canvas.m_left - canvas.m_paintOffsetX;
    const int y0 = canvas.m_top - canvas.m_paintOffsetY;
    const int cx = canvas.m_width + canvas.m_paintOffsetX;
    const int cy = canvas.m_height + canvas.m_paintOffsetY;
    // The order matters: the back buffer must exist before Draw, and be copied to the cache's
    // target before the cache goes to the window.
    if (redraw) {
        tlvPaintTarget* target = cache.Recreate(cx, cy);
        renderer.BeginBackBuffer(target, cx, cy, true);
        canvas.Draw(renderer);
        renderer.BlitBackBuffer();
        canvas.m_redraw = false;
    }
    cache.CopyToWindow(x0, y0, cx, cy);
}

} // namespace talven::canvas
