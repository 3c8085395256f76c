#pragma once

#include "canvas/tlvCanvas2D.h"
#include "canvas/tlvPlotLineEx.h"
#include "canvas/tlvPlotObject.h"
#include "canvas/tlvViewport.h"

#include <initializer_list>
#include <string>
#include <utility>

// The layer plumbing the feature-model pages share: their one viewport, their named layers and
// the master layer whose ranges the others follow.
namespace featurepage {

// The named layer of viewport 0, null when it is missing or of another class.
template <typename T>
T* Layer(talven::canvas::tlvCanvas2D& canvas, const std::string& name)
{
    talven::canvas::tlvViewport* viewport = canvas.GetViewport(0);
    return viewport ? dynamic_cast<T*>(viewport->FindPlotObjectByName(name)) : nullptr;
}

// Bands of the page left free for the colour bars, as a grid map leaves one below its map:
// below the model for a horizontal bar and its labels, right of it for a vertical bar with its
// labels and title. No bar then covers a cell, a well or a label of the model.
constexpr int kLegendBandBelow = 56;
constexpr int kLegendBandBeside = 110;

// One viewport with a fixed aspect, as every feature-model page has.
inline talven::canvas::tlvViewport* MakeFeatureViewport(talven::canvas::tlvCanvas2D& canvas)
{
    canvas.m_scrollX = canvas.m_scrollY = 0;
    canvas.m_paintOffsetX = canvas.m_paintOffsetY = 0;
    canvas.m_background.m_border.m_visible = false;
    canvas.RemoveAllViewports();
    talven::canvas::tlvViewport* viewport = canvas.AddViewport(0, 0, 100, 100);
    viewport->m_aspectLock = true;
    viewport->m_xUnitWeight = 1.0;
    viewport->m_yUnitWeight = 1.0;
    viewport->SetCompactAxes(true);
    return viewport;
}

// Once the layers are there: their axes print inside the box, as a grid map's do, and the
// bands for the colour bars are left free around it.
inline void FinishFeatureViewport(talven::canvas::tlvViewport& viewport)
{
    viewport.SetCompactAxes(true);
    viewport.m_marginBottom = kLegendBandBelow;
    viewport.m_marginRight = kLegendBandBeside;
}

// A horizontal colour bar in the band below the model.
inline void PutLegendBelow(talven::canvas::tlvPlotLineEx& layer)
{
    layer.m_legendLayout = 2;
    layer.m_colorTable.m_legendPosition = 0;
}

// A vertical colour bar in the band right of the model.
inline void PutLegendBeside(talven::canvas::tlvPlotLineEx& layer)
{
    layer.m_legendLayout = 1;
    layer.m_colorTable.m_legendPosition = talven::canvas::tlvColorTable::kLegendBesideBox;
}

template <typename T>
T* CreateLayer(talven::canvas::tlvViewport& viewport, int kind, const std::string& name)
{
    auto* layer = static_cast<T*>(viewport.CreatePlotObject(kind));
    layer->m_name = name;
    return layer;
}

// Each new layer re-ranks the others, so the draw orders are set once all layers are there.
inline void SetDrawOrders(talven::canvas::tlvViewport& viewport,
                          std::initializer_list<std::pair<talven::canvas::tlvPlotObject*, int>> orders)
{
    for (const auto& [layer, order] : orders)
        layer->m_drawOrder = order;
    viewport.SortPlotObjects();
}

inline void FollowMaster(talven::canvas::tlvPlotObject& layer, const talven::canvas::tlvPlotObject& master)
{
    layer.LinkToMaster(master);
    layer.ShowAxes(false);
}

} // namespace featurepage
