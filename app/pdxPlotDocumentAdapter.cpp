/*
 * Lets the main frame read a live plot document through the narrow pdxIPlotDocument interface.
 * Each call goes straight to the CpondixDoc behind m_document and nothing is cached, so the frame
 * sees a change in the document at its next call. The adapter keeps a reference without owning it,
 * so the document must outlive it.
 */
#include "app/pdxPlotDocumentAdapter.h"

#include "canvas/tlvViewport.h"
#include "pages/CpondixDoc.h"

int pdxPlotDocumentAdapter::GetPlotType() const
{
    return m_document.m_plotType;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// Field that lacks a case here.
int pdxPlotDocumentAdapter::GetField(Field field) const
{
    const CpondixDoc& d = m_document;
    switch (field) {
    case Field::ViewDirection: return d.m_viewDirection;
    case Field::Layer: return d.m_layer;
    case Field::Nx: return d.m_nx;
    case Field::Ny: return d.m_ny;
    case Field::Nz: return d.m_nz;
    case Field::CurTimeStep: return d.m_curTimeStep;
    case Field::ShowGridLines: return d.m_showGridLines;
    case Field::FillCells: return d.m_fillCells;
    case Field::ShowWells: return d.m_showWells;
    case Field::ShowStreamlines: return d.m_showStreamlines;
    case Field::ShowConnections: return d.m_showConnections;
    case Field::LorenzMode: return d.m_lorenzMode;
    case Field::GroupMode: return d.m_groupMode;
    case Field::LockZoomH: return d.m_lockZoomH;
    case Field::LockZoomV: return d.m_lockZoomV;
    case Field::ZoomMode: return d.m_zoomMode;
    case Field::ShowPointInfo: return d.m_showPointInfo;
    case Field::ShowKqPoints: return d.m_showKqPoints;
    case Field::ShowSimGrid: return d.m_showSimGrid;
    case Field::ShowVoronoiGrid: return d.m_showVoronoiGrid;
    case Field::ShowGridValues: return d.m_showGridValues;
    case Field::ShowConnValues: return d.m_showConnValues;
    }
    return 0;
}

std::vector<std::string> pdxPlotDocumentAdapter::GetTimeSteps() const
{
    return m_document.m_timeSteps;
}

double pdxPlotDocumentAdapter::GetVerticalScale() const
{
    // A canvas may have no viewport, so the pointer is tested before the read.
    const talven::canvas::tlvViewport* viewport = m_document.m_canvas.GetViewport(0);
    return viewport ? viewport->m_yUnitWeight : 1.0;
}

bool pdxPlotDocumentAdapter::CanCloseFrame()
{
    return m_document.CanCloseFrame();
}

std::string pdxPlotDocumentAdapter::GetTitle() const
{
    return m_document.GetTitle();
}
