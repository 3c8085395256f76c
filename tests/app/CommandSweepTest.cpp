// Every registered command run in the states a user meets: no window, an empty window, a grid
// map, after a failed load and after the last window closed. Nothing may crash, and a command
// that is shown disabled does nothing.

#include "tests/app/RoadSupport.h"

#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "dialogs/uiDlgExplotSettings.h"
#include "dialogs/uiDlgFileSelection.h"
#include "dialogs/uiDlgWellProfileSettings.h"
#include "kit/ExtendedTree.h"
#include "kit/MdiTabArea.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "tests/pages/StreamlineFixture.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <filesystem>
#include <fstream>

namespace {

// Data file of the small 3 by 2 by 2 case that most tests here load. Callers also use its parent
// folder, as the feature-model test copies everything beside it.
std::filesystem::path Fixture()
{
    return testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA";
}

} // namespace

// Adds nothing to RoadTest; it only gives these tests a suite name of their own while they share
// its frame, prompt and load helpers.
class CommandSweepTest : public RoadTest {};

// The states are built one on top of the other in a single frame, so their order matters: each
// sweep starts with whatever the one before left open. The steps that set up a new state use
// ASSERT where a sweep in the wrong state would prove nothing.
TEST_F(CommandSweepTest, EveryCommandRunsInEveryStateWithoutHarm)
{
    RunEveryCommand("no window");
    Frame().Commands().Execute(ID_FILE_NEW);
    RunEveryCommand("empty window");

    AcceptDialogs();
    const int caseId = LoadCase(Fixture());
    // A load that works gives a positive case id and a failed one a negative number. The id goes
    // into every tree key below, so the test stops here without one.
    ASSERT_GT(caseId, 0);
    SelectOnly(TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PERMX")));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    RunEveryCommand("grid map");
    SelectOnly(TreeItem(SimKey(caseId, 3, "SOLUTION@SIMULATE@PRESSURE")));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    RunEveryCommand("restart map");

    // A line plot and a composite page in front, each in turn.
    SelectOnly(TreeItem(SimKey(caseId, 5, "SUMMARY@WELLS@PROD@WOPR")));
    ASSERT_TRUE(Frame().Commands().Execute(IDC_BTN_NEWPLOTLINE));
    ASSERT_EQ(GetActivePlotDoc()->m_plotType, PT_LINE);
    RunEveryCommand("line plot");
    // The handler is given each dialog in turn. In the plot settings it ticks the top-level rows
    // of all three trees before accepting, so that the page has something to show; other dialogs
    // are just accepted. Returning result() instead of a fixed value passes on a refusal, should a
    // dialog's own accept() leave it open.
    AnswerDialogsWith([](QDialog& dialog) {
        if (auto* selection = dynamic_cast<uiDlgExplotSettings*>(&dialog)) {
            for (QTreeWidget* tree : {selection->m_sourceTree, selection->m_objectTree, selection->m_paramTree})
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
        }
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(Frame().Commands().Execute(IDC_BTN_EXPLOT));
    ASSERT_EQ(GetActivePlotDoc()->m_plotType, PT_COMPOSITE);
    // The page type alone would also match a composite page with nothing on it, so at least one
    // viewport is required before the sweep.
    ASSERT_GT(GetActivePlotDoc()->m_canvas.GetViewportCount(), 0);
    RunEveryCommand("composite page");

    // While a second case loads, and on through its completion.
    AcceptDialogs();
    StartFullLoad(Fixture());
    // Proves that the load is still running when the sweep starts; had it already ended, the sweep
    // would only repeat the state before it.
    ASSERT_EQ(Frame().m_loading, 1);
    RunEveryCommand("during a load");
    ASSERT_TRUE(WaitForLoad());
    // The second load of the same file gets a new, higher id instead of taking over the first
    // case's id.
    EXPECT_GT(Frame().m_loadResult, caseId);

    AcceptDialogs();
    EXPECT_LT(LoadCase(testsupport::FixtureDir() / "no-such-case" / "NONE.DATA"), 0);
    RunEveryCommand("failed load");

    // Each pass queues an Ok for a prompt the close may raise, then lets pending events run before
    // the list is read again. The loop ends only when no child is left, so every close has to go
    // through.
    while (!Frame().GetChildren().empty()) {
        m_prompts->QueueAnswer(platform::Answer::Ok);
        Frame().Commands().Execute(ID_FILE_CLOSE);
        QApplication::processEvents();
    }
    RunEveryCommand("last window closed");
}

// The sweep again with a streamline map in front, then a well profile page of that case.
TEST_F(CommandSweepTest, EveryCommandRunsWithAStreamlineMapAndAWellProfileOpen)
{
    // A named local instead of a temporary, so it outlives the load and both sweeps.
    const testsupport::StreamlineCase streamlines;
    AcceptDialogs(true);
    const int caseId = LoadCase(streamlines.DataFile());
    ASSERT_GT(caseId, 0);
    SelectOnly(TreeItem(SimKey(caseId, 3, "STREAMLINE@SLNPROPS@SWAT")));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    ASSERT_TRUE(GetActivePlotDoc() && GetActivePlotDoc()->m_plotType == PT_STREAMLINE);
    RunEveryCommand("streamline map");

    AnswerDialogsWith([](QDialog& dialog) {
        if (auto* settings = dynamic_cast<uiDlgWellProfileSettings*>(&dialog)) {
            // The case is ticked before the available list is counted, so entries that appear in
            // response are selected too. item(0) is null in an empty list, so this relies on the
            // case loaded above being offered.
            settings->m_caseList->item(0)->setCheckState(Qt::Checked);
            for (int i = 0; i < settings->m_availableList->count(); ++i)
                settings->m_availableList->item(i)->setSelected(true);
            // Works on the selection, so it has to follow the loop and come before accept().
            settings->OnAdd();
        }
        dialog.accept();
        return dialog.result();
    });
    Frame().Commands().Execute(IDC_BTN_PLOT_WELLPROFILE);
    QApplication::processEvents();
    ASSERT_TRUE(GetActivePlotDoc() && GetActivePlotDoc()->m_plotType == PT_WELLPROFILE);
    EXPECT_GT(GetActivePlotDoc()->m_canvas.GetViewportCount(), 20) << "every parameter offered";
    RunEveryCommand("well profile");
}

TEST_F(CommandSweepTest, EveryCommandRunsWithFeatureModelResultPagesOpen)
{
    // The fixture with a feature grid of its six columns and the connections of its rows.
    const testsupport::TempDir folder("sweepkq");
    // The extra files are written beside a copy, which leaves the shared fixture unchanged.
    // copy_file fails on a directory, so the fixture folder must stay flat.
    for (const auto& entry : std::filesystem::directory_iterator(Fixture().parent_path()))
        std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
    std::ofstream grid(folder.Path() / "CP3X2X2.kqg");
    grid << "GRIDDEF\n 6 /\n";
    // Cells are 10 wide, three to a row: c % 3 is the column and c / 3 the row. For c = 4 both are
    // 1, which gives the centre 15 15 and the corners 10 10, 20 10, 20 20 and 10 20. The loop
    // count must match the 6 in the header.
    for (int c = 0; c < 6; ++c)
        grid << "CELL\n " << c % 3 * 10 + 5 << " " << c / 3 * 10 + 5 << " /\n" << c % 3 * 10 << " " << c / 3 * 10
             << "\n" << c % 3 * 10 + 10 << " " << c / 3 * 10 << "\n" << c % 3 * 10 + 10 << " " << c / 3 * 10 + 10
             << "\n" << c % 3 * 10 << " " << c / 3 * 10 + 10 << "\n/\n";
    // Flushes the text to disk before the load reads it. The connection file below needs no such
    // call, as its unnamed stream closes at the end of its statement.
    grid.close();
    // Each connection is written twice, once from either end with the same values, as in 0 1 and 1
    // 0. Cell numbers start at 0 and stay below the 12 in the header.
    std::ofstream(folder.Path() / "CP3X2X2.kqc")
        << "GRIDDEF\n 12 /\nGRIDCONN\n 0 1 5 0.2 10\n 1 0 5 0.2 10\n 1 2 4 0.2 10\n 2 1 4 0.2 10\n"
           " 6 7 3 0.2 10\n 7 6 3 0.2 10\n 0 6 1 0 0\n 6 0 1 0 0\n/\n";
    AcceptDialogs();
    const int caseId = LoadCase(folder.Path() / "CP3X2X2.DATA");
    ASSERT_GT(caseId, 0);
    for (const char* key : {"CMPROP@%1@2@CONNTRANS", "KQRESULTPROP@%1@2@PRESSURE", "KQMODELPROP@%1@2@PORO"}) {
        // The case id fills %1, so id 1 turns the first key into CMPROP@1@2@CONNTRANS.
        QTreeWidgetItem* leaf = TreeItem(QString(key).arg(caseId).toStdString());
        ASSERT_NE(leaf, nullptr) << key;
        SelectOnly(leaf);
        ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
        ASSERT_TRUE(GetActivePlotDoc() && GetActivePlotDoc()->m_plotType == PT_KQRESULT) << key;
    }
    EXPECT_TRUE(OutputRows().join("\n").contains(QString::fromUtf8("克里金插值需要20个以上")))
        << "six samples krige nothing, and the pane says so";
    RunEveryCommand("feature-model result page");
}

// Two grid maps of cases of different sizes and report steps: after each tab change the combos
// and the step commands belong to the page in front, and each page keeps its own layer and step.
TEST_F(CommandSweepTest, CombosFollowTheFrontPageAcrossTabChangesBetweenTwoCases)
{
    const int small = LoadCase(testsupport::FixtureDir() / "box4x3x1" / "BOX4X3X1.DATA");
    ASSERT_GT(small, 0);
    const int corner = LoadCase(Fixture());
    ASSERT_GT(corner, 0);
    // Returns the frame so that a test can bring the page back to the front later. The check
    // inside is EXPECT because ASSERT returns without a value and would not compile in a lambda
    // that returns one.
    auto open = [this](int caseId) {
        SelectOnly(TreeItem(SimKey(caseId, 3, "SOLUTION@SIMULATE@PRESSURE")));
        EXPECT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
        QApplication::processEvents();
        return Frame().GetActiveChild();
    };
    CChildFrame* cornerPage = open(corner);
    CpondixDoc* cornerDoc = GetActivePlotDoc();
    ASSERT_NE(cornerDoc, nullptr);
    ASSERT_EQ(cornerDoc->m_nz, 2);
    Frame().Commands().Execute(IDC_BTN_LAYER_INC);
    Frame().Commands().Execute(IDC_BTN_TS_END);
    const int cornerSteps = static_cast<int>(cornerDoc->m_timeSteps.size());
    ASSERT_GT(cornerSteps, 1);
    // Layers count from 1 and time steps from 0: one step up from layer 1 gives 2, while the last
    // of, say, 5 steps is 4.
    EXPECT_EQ(cornerDoc->m_layer, 2);
    EXPECT_EQ(cornerDoc->m_curTimeStep, cornerSteps - 1);
    const std::vector<double> cornerCells = DrawnCellValues();

    CChildFrame* smallPage = open(small);
    CpondixDoc* smallDoc = GetActivePlotDoc();
    ASSERT_NE(smallDoc, cornerDoc);
    // Both combos are looked up once and read again after each tab change, since the same two
    // widgets serve whichever page is in front.
    kit::RibbonComboBox* layers = Frame().GetRibbonBar().FindComboBox(IDC_COMBO_GRIDLAYERS);
    kit::RibbonComboBox* steps = Frame().GetRibbonBar().FindComboBox(IDC_COMBO_TIMESTEP);
    EXPECT_EQ(layers->GetCount(), smallDoc->m_nz);
    EXPECT_EQ(steps->GetCount(), static_cast<int>(smallDoc->m_timeSteps.size()));
    Frame().Commands().Execute(IDC_BTN_LAYER_INC);
    // This case has a single layer, so the increment has nowhere to go.
    EXPECT_EQ(smallDoc->m_layer, 1);
    Frame().Commands().Execute(IDC_BTN_TS_INC);
    EXPECT_EQ(smallDoc->m_curTimeStep, smallDoc->m_timeSteps.size() > 1 ? 1 : 0);

    Frame().GetMdiArea().SetActiveChild(cornerPage);
    QApplication::processEvents();
    ASSERT_EQ(GetActivePlotDoc(), cornerDoc);
    EXPECT_EQ(layers->GetCount(), 2);
    // The combo's selection counts from 0, so layer 2 shows as index 1.
    EXPECT_EQ(layers->GetCurSel(), 1);
    EXPECT_EQ(steps->GetCount(), cornerSteps);
    EXPECT_EQ(steps->GetCurSel(), cornerSteps - 1);
    EXPECT_EQ(DrawnCellValues(), cornerCells);
    // The page already stands on its last step, so the increment must leave it there and not wrap
    // round to 0.
    Frame().Commands().Execute(IDC_BTN_TS_INC);
    EXPECT_EQ(cornerDoc->m_curTimeStep, cornerSteps - 1);
    Frame().Commands().Execute(IDC_BTN_LAYER_DEC);
    EXPECT_EQ(cornerDoc->m_layer, 1);
    EXPECT_EQ(smallDoc->m_layer, 1);

    Frame().GetMdiArea().SetActiveChild(smallPage);
    QApplication::processEvents();
    EXPECT_EQ(layers->GetCount(), smallDoc->m_nz);
    EXPECT_EQ(steps->GetCurSel(), smallDoc->m_curTimeStep);
}

// Two cases one after the other: each branch carries its own case id, a double-click opens a
// page of that case, and reloading the first leaves the second's branch and pages alone.
TEST_F(CommandSweepTest, TwoCasesKeepTheirOwnBranchesThroughAReloadOfTheFirst)
{
    const int first = LoadCase(Fixture());
    ASSERT_GT(first, 0);
    const int second = LoadCase(testsupport::FixtureDir() / "box4x3x1" / "BOX4X3X1.DATA");
    ASSERT_GT(second, first);
    // Bundles the column count with the drawn values, so that one comparison covers both. Without
    // a document the count is 0, which matches neither case.
    auto open = [this](int caseId) {
        SelectOnly(TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PORO")));
        EXPECT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
        QApplication::processEvents();
        CpondixDoc* document = GetActivePlotDoc();
        return std::make_pair(document ? document->m_nx : 0, DrawnCellValues());
    };
    const auto firstPage = open(first);
    const auto secondPage = open(second);
    EXPECT_EQ(firstPage.first, 3);
    EXPECT_EQ(secondPage.first, 4);

    // Keys are kept instead of item pointers, so the comparison after the reload is about content
    // and order and touches no item from before it.
    std::vector<std::string> secondKeys;
    for (QTreeWidgetItemIterator it(TreeItem(SimKey(second, 0, "ROOT"))); *it; ++it)
        secondKeys.push_back(Frame().GetWorkSpace().GetItemKey(*it));
    // ReloadModelData takes no argument; the context menu made for the first case's root is what
    // tells it which case to reload, so this call must come first.
    Frame().GetWorkSpace().CreateContextMenu(TreeItem(SimKey(first, 0, "ROOT")));
    Frame().GetWorkSpace().ReloadModelData();
    ASSERT_TRUE(WaitForLoad());
    EXPECT_TRUE(m_prompts->Messages().isEmpty()) << m_prompts->Messages().join("; ").toStdString();
    std::vector<std::string> after;
    for (QTreeWidgetItemIterator it(TreeItem(SimKey(second, 0, "ROOT"))); *it; ++it)
        after.push_back(Frame().GetWorkSpace().GetItemKey(*it));
    // The iterator runs on past the branch into later ones; the second case is the last.
    EXPECT_EQ(after, secondKeys);

    EXPECT_EQ(open(second), secondPage);
    EXPECT_EQ(open(first), firstPage);
    // The second page refreshed after the reload still draws the second case.
    Frame().Commands().Execute(IDC_BTN_GRIDFILLCOLOR);
    Frame().Commands().Execute(IDC_BTN_GRIDFILLCOLOR);
    EXPECT_EQ(open(second), secondPage);
}

// A reload deletes the branch's items; a selection among them must go with them, so that a
// double-click or a tree command afterwards reads no deleted item.
TEST_F(CommandSweepTest, AReloadDropsTheSelectionOfTheItemsItDeletes)
{
    const int caseId = LoadCase(Fixture());
    ASSERT_GT(caseId, 0);
    kit::ExtendedTree* tree = Frame().GetWorkSpace().GetTree();
    tree->clearSelection();
    // Selected item by item, because SelectOnly would leave just one of the two.
    TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PORO"))->setSelected(true);
    TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PERMX"))->setSelected(true);
    ASSERT_EQ(tree->GetSelectedItemsInOrder().size(), 2u);
    Frame().GetWorkSpace().CreateContextMenu(TreeItem(SimKey(caseId, 0, "ROOT")));
    Frame().GetWorkSpace().ReloadModelData();
    ASSERT_TRUE(WaitForLoad());
    // The items alive after the reload. The selected pointers are only compared with these
    // addresses, never followed, so a stale one shows up as a failed check instead of a bad read.
    std::vector<QTreeWidgetItem*> present;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        present.push_back(*it);
    for (QTreeWidgetItem* item : tree->GetSelectedItemsInOrder())
        EXPECT_NE(std::find(present.begin(), present.end(), item), present.end());
    // The tree's ordered list and Qt's own selection must agree in size, which also catches an
    // item missing from the ordered list.
    EXPECT_EQ(tree->GetSelectedItemsInOrder().size(), static_cast<size_t>(tree->selectedItems().size()));
    // The result is ignored, since what may still be selected is left open; the call only has to
    // get through without touching a deleted item.
    Frame().GetWorkSpace().OnItemDblClick();
    std::vector<std::string> keys;
    Frame().GetWorkSpace().GetSelectedKeys(keys);
    EXPECT_EQ(keys.size(), static_cast<size_t>(tree->selectedItems().size()));
}
