#pragma once

#include "canvas/tlvCanvas2D.h"
#include "geometry/voronoiRecords.h"
#include "pages/PlotType.h"
#include "pages/pdxCellCorners.h"
#include "pages/pdxCurveSource.h"
#include "results/tlvStreamLineTrace.h"
#include "util/tlvIdPtrVector.h"
#include "util/tlvIdVector.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace talven::canvas {
class tlvCanvasRendererGDIPlus;
class tlvPlotShapeContainer;
class tlvPointStyle;
struct tlvPointPair;
} // namespace talven::canvas
class CWorkSpaceBar;
class tlvReduGeoGrid;
namespace pondix {
class pdxWellProfileSettings;
}
class tlvReservoirModel;
namespace talven::utils {
class tlvTreeItemData;
}
namespace talven::canvas {
class tlvViewport;
}
namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2
class pdxVectorPairTable;

// The document of a plot window: the page's canvas and renderer, the kind of page it shows and
// the state its builders, its refresh and the page commands share. Documents are never read
// from or written to files.
class CpondixDoc {
public:
    CpondixDoc();
    virtual ~CpondixDoc();
    CpondixDoc(const CpondixDoc&) = delete;
    CpondixDoc& operator=(const CpondixDoc&) = delete;

    // Asks "正在关闭窗口，是否继续？" with OK and Cancel; false keeps the window.
    bool CanCloseFrame();
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // Redraws the page after the layer, the time step, the view direction or a display flag
    // changed; always 0.
    int RefreshPlot();
    // The report times of the current case, or of the given one; the first becomes the shown step.
    void LoadTimeSteps();
    void LoadTimeSteps(const tlvReservoirModel* model);
    void InitCompositeState();
    // Sizes the canvas to the client area of the view showing this document and repaints it.
    void FitCanvasToView();
    void AppendRegionValues(const std::vector<int32_t>& values);
    void AddSourceNames(const std::vector<std::string>& names);

    // Grid-map page: 0, or -1 when no loaded case has the id.
    int BuildGridMap(int caseId, const std::string& propertyName, int propertyKind);
    // 0, or -1 when the first viewport holds no grid object.
    int RefreshGridMap();
    // The property's values in the given case (null: none), with their cell index.
    void LoadCellValues(const tlvReservoirModel* model, const std::string& propertyName, int propertyKind);
    void BuildCellPolygons(std::vector<talven::geometry::st_voronoi_cell>& cells) const;
    void AddWellTracks(talven::canvas::tlvPlotShapeContainer* container, std::vector<std::string> wellNames);

    // Streamline-map page: 0, or -1 for an empty property, a case id no loaded case has, or a
    // case without streamline steps (the last one says so).
    int BuildStreamlineMap(int caseId, const std::string& propertyName);
    // Streamlines and connections of the shown step; 0, or -1 when the first viewport holds no
    // streamline object.
    int UpdateStreamlines();
    void GetStreamlineTraces(const std::string& property, std::vector<tlvStreamLineTrace>& traces) const;
    // The distinct end names in order of first appearance, each at the point where it was met
    // (first point for a start, last for an end) with flag 0 for a start and 1 for an end.
    static void CollectConnections(const std::vector<tlvStreamLineTrace>& traces, std::vector<double>& xs,
                                   std::vector<double>& ys, std::vector<std::string>& names, std::vector<int>& flags);
    // One connection per distinct (start, end) pair of names that the source filter lets
    // through, valued by its first valid streamline; indices into names.
    void FilterConnectionsBySource(const std::vector<tlvStreamLineTrace>& traces, const std::vector<std::string>& names,
                                   std::vector<talven::canvas::tlvPointPair>& connections) const;
    // Line-plot page of summary items: mode 0 a new viewport per item, 1 one new viewport for
    // all, 2 viewport 0, 3 the picked viewport. -1 for an empty list, else 0.
    int BuildLinePlot(const std::vector<talven::utils::tlvTreeItemData>& items, int mode);
    // Steps every well curve to the next (+1) or previous (-1) well; -1 without wells.
    int SwitchWell(int direction);

    // Well profile page from m_wellProfile at the shown report time: one column per parameter,
    // one line per case. fit 1 refits every line and aligns each column's ranges; 0 keeps them.
    void BuildWellProfile(int fit);
    // Composite page: the plot definition from the selection by the grouping mode (0, or -1
    // no root, -2 no SOURCE, -3 no OBJECT, -4 no PARAM, -1 nothing to group), the cells of the
    // current page (-1 without a definition), the page count, and the styles of a viewport's
    // curves kept by curve name.
    int BuildCompositeDefinition();
    int BuildCompositePage();
    int ComputePageCount(int plotsPerPage);
    int StoreCurveStyles(int viewportIndex);

