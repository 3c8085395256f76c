// The settings dialogs of map pages: the colour legends of grid and streamline maps, the
// connection settings and the source filter of streamline pages.

#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvPlotStreamLine.h"
#include "dialogs/uiColorLegend.h"
#include "dialogs/uiDlgConnmapSettings.h"
#include "dialogs/uiDlgSourceFilter.h"
#include "kit/CommandRegistry.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "platform/ModalRunner.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cmath>

using talven::canvas::tlvColorTable;
using talven::canvas::tlvPlotLineEx;

namespace {

// Runs the settings dialogs of map pages: each command copies the current values into a property
// tree, opens a modal dialog on it and writes the values back only when the dialog is accepted.
// The grid and streamline legends share EditColorLegend and then use IsAutomaticRange to decide
// whether the range counts as the user's. The connection and source-filter commands both need a
// part found by ConnectionTarget. Settings are held by the page's document, by the plot object in
// its first viewport, or by both, so an accepted change has to reach each holder before the
// repaint.
constexpr int kGridKind = 3;
constexpr int kStreamLineKind = 5;

// The document and its canvas carry separate redraw flags, and both are set before the view is
// asked to update. Without an active view the flags are still set.
void Repaint(CpondixDoc& document)
{
    document.m_redraw = 1;
    document.m_canvas.m_redraw = true;
    if (CpondixView* view = GetActivePlotView())
        view->update();
}

// The plot object of a kind in the first viewport, as the class the caller needs.
template <typename T>
T* FirstViewportObject(const CpondixDoc& document, int kind)
{
    // A missing viewport, a missing object and an object of another class all come back as null,
    // so callers have a single test to make.
    talven::canvas::tlvViewport* viewport = document.m_canvas.GetViewport(0);
    return viewport ? dynamic_cast<T*>(viewport->FindPlotObjectByKind(kind)) : nullptr;
}

// The connection part the connection settings edit: "WELLCONN" on a streamline page,
// "connmodel" on a feature-model page.
tlvPlotLineEx* ConnectionTarget(const CpondixDoc& document)
{
    // Any other page type leaves the name null and so has no target. The connection and filter
    // commands rely on this to do nothing on such pages.
    const char* name = document.m_plotType == PT_STREAMLINE ? "WELLCONN"
                       : document.m_plotType == PT_KQRESULT ? "connmodel"
                                                            : nullptr;
    talven::canvas::tlvViewport* viewport = document.m_canvas.GetViewport(0);
    if (!name || !viewport)
        return nullptr;
    return dynamic_cast<tlvPlotLineEx*>(viewport->FindPlotObjectByName(name));
}

// A range the dialog left at the automatic values (up to the six decimals it shows) is not the
// user's: the map goes on following its data.
bool IsAutomaticRange(const tlvColorTable& table, double autoMax, double autoMin)
{
    // The tolerance grows with the automatic value but never falls below 1e-6: against 2000000 a
    // difference of 2 still counts as equal, against 0.25 only one of 0.000001.
    const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)); };
    // Both ends have to match. Moving just one of them makes the whole range the user's.
    return same(table.m_maxValue, autoMax) && same(table.m_minValue, autoMin);
}

} // namespace

// Edits the table in place and returns 0, or returns -1 on Cancel with the table unchanged.
// Repainting is left to the caller. The automatic values are passed maximum first.
int CMainFrame::EditColorLegend(tlvColorTable& table, double autoMax, double autoMin)
{
    boost::property_tree::ptree tree;
    // Reading a ptree value without a default throws when the key is missing, so every key read
    // back after the dialog is put here first.
    tree.put("legend.maxvalue", table.m_maxValue);
    tree.put("legend.minvalue", table.m_minValue);
    tree.put("legend.automaxvalue", autoMax);
    tree.put("legend.autominvalue", autoMin);
    tree.put("legend.interval", table.m_labelCount);
    // Colours travel as packed integers and are unpacked by SetPacked after the dialog.
    tree.put("legend.maxvaluecolor", table.m_maxColor.GetPacked());
    tree.put("legend.minvaluecolor", table.m_minColor.GetPacked());
    tree.put("legend.colornodecount", static_cast<int>(table.GetNodeCount()));
    tree.put("legend.position", table.m_legendPosition);

    uiColorLegend dialog(this);
    // The dialog works on the local tree through a pointer. The tree is declared before the dialog
    // and therefore outlives it.
    dialog.m_settings = &tree;
    dialog.OnInitDialog();
    if (platform::RunModal(dialog) != QDialog::Accepted)
        return -1;

    table.m_maxValue = tree.get<double>("legend.maxvalue");
    table.m_minValue = tree.get<double>("legend.minvalue");
    table.m_labelCount = tree.get<int>("legend.interval");
    table.BuildLabels();
    table.m_maxColor.SetPacked(tree.get<std::uint32_t>("legend.maxvaluecolor"));
    table.m_minColor.SetPacked(tree.get<std::uint32_t>("legend.minvaluecolor"));
    table.m_nodeCount = tree.get<int>("legend.colornodecount");
    // Runs after the end colours and the node count have been stored, so the table is built from
    // the new values.
    table.Build();
    table.BuildLabels();
    table.m_legendPosition = tree.get<int>("legend.position");
    return 0;
}

