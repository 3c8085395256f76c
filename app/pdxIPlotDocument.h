#pragma once

#include "pages/PlotType.h"

#include <string>
#include <vector>

// What the main frame reads of the document of a plot window: the plot kind for the ribbon's
// context categories, the flags behind the check marks of the page commands, and what the
// layer, time-step and Y-scale combo boxes list. The plot document implements it; the frame
// knows no more of it than this.
class pdxIPlotDocument {
public:
    // The document fields the frame reads, by their document names.
    enum class Field {
        ViewDirection,   // m_viewDirection
        Layer,           // m_layer, 1-based
        Nx,              // m_nx
        Ny,              // m_ny
        Nz,              // m_nz
        CurTimeStep,     // m_curTimeStep
        ShowGridLines,   // m_showGridLines
        FillCells,       // m_fillCells
        ShowWells,       // m_showWells
        ShowStreamlines, // m_showStreamlines
        ShowConnections, // m_showConnections
        LorenzMode,      // m_lorenzMode
        GroupMode,       // m_groupMode
        LockZoomH,       // m_lockZoomH
        LockZoomV,       // m_lockZoomV
        ZoomMode,        // m_zoomMode
        ShowPointInfo,   // m_showPointInfo
        ShowKqPoints,    // m_showKqPoints
        ShowSimGrid,     // m_showSimGrid
        ShowVoronoiGrid, // m_showVoronoiGrid
        ShowGridValues,  // m_showGridValues
        ShowConnValues,  // m_showConnValues
    };

    virtual ~pdxIPlotDocument() = default;

    virtual int GetPlotType() const = 0;
    virtual int GetField(Field field) const = 0;
    // m_timeSteps: the report-time texts of the page's case.
    virtual std::vector<std::string> GetTimeSteps() const = 0;
    // The vertical scale of the canvas's first viewport; 1 without a viewport.
    virtual double GetVerticalScale() const = 0;
    // Asked before the window closes; false keeps it open.
    virtual bool CanCloseFrame() = 0;
    virtual std::string GetTitle() const = 0;
};
