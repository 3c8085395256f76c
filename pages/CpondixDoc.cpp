/*
 * Sets up a plot window's shared state and sends a refresh to the routine for the page kind in
 * m_plotType. Report times and case selection go through the global model manager, so they depend
 * on which case is current. Fitting and repainting go through the attached viewer.
 */
#include "pages/CpondixDoc.h"

#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "pages/pdxVectorPairTable.h"
#include "pages/pdxWellProfileSettings.h"
#include "platform/Prompts.h"
#include "results/tlvResModelManager.h"

#include <tinyxml2.h>

CpondixDoc::CpondixDoc()
    : m_renderer(std::make_shared<talven::canvas::tlvCanvasRendererGDIPlus>()),
      m_wellProfile(std::make_shared<pondix::pdxWellProfileSettings>()),
      m_selectionXml(std::make_shared<tinyxml2::XMLDocument>()),
      m_curveStyles(std::make_shared<talven::utils::tlvIdPtrVector<std::string, boost::property_tree::ptree>>())
{
    // Also creates the plot definition and the vector pair table, which are null until this call.
    InitCompositeState();
}

CpondixDoc::~CpondixDoc() = default;

bool CpondixDoc::CanCloseFrame()
{
    return platform::MessageBox(QString::fromUtf8("正在关闭窗口，是否继续？"), QString(), platform::Buttons::OkCancel) ==
           platform::Answer::Ok;
}

void CpondixDoc::InitCompositeState()
{
    m_pagePlots = 0;
    m_groupMode = 0;
    m_pageCount = 0;
    // No page is current until one is chosen, hence -1. The selection and the curve styles are
    // left alone by this reset.
    m_curPage = -1;
    m_pageRows = 2;
    m_pageCols = 3;
    m_plotDefXml = std::make_shared<tinyxml2::XMLDocument>();
    m_vectorPairs = std::make_shared<pdxVectorPairTable>();
    m_vectorPairs->Build();
}

int CpondixDoc::RefreshPlot()
{
    switch (m_plotType) {
    case PT_GRIDMAP:
        RefreshGridMap();
        break;
    case PT_STREAMLINE:
        UpdateStreamlines();
        break;
    case PT_LORENZ:
        UpdateLorenzCurve();
        break;
    case PT_WELLPROFILE:
        BuildWellProfile(1);
        break;
    case PT_KQRESULT:
        RefreshKqResultMap();
        break;
    default:
        break;
    }
    // Set for every page kind, including those without a case above. The result stays 0 whatever
    // the page routine returned.
    m_canvas.m_redraw = true;
    return 0;
}

void CpondixDoc::LoadTimeSteps()
{
    LoadTimeSteps(g_resModelManager->GetCurrentModel());
}

void CpondixDoc::LoadTimeSteps(const tlvReservoirModel* model)
{
    m_timeSteps.clear();
    if (model)
        model->GetTimeTexts(m_timeSteps);
    // Without a model the list is empty and the step is still 0, so check the list before indexing
    // it.
    m_curTimeStep = 0;
}

void CpondixDoc::FitCanvasToView()
{
    if (!m_viewer)
        return;
    m_viewer->FitCanvas();
    m_viewer->Repaint();
}

void CpondixDoc::AppendRegionValues(const std::vector<int32_t>& values)
{
    m_cellValues.reserve(m_cellValues.size() + values.size());
    for (int32_t value : values)
        m_cellValues.push_back(static_cast<float>(value));
}

void CpondixDoc::AddSourceNames(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        m_sourceFilter.Add(name, std::make_unique<bool>(true));
}

bool CpondixDoc::ActivateCase(int caseId) const
{
    // Selecting is skipped only when the id matches and a model is really there. Otherwise
    // SelectModel changes the current case for all users of the manager, although this method is
    // const.
    if (g_resModelManager->GetCurrentId() == caseId && g_resModelManager->GetCurrentModel())
        return true;
    return g_resModelManager->SelectModel(caseId) == caseId;
}