void CMainFrame::RegisterMapSettingCommands()
{
    kit::CommandRegistry& commands = *m_commands;

    commands.Register(IDC_BTN_GRIDCLRLEGEND, [this] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document || document->m_plotType != PT_GRIDMAP)
            return;
        auto* grid = FirstViewportObject<talven::canvas::tlvPlotGrid2D>(*document, kGridKind);
        if (!grid)
            return;
        // 自动 offers the range of the cells shown, which the map follows until a range is set.
        grid->UpdateValueRange();
        if (EditColorLegend(grid->m_colorTable, grid->m_valueMax, grid->m_valueMin) != 0)
            return;
        // With cells from 0 to 0.8, accepting 0 and 0.8 stores 0 here, while raising the maximum
        // to 0.9 stores 1.
        document->m_userColorRange = IsAutomaticRange(grid->m_colorTable, grid->m_valueMax, grid->m_valueMin) ? 0 : 1;
        // The colour table has changed, so the cell colours are brought up to date before the
        // repaint.
        grid->UpdateCellColors();
        Repaint(*document);
    });
    commands.Register(IDC_BTN_SLNLEGEND, [this] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document || document->m_plotType != PT_STREAMLINE)
            return;
        // The automatic range of streamlines comes from the document, not from the plot object as
        // it does for a grid.
        auto* streamLines = FirstViewportObject<talven::canvas::tlvPlotStreamLine>(*document, kStreamLineKind);
        if (!streamLines ||
            EditColorLegend(streamLines->m_colorTable, document->m_streamMax, document->m_streamMin) != 0)
            return;
        // Grid and streamline pages use the same document flag for a range set by the user.
        document->m_userColorRange =
            IsAutomaticRange(streamLines->m_colorTable, document->m_streamMax, document->m_streamMin) ? 0 : 1;
        Repaint(*document);
    });

    commands.Register(IDC_BTN_CONNSET, [this] {
        CpondixDoc* document = GetActivePlotDoc();
        tlvPlotLineEx* target = document ? ConnectionTarget(*document) : nullptr;
        if (!target)
            return;
        const bool streamlinePage = document->m_plotType == PT_STREAMLINE;
        boost::property_tree::ptree tree;
        // Type and widths are read from the plot object, so the dialog starts from what that
        // object holds now.
        tree.put("conn.type", target->m_pairKind);
        tree.put("conn.maxsize", target->m_maxWidth);
        tree.put("conn.minsize", target->m_minWidth);
        // A streamline page folds its connection switch into the labels it shows.
        tree.put("conn.label.visible",
                 streamlinePage ? document->m_connLabelVisible != 0 : target->m_pairLabelStyle.m_visible);
        // The plot object is given no such switch here; the document alone holds it.
        tree.put("conn.hideinvalid", document->m_connHideInvalid != 0);
        uiDlgConnmapSettings dialog(this);
        dialog.m_settings = &tree;
        dialog.OnInitDialog();
        if (platform::RunModal(dialog) != QDialog::Accepted)
            return;
        document->m_connType = tree.get<int>("conn.type");
        document->m_connMaxSize = tree.get<int>("conn.maxsize");
        document->m_connMinSize = tree.get<int>("conn.minsize");
        document->m_connLabelVisible = tree.get<bool>("conn.label.visible") ? 1 : 0;
        document->m_connHideInvalid = tree.get<bool>("conn.hideinvalid") ? 1 : 0;
        // The target is filled from the document's new values, so the two copies agree after OK.
        target->m_pairKind = document->m_connType;
        target->m_maxWidth = document->m_connMaxSize;
        target->m_minWidth = document->m_connMinSize;
        target->m_pairLabelStyle.m_visible = document->m_connLabelVisible != 0;
        // The connections follow the new settings at once, hidden invalid ones included.
        if (streamlinePage)
            document->UpdateStreamlines();
        Repaint(*document);
    });

    commands.Register(IDC_BTN_SETSOURCEFILTER, [this] {
        CpondixDoc* document = GetActivePlotDoc();
        // The connection part is only tested for here: a streamline page without one has no use
        // for the filter dialog.
        if (!document || document->m_plotType != PT_STREAMLINE || !ConnectionTarget(*document))
            return;
        boost::property_tree::ptree tree;
        tree.put("filter.use", document->m_useSourceFilter != 0);
        uiDlgSourceFilter dialog(this);
        dialog.m_filterSettings = &tree;
        for (size_t i = 0; i < document->m_sourceFilter.Size(); ++i)
            dialog.m_sources.emplace_back(document->m_sourceFilter.KeyAt(i), *document->m_sourceFilter.At(i));
        dialog.OnInitDialog();
        if (platform::RunModal(dialog) != QDialog::Accepted)
            return;
        // The dialog edited a copy in the filter's order; Cancel kept the old flags.
        for (size_t i = 0; i < dialog.m_sources.size() && i < document->m_sourceFilter.Size(); ++i)
            *document->m_sourceFilter.At(i) = dialog.m_sources[i].second;
        // The source flags and this switch are both stored before RefreshPlot, so the refresh runs
        // with the complete new filter.
        document->m_useSourceFilter = tree.get<bool>("filter.use") ? 1 : 0;
        document->RefreshPlot();
        Repaint(*document);
    });
}
