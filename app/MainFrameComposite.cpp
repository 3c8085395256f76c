// Commands of composite comparison pages: a new page from the data selection, paging, the
// grouping modes, the page layout and the change of the selection.

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/Resource.h"
#include "dialogs/uiDlgExplotPageSetting.h"
#include "dialogs/uiDlgExplotSettings.h"
#include "kit/CommandRegistry.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "platform/ModalRunner.h"
#include "results/tlvResModelManager.h"

#include <tinyxml2.h>

namespace {

// Opens composite pages and changes them through state kept in their CpondixDoc: the selection
// XML, the grouping mode, the rows and columns, and the current page. A build has two steps,
// BuildCompositeDefinition and then BuildPage, and the second runs when the first returns no
// negative code. Commands for an existing page start from ActiveComposite and do nothing on
// another kind of page. A change of selection or grouping repeats both steps through Rebuild,
// while paging and layout repeat just the drawing.
void Invalidate()
{
    if (CpondixView* view = GetActivePlotView())
        view->update();
}

// The active composite document, null for any other page.
CpondixDoc* ActiveComposite()
{
    CpondixDoc* document = GetActivePlotDoc();
    return document && document->m_plotType == PT_COMPOSITE ? document : nullptr;
}

// Draws the current page and names in the output pane what its cells could not draw.
void BuildPage(CMainFrame& frame, CpondixDoc& document)
{
    document.BuildCompositePage();
    for (const std::string& line : document.m_missingCurves)
        frame.GetOutputBar().AddMessage(QString::fromStdString(line));
}

// When the definition fails, the drawing is skipped, but the page is still marked for redraw and
// the view updated.
void Rebuild(CMainFrame& frame, CpondixDoc& document)
{
    if (document.BuildCompositeDefinition() >= 0)
        BuildPage(frame, document);
    document.m_redraw = 1;
    Invalidate();
}

} // namespace

void CMainFrame::RegisterCompositeCommands()
{
    kit::CommandRegistry& commands = *m_commands;

    commands.Register(IDC_BTN_EXPLOT, [this] {
        if (g_resModelManager->GetModelIds().empty())
            return;
        // The dialog works on a plain pointer while the document takes a share of the ownership,
        // so the tree outlives this command and IDC_BTN_EXPLOT_SET can edit it again.
        auto selection = std::make_shared<tinyxml2::XMLDocument>();
        uiDlgExplotSettings dialog(selection.get(), this);
        if (platform::RunModal(dialog) != QDialog::Accepted)
            return;
        auto document = std::make_unique<CpondixDoc>();
        // Type, selection and grouping are filled in before the move; afterwards the document is
        // reached through the child window.
        document->m_plotType = PT_COMPOSITE;
        document->m_selectionXml = selection;
        document->m_groupMode = 1;
        CChildFrame* child = OpenPlotWindow(std::move(document), QString::fromUtf8("综合对比图"));
        CpondixDoc* page = child ? child->GetPlotDocument() : nullptr;
        if (!page)
            return;
        if (page->BuildCompositeDefinition() >= 0)
            BuildPage(*this, *page);
        ShowRibbonContext(IDC_CTR_EXPLOT, 1, 1);
        m_commands->RequestUpdate();
    });

    // Paging acts on a composite page that has pages.
    auto turn = [this](int step) {
        return [this, step] {
            CpondixDoc* document = ActiveComposite();
            if (!document || document->m_pageCount < 1)
                return;
            const int count = document->m_pageCount;
            // The second "+ count" keeps the result in 0 to count - 1, because % keeps the sign in
            // C++. With 3 pages, going back from page 0 gives -1 % 3 = -1, then 2; going on from
            // page 2 gives 0.
            document->m_curPage = ((document->m_curPage + step) % count + count) % count;
            BuildPage(*this, *document);
            Invalidate();
        };
    };
    commands.Register(IDC_BTN_EXPLOT_NEXTPAGE, turn(1));
    commands.Register(IDC_BTN_EXPLOT_PREVPAGE, turn(-1));

    auto group = [this](int mode) {
        return [this, mode] {
            if (CpondixDoc* document = ActiveComposite()) {
                document->m_groupMode = mode;
                Rebuild(*this, *document);
            }
        };
    };
    commands.Register(IDC_BTN_GROUPBYPARAM, group(0));
    commands.Register(IDC_BTN_GROUPBYOBJECT, group(1));
    commands.Register(IDC_BTN_GROUPBYBOTH, group(2));

    commands.Register(IDC_BTN_PAGESETTING, [this] {
        CpondixDoc* document = ActiveComposite();
        if (!document)
            return;
        boost::property_tree::ptree settings;
        settings.put("page.rows", document->m_pageRows);
        settings.put("page.cols", document->m_pageCols);
        uiDlgExplotPageSetting dialog(&settings, this);
        if (platform::RunModal(dialog) != QDialog::Accepted)
            return;
        document->m_pageRows = settings.get<int>("page.rows");
        document->m_pageCols = settings.get<int>("page.cols");
        // The page count depends on the new rows and columns, so it is computed before the page is
        // drawn. The definition stays, which is why Rebuild is not called.
        document->ComputePageCount(document->m_plotsPerPage);
        BuildPage(*this, *document);
        Invalidate();
    });

    commands.Register(IDC_BTN_EXPLOT_SET, [this] {
        CpondixDoc* document = ActiveComposite();
        if (!document)
            return;
        uiDlgExplotSettings dialog(document->m_selectionXml.get(), this);
        if (platform::RunModal(dialog) == QDialog::Accepted)
            Rebuild(*this, *document);
    });
}
