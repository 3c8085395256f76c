/*
 * Drives a started program the way a user would and reads back what its window shows, for tests
 * that load cases. A load starts with a scripted path and a ribbon command, goes on away from the
 * test's own code, and ends only while the event loop runs, so StartFullLoad must be followed by
 * WaitForLoad; LoadCase does both. The dialog runner is shared state: whichever function set it
 * last decides how later dialogs are answered. The lookups by key, label or id report a missing
 * target as null, false or an empty list, leaving the verdict to the test.
 */
#include "tests/app/RoadSupport.h"

#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotGrid2D.h"
#include "dialogs/uiDlgFileSelection.h"
#include "kit/ExtendedTree.h"
#include "kit/ReportList.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonStatusBar.h"
#include "pages/CpondixDoc.h"
#include "util/TreeItemKey.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <fstream>
#include <sstream>
#include <thread>

void RoadTest::SetUp()
{
    // Must come first: the base installs a runner that rejects dialogs, which would replace the
    // accepting one set below.
    ShellTest::SetUp();
    AcceptDialogs();
}

void RoadTest::AcceptDialogs(bool streamlines)
{
    // The flag is captured by value because the runner outlives this call.
    AnswerDialogsWith([streamlines](QDialog& dialog) {
        // The cast is null for other dialogs, which are then simply accepted. click() toggles the
        // box, so the outcome depends on the state in which the dialog opens.
        if (auto* selection = dynamic_cast<uiDlgFileSelection*>(&dialog); selection && streamlines)
            selection->m_streamlineCheck->click();
        // accept() is virtual and a dialog may override it, so the result is read back and not
        // assumed.
        dialog.accept();
        return dialog.result();
    });
}

void RoadTest::StartFullLoad(const std::filesystem::path& path)
{
    // Queued before the command runs, so that the answer is ready when the command asks for a
    // path.
    m_prompts->QueuePath(QString::fromStdString(path.string()));
    m_ticks.clear();
    Frame().Commands().Execute(IDC_BTN_OPENDATA);
    m_loadStartedOffThread = Frame().m_loadThread && Frame().m_loadThread->get_id() != std::this_thread::get_id();
    auto* timer = Frame().findChild<QTimer*>("load-timer");
    // Setting the interval of a running timer restarts it, so an equal interval is left alone.
    if (timer && m_tickInterval != timer->interval())
        timer->setInterval(m_tickInterval);
    // The connection outlasts a single load; connecting again on a second load would record each
    // tick twice.
    if (timer && !m_recordingTicks) {
        // Connected after the frame's own handler, so it sees what that tick showed.
        QObject::connect(timer, &QTimer::timeout, &Frame(),
                         [this] { m_ticks.push_back({QString::fromStdString(PaneText()), Progress()}); });
        m_recordingTicks = true;
    }
}

