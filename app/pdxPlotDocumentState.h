#pragma once

#include "app/pdxIPlotDocument.h"

// A document that holds the fields the frame reads and nothing else. It is the document of a
// window made by "New" before any page is built into it, and the stand-in that tests fill in.
// Its fields start as a new plot document's do.
class pdxPlotDocumentState : public pdxIPlotDocument {
public:
    int m_plotType = PT_NONE;
    int m_viewDirection = 0;
    int m_layer = 1;
    int m_nx = 0;
    int m_ny = 0;
    int m_nz = 0;
    int m_curTimeStep = 0;
    int m_showGridLines = 1;
    int m_fillCells = 1;
    int m_showWells = 1;
    int m_showStreamlines = 1;
    int m_showConnections = 0;
    int m_lorenzMode = 0;
    int m_groupMode = 0;
    int m_lockZoomH = 0;
    int m_lockZoomV = 0;
    int m_zoomMode = 0;
    int m_showPointInfo = 0;
    int m_showKqPoints = 1;
    int m_showSimGrid = 1;
    int m_showVoronoiGrid = 1;
    int m_showGridValues = 0;
    int m_showConnValues = 1;
    std::vector<std::string> m_timeSteps;
    double m_verticalScale = 1.0;
    std::string m_title;

    int GetPlotType() const override { return m_plotType; }
    int GetField(Field field) const override;
    std::vector<std::string> GetTimeSteps() const override { return m_timeSteps; }
    double GetVerticalScale() const override { return m_verticalScale; }
    // Asks "正在关闭窗口，是否继续？" with OK and Cancel.
    bool CanCloseFrame() override;
    std::string GetTitle() const override { return m_title; }
};