    // Feature-model pages (plot kind PT_KQRESULT): the analysis page "模型分析" with its layers
    // "gp" (completion cells, labelled), "tr" (feature points and neighbour links), "vn"
    // (Voronoi outlines) and "sg" (top-layer cells by their Voronoi cell); the feature-model
    // page of one reduced-grid property with its point layer, "cnm" and "kqg". The setters
    // change one named layer of the first viewport and do nothing when it is missing or of
    // another class.
    void BuildKqAnalysisPage(const std::vector<double>& xs, const std::vector<double>& ys,
                             const std::vector<std::string>& labels);
    void BuildKqModelMap(const std::string& pointLayer, const std::string& caption, const std::vector<double>& xs,
                         const std::vector<double>& ys, const std::vector<talven::canvas::tlvPointPair>& links);
    void SetKqPoints(const std::string& name, const std::vector<double>& xs, const std::vector<double>& ys,
                     const std::vector<std::string>& labels, const std::vector<talven::canvas::tlvPointStyle>& styles,
                     const std::vector<talven::canvas::tlvPointPair>& links);
    void SetGridCells(const std::string& name, const std::string& title,
                      std::vector<talven::geometry::st_voronoi_cell> cells);
    void SetConnectionLines(const std::string& name, const std::string& title, const std::vector<double>& xs,
                            const std::vector<double>& ys, const std::vector<talven::canvas::tlvPointPair>& links);
    void ShowLineEx(const std::string& name, bool flag);
    void ShowPointLabels(const std::string& name, bool flag);
    void ShowLinePoints(const std::string& name, bool flag);
    void ShowGridValues(const std::string& name, bool flag);
    void ShowConnectionValues(const std::string& name, bool flag);
    void ShowPlotObject(const std::string& name, bool flag);
    // The result page of a case run on an exported feature model: "_hp" the outline of its
    // feature cells (m_kqCells), "welltrack" its wells, "connmodel" the connection quantity
    // m_connProperty of the shown layer from m_caseKqGrid and the restart results, "kqpresult"
    // the kriged m_pointProperty. Class 0 names a connection quantity, 1 a static property, 2 a
    // restart one.
    void BuildKqResultMap(int caseId, const std::string& name, int propertyClass);
    // After a change of layer or report time.
    void RefreshKqResultMap();
    void SetKqHullPoints(const std::string& name);
    void FillConnectionValues(const std::string& name);
    // The number of samples of the shown layer; the surface is kriged only above 20.
    int FillKrigingMap(const std::string& name);