bool RoadTest::WaitForLoad(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (Frame().m_loading && clock.elapsed() < timeoutMs) {
        // Handling the end of the load needs this thread's event loop, so a plain sleep here would
        // run into the timeout.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    QApplication::processEvents();
    // Reads the flag and not the clock, so a load that ends in the last round of events still
    // counts.
    return !Frame().m_loading;
}

int RoadTest::LoadCase(const std::filesystem::path& path)
{
    StartFullLoad(path);
    // EXPECT, because a gtest ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(WaitForLoad());
    return Frame().m_loadResult;
}

std::string RoadTest::PaneText() const
{
    return Frame().GetStatusBar().GetPaneText(IDC_PANE_INFO).toStdString();
}

QStringList RoadTest::OutputRows() const
{
    QStringList rows;
    kit::ReportList* list = Frame().GetOutputBar().GetMessageList();
    for (int i = 0; i < list->GetItemCount(); ++i)
        rows << list->GetItemText(i, 1);
    return rows;
}

int RoadTest::Progress() const
{
    QProgressBar* bar = Frame().GetStatusBar().FindProgressBar(IDC_PROGRESSBAR);
    // -1 tells a missing bar from one standing at 0.
    return bar ? bar->value() : -1;
}

QTreeWidgetItem* RoadTest::TreeItem(const std::string& key) const
{
    return Frame().GetWorkSpace().FindItemByKey(key);
}

void RoadTest::SelectOnly(QTreeWidgetItem* item) const
{
    kit::ExtendedTree* tree = Frame().GetWorkSpace().GetTree();
    tree->clearSelection();
    if (item)
        item->setSelected(true);
}

std::vector<std::string> RoadTest::ChildKeys(QTreeWidgetItem* item) const
{
    std::vector<std::string> keys;
    for (int i = 0; item && i < item->childCount(); ++i)
        keys.push_back(Frame().GetWorkSpace().GetItemKey(item->child(i)));
    return keys;
}

bool RoadTest::ClickRibbon(int id) const
{
    kit::RibbonBar& ribbon = Frame().GetRibbonBar();
    for (int i = 0; i < ribbon.GetCategoryCount(); ++i) {
        kit::RibbonCategory* category = ribbon.GetCategory(i);
        kit::RibbonElement* element = category->FindByID(id);
        // A hidden category is passed over and the search goes on, as a later one may hold the
        // same id.
        if (!element || !category->IsVisible())
            continue;
        ribbon.SetActiveCategory(category);
        // Lets the newly active tab lay out and show its widgets before their visibility is
        // tested.
        QApplication::processEvents();
        QWidget* widget = element->Widget();
        if (!widget || !widget->isVisible() || !widget->isEnabled())
            return false;
        QTest::mouseClick(widget, Qt::LeftButton);
        QApplication::processEvents();
        return true;
    }
    return false;
}

QStringList RoadTest::ChildLabels(QTreeWidgetItem* item) const
{
    QStringList labels;
    for (int i = 0; item && i < item->childCount(); ++i)
        labels << item->child(i)->text(0);
    return labels;
}

std::string SimKey(int caseId, int depth, const std::string& path)
{
    std::string key;
    talven::utils::MakeTreeItemKey(key, "SIM", caseId, depth, path, "@");
    return key;
}

std::vector<double> DrawnCellValues()
{
    std::vector<double> values;
    CpondixDoc* document = GetActivePlotDoc();
    auto* grid = document ? dynamic_cast<talven::canvas::tlvPlotGrid2D*>(document->m_canvas.FindPlotObjectByKind(3)) : nullptr;
    if (grid)
        for (const auto& cell : grid->m_cells)
            values.push_back(cell.value);
    return values;
}

CpondixDoc* RoadTest::OpenStreamlineMap(int caseId, const std::string& property)
{
    QTreeWidgetItem* item = TreeItem(SimKey(caseId, 3, "STREAMLINE@SLNPROPS@" + property));
    if (!item)
        return nullptr;
    kit::ExtendedTree* tree = Frame().GetWorkSpace().GetTree();
    // visualItemRect gives viewport coordinates, so the item has to be scrolled into view before
    // its centre can be clicked.
    tree->scrollToItem(item);
    SelectOnly(item);
    const QRect box = tree->visualItemRect(item);
    // The double-click of this Qt version needs the press of a first click on the item.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, box.center());
    QApplication::processEvents();
    CpondixDoc* document = GetActivePlotDoc();
    return document && document->m_plotType == PT_STREAMLINE ? document : nullptr;
}

std::string ReadFileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

QAction* FindAction(QMenu& menu, int id)
{
    // An action without data reads as 0, so an id of 0 would match it. Submenus are not searched.
    for (QAction* action : menu.actions())
        if (action->data().toInt() == id)
            return action;
    return nullptr;
}

void RoadTest::RunEveryCommand(const char* state)
{
    // This runner stays in place afterwards; a test that goes on to load a case must call
    // AcceptDialogs again.
    AnswerDialogsWith([](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    for (int id : Frame().Commands().RegisteredIds()) {
        // Exit is answered No by the scripted prompts; closing windows is a state of its own.
        if (id == ID_FILE_CLOSE)
            continue;
        SCOPED_TRACE(std::string(state) + " command " + std::to_string(id));
        Frame().Commands().Execute(id);
        QApplication::processEvents();
        // Frame() dereferences this pointer, so the loop must stop once the window is gone.
        ASSERT_NE(m_app->GetMainWnd(), nullptr);
    }
}
