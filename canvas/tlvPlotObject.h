#pragma once

#include "canvas/tlvCanvasBase.h"
#include "canvas/tlvLineStyle.h"
#include "canvas/tlvTransform2D.h"
#include "util/tlvIdPtrVector.h"

#include <cstdint>
#include <memory>
#include <string>

namespace talven::canvas {

class tlvCanvasRenderer;
class tlvPlotAxis2D;
class tlvMapLabels;
class tlvPlotLegend;
class tlvShapePolygon;
class tlvViewport;

// Polygons in world coordinates that clip a plot object's content or outline it.
using tlvPlotRegion = talven::utils::tlvIdPtrVector<int, tlvShapePolygon>;

// Root of everything a viewport draws in its plot area. Owns its two axes, its world-to-screen
// transform and an optional clip region; the viewport draws, fits, zooms and selects through
// the virtual operations without knowing the concrete kind.
class tlvPlotObject : public tlvCanvasBase {
public:
    // Plot kinds; the viewport's factory builds one class per kind.
    enum PlotKind {
        KIND_LINE = 1,
        KIND_LINE_EX = 2,
        KIND_GRID = 3,
        KIND_SCATTER = 4,
        KIND_STREAMLINE = 5,
        KIND_SHAPES = 6
    };
    // Link modes: which ranges a linked object takes from its master.
    enum LinkMode { LINK_X = 0, LINK_Y = 1, LINK_BOTH = 2 };
    // Master id after a link was refused because the master is linked itself.
    static constexpr int kRefusedMasterId = -999;

    explicit tlvPlotObject(std::int64_t id);
    ~tlvPlotObject() override;

    virtual void Draw(tlvCanvasRenderer& renderer);
    // Screen rectangle as given (not normalised); number of points or shapes affected.
    virtual int SelectPointsInRect(int x1, int y1, int x2, int y2);
    // Hit kind (3 a grid cell, 4 a colour-bar legend box), -1 for none.
    virtual int HitTest(int x, int y);
    virtual bool AddScreenPoint(int x, int y);
    virtual void ClearSelection();
    virtual void FitToData();
    virtual void CopyRanges(const tlvPlotObject& other);
    virtual void UpdateTransform();
    virtual void DrawLegend(tlvCanvasRenderer& renderer);
    // Colours the tick-label and title texts of both axes.
    virtual void SetColor(std::uint32_t colour);
    // The legend entry the viewport lays out in its legend grid; the line family returns its own.
    virtual tlvPlotLegend* GetLegend();

    // The viewport's map labels while the viewport draws its objects, else null: the object
    // then draws its texts itself.
    tlvMapLabels* GatheringMapLabels() const;

    // Shows (or hides) the x axis at top and bottom and the y axis at left and right.
    void ShowAxes(bool flag);

    // Takes master's ranges now and at every draw, unless master is linked itself: then the
    // link is cleared and the master id becomes kRefusedMasterId.
    void LinkToMaster(const tlvPlotObject& master);
    bool HasMaster() const { return m_linkedObjectId >= 0; }

    // Region drawing: call with after = false at the start of Draw, with true at its end.
    void DrawRegion(tlvCanvasRenderer& renderer, bool after);
    // Keeps the viewport's aspect factor when its aspect lock is on.
    void AdjustAspect();
    // The common end of FitToData: pads each range by |max - min| x padding ratio, stores the
    // ranges in the axes, adjusts the aspect and updates the transform.
    void ApplyDataRanges(double xMin, double xMax, double yMin, double yMax);
    // Opens a collapsed range before padding: 0 becomes -0.01 .. 0.01, any other v becomes
    // v - 0.1|v| .. v + 0.1|v|. An open range is left as it is.
    static void OpenCollapsedRange(double& low, double& high);
    // Stores ranges without padding.
    void SetRanges(double xMin, double xMax, double yMin, double yMax);

    // Pixel positions (truncated toward zero) and their inverse through the transform.
    int ToScreenX(double x) const { return ToScreenPixel(m_transform.WorldToScreenX(x)); }
    int ToScreenY(double y) const { return ToScreenPixel(m_transform.WorldToScreenY(y)); }
    double ToWorldX(double screenX) const { return m_transform.ScreenToWorldX(screenX); }
    double ToWorldY(double screenY) const { return m_transform.ScreenToWorldY(screenY); }

    int GetPlotKind() const { return m_plotKind; }
    tlvPlotAxis2D& XAxis() const { return *m_xAxis; }
    tlvPlotAxis2D& YAxis() const { return *m_yAxis; }
    tlvViewport* GetViewport() const { return m_viewport; }

    bool m_showColorLegend = false;
    bool m_shapeEditing = false;
    std::shared_ptr<tlvPlotRegion> m_region;
    bool m_drawRegionOutline = false;
    bool m_clipToRegion = false;
    tlvLineStyle m_regionOutlineStyle;
    int m_layoutIndex = -1;
    tlvViewport* m_viewport = nullptr; // owner, not owned
    std::shared_ptr<tlvPlotAxis2D> m_xAxis;
    std::shared_ptr<tlvPlotAxis2D> m_yAxis;
    int m_plotKind = 0;
    int m_drawOrder = 0;
    std::string m_name;
    std::string m_title;
    double m_paddingRatio = 0.05;
    int m_linkedObjectId = -1;
    int m_linkMode = LINK_BOTH;
    tlvTransform2D m_transform;
    bool m_visible = true;

private:
    // The ranges the last aspect adjustment started from and the ranges it left. While the axes
    // still hold what it left, the next adjustment (after the box changed shape) starts from the
    // same ranges again, so repeated layouts do not keep widening them.
    struct AspectMemory {
        bool valid = false;
        double from[4] = {};
        double to[4] = {};
    } m_aspectMemory;
};

} // namespace talven::canvas
