/*
 * Looks a document field up by its enumerator in plain member values, and asks the user before a
 * window closes. Neither function changes the object, so whoever fills the members decides what
 * the frame reads.
 */
#include "app/pdxPlotDocumentState.h"

#include "platform/Prompts.h"

int pdxPlotDocumentState::GetField(Field field) const
{
    switch (field) {
    case Field::ViewDirection: return m_viewDirection;
    case Field::Layer: return m_layer;
    case Field::Nx: return m_nx;
    case Field::Ny: return m_ny;
    case Field::Nz: return m_nz;
    case Field::CurTimeStep: return m_curTimeStep;
    case Field::ShowGridLines: return m_showGridLines;
    case Field::FillCells: return m_fillCells;
    case Field::ShowWells: return m_showWells;
    case Field::ShowStreamlines: return m_showStreamlines;
    case Field::ShowConnections: return m_showConnections;
    case Field::LorenzMode: return m_lorenzMode;
    case Field::GroupMode: return m_groupMode;
    case Field::LockZoomH: return m_lockZoomH;
    case Field::LockZoomV: return m_lockZoomV;
    case Field::ZoomMode: return m_zoomMode;
    case Field::ShowPointInfo: return m_showPointInfo;
    case Field::ShowKqPoints: return m_showKqPoints;
    case Field::ShowSimGrid: return m_showSimGrid;
    case Field::ShowVoronoiGrid: return m_showVoronoiGrid;
    case Field::ShowGridValues: return m_showGridValues;
    case Field::ShowConnValues: return m_showConnValues;
    }
    // Reached only with a value outside the enumeration, since each enumerator returns above.
    return 0;
}

bool pdxPlotDocumentState::CanCloseFrame()
{
    // Only Ok gives true. Cancel, or any other answer the box returns, keeps the window open.
    return platform::MessageBox(QString::fromUtf8("正在关闭窗口，是否继续？"), QString(), platform::Buttons::OkCancel) ==
           platform::Answer::Ok;
}
