#pragma once

#include "canvas/tlvBackgroundStyle.h"
#include "canvas/tlvCanvasBase.h"
#include "canvas/tlvFontStyle.h"
#include "canvas/tlvMapLabels.h"
#include "canvas/tlvPlotAnotation.h"
#include "canvas/tlvPlotObject.h"
#include "canvas/tlvPlotSelectionInfo.h"
#include "util/tlvIdPtrVector.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace talven::canvas {

class tlvCanvasRenderer;

// One plotting area of a canvas: a pixel rectangle that owns plot objects and annotations,
// stacks their axes around itself, draws them in draw order inside a clip, lays out the legend
// entries of its line plots, and carries the zoom, pan and aspect settings of the mouse modes.
class tlvViewport : public tlvCanvasBase {
public:
    tlvViewport(std::int64_t id, int top, int left, int width, int height);
    ~tlvViewport() override;

    tlvViewport(const tlvViewport&) = delete;
    tlvViewport& operator=(const tlvViewport&) = delete;

    // The factory: a new object of plot kind 1-6 appended with the next id; null for a kind
    // outside 1-6 or whose class the build does not have.
    tlvPlotObject* CreatePlotObject(int kind);
    // Gives an object made elsewhere the next id and appends it as the factory does.
    tlvPlotObject* AdoptPlotObject(std::unique_ptr<tlvPlotObject> object);

    tlvPlotObject* GetPlotObject(int index) const;
    int GetPlotObjectCount() const { return static_cast<int>(m_plotObjects.Size()); }
    tlvPlotObject* FindPlotObjectByName(const std::string& name) const;
    tlvPlotObject* FindPlotObjectByKind(int kind) const;
    // The object whose id is id, or null (ids are the list keys).
    tlvPlotObject* FindPlotObjectWithId(int id) const;

    tlvPlotAnotation* AddAnnotation(const std::string& text, int id, int x, int y);
    tlvPlotAnotation* FindAnnotation(int id) const;

    void BringToFront(int id);
    void SortPlotObjects();
    void SetActivePlot(int index);
    void SetLegendColumns(int n);
    void SetCompactAxes(bool flag);
    void UpdateLayout();
    // Writes the object's screen box and stacks its axes outside those of the first n objects.
    void PlaceObject(tlvPlotObject& object, int n);

    void Draw(tlvCanvasRenderer& renderer);
    void DrawCursorReadout(tlvCanvasRenderer& renderer, int x, int y);

    // Gestures, in canvas pixels.
    void Pan(int startX, int startY, int x, int y);
    void ZoomToRect(int x1, int y1, int x2, int y2);
    void ZoomWheel(int delta);
    bool AddScreenPoint(int x, int y);
    bool HitTestShapes(int x, int y);
    bool DragShapes(int x, int y);
    bool DropShapes(int x, int y, int flags);

    // Bounds included.
    bool Contains(int x, int y) const
    {
        return m_left <= x && x <= m_left + m_width && m_top <= y && y <= m_top + m_height;
    }
    // Objects in draw order (list indices).
    const std::vector<std::pair<int, int>>& GetDrawOrder() const { return m_drawOrder; }

    bool m_aspectLock = false;
    int m_aspectMode = 0; // 0: in a zoom box the width follows the height
    double m_aspectFactor = 0.0;
    double m_zoomStepRatio = 0.05;
    bool m_layerDirty = true;
    bool m_dragging = false;
    bool m_autoLayout = true;
    int m_marginTop = 48;
    int m_marginLeft = 48;
    int m_marginBottom = 48;
    int m_marginRight = 48;
    int m_top = 0;
    int m_left = 0;
    int m_width = 0;
    int m_height = 0;
    int m_bottom = 0;
    int m_right = 0;
    int m_objectCounter = 0;
    int m_activePlot = -1;
    int m_legendColumns = 2;
    tlvFontStyle m_readoutFont;
    tlvBackgroundStyle m_background;
    std::array<bool, 2> m_panLock{false, false};  // [0] keeps x, [1] keeps y
    std::array<bool, 2> m_zoomLock{false, false}; // wheel and box zoom: [0] leaves x, [1] leaves y
    talven::utils::tlvIdPtrVector<int, tlvPlotObject> m_plotObjects;
    talven::utils::tlvIdPtrVector<int, tlvPlotAnotation> m_annotations;
    std::vector<std::pair<int, int>> m_drawOrder; // (list index, rank)
    int m_canvasRank = -1;
    double m_xUnitWeight = 1.0;
    double m_yUnitWeight = 1.0;
    bool m_layerCache = false;
    std::string m_coordinateFormat = "%.3f, %.3f";
    int m_panOffsetX = 0;
    int m_panOffsetY = 0;
    tlvPlotSelectionInfo m_selection;
    int m_hitKind = -1;
    bool m_compactAxes = false;
    // The labels the objects set on the map at the last draw, placed above all of them.
    tlvMapLabels m_mapLabels;

    // Places the legend entries of the visible lines from the top left of the plot box, in as
    // many of the legend columns as their widest name fits; the draw does it again each time.
    void LayoutLegends(tlvCanvasRenderer& renderer);

private:
    void DrawContent(tlvCanvasRenderer& renderer);
    void LinkObjects();

    // The renderer holding this viewport's layer, so the layer goes with the viewport; the
    // lifetime tells whether that renderer still exists.
    tlvCanvasRenderer* m_layerRenderer = nullptr;
    std::weak_ptr<const void> m_layerRendererLifetime;
};

} // namespace talven::canvas