    // Lorenz page of a case: 0, or -1 when no loaded case has the id.
    int BuildLorenzPlot(int caseId);
    // The line shows the curve of the shown step or, in coefficient mode, the coefficient over
    // time; always 0.
    int UpdateLorenzCurve();
    // LORZPHI (x) and LORZF (y) at the shown step; empty where either is missing.
    void GetLorenzCurve(std::vector<double>& xs, std::vector<double>& ys) const;
    // The times in days at which LORZCOEF has arrays, each with its first value (0 for none).
    void GetLorenzCoefficients(std::vector<double>& times, std::vector<double>& values) const;
    // Dispersity page: one line of the given points; the caller sets the plot kind.
    void PlotDispersityCurve(const std::string& yTitle, const std::vector<double>& xs, const std::vector<double>& ys,
                             const std::string& xTitle);

    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }

    // The view that shows this document, for FitCanvasToView; set by the view, not owned.
    class Viewer {
    public:
        virtual ~Viewer() = default;
        virtual void FitCanvas() = 0;
        virtual void Repaint() = 0;
    };
    void SetViewer(Viewer* viewer) { m_viewer = viewer; }

    unsigned char m_redraw = 1;
    CWorkSpaceBar* m_treePane = nullptr;
    talven::canvas::tlvCanvas2D m_canvas;
    std::shared_ptr<talven::canvas::tlvCanvasRendererGDIPlus> m_renderer;
    int m_plotType = PT_NONE;
    // The corners of the case's cells, shared with the case, not copied.
    pdxCellCorners m_cellCorners;
    std::vector<float> m_cellValues;
    std::vector<int> m_cellValueIndex;
    float m_valueMax = 0.0f;
    float m_valueMin = 0.0f;
    // 1 once the colour legend dialog set a range other than the automatic one: steps and layers
    // keep it. Until then the colours of a grid or streamline map span the values it shows.
    unsigned char m_userColorRange = 0;
    double m_streamMax = 0.0;
    double m_streamMin = 0.0;
    std::string m_propertyName;
    int m_propertyKind = 0; // 0 static grid property, 1 region property, 2 restart property
    int m_modelId = 0;
    int m_layer = 1;        // 1-based slice along the view direction
    int m_sliceI = 1;
    int m_sliceJ = 1;
    int m_sliceK = 1;
    int m_nx = 0;
    int m_ny = 0;
    int m_nz = 0;
    int m_lorenzMode = 0;
    unsigned char m_showGridLines = 1;
    unsigned char m_fillCells = 1;
    unsigned char m_showConnections = 0;
    unsigned char m_showStreamlines = 1;
    unsigned char m_showWells = 1;
    unsigned char m_zoomMode = 0;
    std::vector<std::string> m_timeSteps;
    int m_curTimeStep = 0;
    std::string m_streamProperty;
    int m_connType = 2;
    unsigned char m_connLabelVisible = 0;
    int m_connMaxSize = 8;
    int m_connMinSize = 1;
    unsigned char m_connHideInvalid = 1;
    talven::utils::tlvIdPtrVector<std::string, bool> m_sourceFilter;
    unsigned char m_useSourceFilter = 1;
    int m_pickedViewport = -1;
    int m_groupMode = 0;
    int m_pageCount = 0;
    int m_curPage = -1;
    int m_plotCount = 0;
    int m_plotsPerPage = 0;
    int m_pagePlots = 0;
    int m_pageRows = 2;
    int m_pageCols = 3;
    // What the last composite page could not draw, one line per case and object naming the
    // missing vectors and their quantities, for the output pane.
    std::vector<std::string> m_missingCurves;
    std::vector<talven::utils::tlvIdVector<int, pdxCurveSource>> m_curveLists;
    std::string m_curWell;
    talven::utils::tlvIdVector<std::string, std::string> m_wellNames;
    int m_plotColumns = 2;
    std::shared_ptr<pondix::pdxWellProfileSettings> m_wellProfile;
    // The well the profile's lines show and, per case id, the report time of their data: a case
    // without the shown step keeps the lines of an earlier one, and its legend says which.
    std::string m_profileWell;
    std::map<int, std::string> m_profileTimes;
    int m_alongHole = 0;
    unsigned char m_lockZoomH = 0;
    unsigned char m_lockZoomV = 0;
    unsigned char m_useKqCells = 0;
    std::vector<talven::geometry::st_voronoi_cell> m_kqCells;
    // The connections and their tables of the case's feature model, for the result page.
    std::shared_ptr<const tlvReduGeoGrid> m_caseKqGrid;
    // The caption of a property or connection quantity (the frame's caption table).
    std::function<std::string(const std::string&)> m_kqCaption;
    int m_viewDirection = 0; // 0 top (slices along K), 1 front (slices along J)
    int m_kqLayer = 0;
    std::string m_pointProperty;
    std::string m_connProperty;
    int m_resultPropertyKind = 0;
    unsigned char m_showKqPoints = 1;
    unsigned char m_showPointInfo = 0;
    unsigned char m_showGridValues = 0;
    unsigned char m_showConnValues = 1;
    unsigned char m_showSimGrid = 1;
    unsigned char m_showVoronoiGrid = 1;
    std::shared_ptr<tinyxml2::XMLDocument> m_selectionXml;
    std::shared_ptr<tinyxml2::XMLDocument> m_plotDefXml;
    std::shared_ptr<pdxVectorPairTable> m_vectorPairs;
    std::shared_ptr<talven::utils::tlvIdPtrVector<std::string, boost::property_tree::ptree>> m_curveStyles;

private:
    // Makes the case current unless it is already; false when no loaded case has the id.
    bool ActivateCase(int caseId) const;
    void SetGridViewportScales() const;
    void ReplaceGridCells(std::vector<talven::geometry::st_voronoi_cell> cells);
    talven::canvas::tlvViewport* AddLinePlotViewport();
    void LayoutLinePlot();
    // Draws one PLOTGROUP into a new viewport; each curve it cannot draw adds (case|object,
    // vector and quantity) to missing.
    void BuildCompositeCell(const tinyxml2::XMLElement& group, int tickCount,
                            std::vector<std::pair<std::string, std::string>>& missing);
    // m_missingCurves from the (case|object, vector) pairs of missing curves.
    void NoteMissingCurves(const std::vector<std::pair<std::string, std::string>>& missing);

    bool m_modified = false;
    std::string m_title;
    Viewer* m_viewer = nullptr;
};
