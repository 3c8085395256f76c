// The well profile road: the page made from the ribbon through its settings dialog on two
// loaded cases, stepped through the report times, and changed through its settings again.

#include "tests/app/RoadSupport.h"

#include "app/Resource.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "dialogs/uiDlgWellProfileSettings.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixView.h"
#include "pages/pdxCurveSource.h"
#include "pages/pdxWellProfileSettings.h"
#include "results/tlvResModelManager.h"
#include "tests/support/SharedData.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using talven::canvas::tlvPlotAxis2D;
using talven::canvas::tlvPlotLine;

namespace {

// Selects the items with these texts, and only them.
void Select(QListWidget& list, const QStringList& texts)
{
    for (int i = 0; i < list.count(); ++i)
        list.item(i)->setSelected(texts.contains(list.item(i)->text()));
}

void ClickOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

tlvPlotLine* Line(const CpondixDoc& doc, int column, const std::string& name)
{
    const auto* viewport = doc.m_canvas.GetViewport(column);
    return viewport ? dynamic_cast<tlvPlotLine*>(viewport->FindPlotObjectByName(name)) : nullptr;
}

std::vector<std::string> Keys(const CpondixDoc& doc)
{
    std::vector<std::string> keys;
    doc.m_wellProfile->m_paramKeys.GetKeys(keys);
    return keys;
}

} // namespace

class WellProfileRoadTest : public RoadTest {
protected:
    // The page lists every loaded case: none may be left from a test before.
    void SetUp() override
    {
        g_resModelManager = std::make_shared<tlvResModelManager>();
        RoadTest::SetUp();
    }

    // hm5x5x3 (2020 to 2021) first, then cp3x2x2 (2001): both have a producer PROD.
    void LoadTwoCases()
    {
        AcceptDialogs();
        m_late = LoadCase(testsupport::FixtureDir() / "hm5x5x3" / "HM5X5X3.DATA");
        m_early = LoadCase(testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA");
        ASSERT_GT(m_late, 0);
        ASSERT_GT(m_early, m_late);
    }

    // A new profile page from the ribbon on the first cases (all for -1), the well and the
    // parameters moved over with ">>".
    CpondixDoc* OpenProfile(int cases, const std::string& well, const QStringList& parameters)
    {
        AnswerDialogsWith([cases, well, parameters](QDialog& dialog) {
            auto& settings = dynamic_cast<uiDlgWellProfileSettings&>(dialog);
            for (int i = 0; i < settings.m_caseList->count(); ++i)
                if (cases < 0 || i < cases)
                    settings.m_caseList->item(i)->setCheckState(Qt::Checked);
            settings.m_wellCombo->setCurrentText(QString::fromStdString(well));
            Select(*settings.m_availableList, parameters);
            QTest::mouseClick(settings.m_addButton, Qt::LeftButton);
            ClickOk(dialog);
            return dialog.result();
        });
        return ClickRibbon(IDC_BTN_PLOT_WELLPROFILE) ? GetActivePlotDoc() : nullptr;
    }

    int m_late = 0;
    int m_early = 0;
};

TEST_F(WellProfileRoadTest, AProfilePageFromTheRibbonComparesTwoCasesAndFollowsItsSettings)
{
    int dialogs = 0;
    AnswerDialogsWith([&dialogs](QDialog& dialog) {
        ++dialogs;
        dialog.reject();
        return dialog.result();
    });
    ASSERT_TRUE(ClickRibbon(IDC_BTN_PLOT_WELLPROFILE));
    EXPECT_EQ(dialogs, 0) << "no case loaded: no dialog";
    EXPECT_TRUE(Frame().GetChildren().empty());

    LoadTwoCases();
    // Both cases ticked, PROD, and three parameters moved over with ">>".
    CpondixDoc* page = OpenProfile(-1, "PROD", {"W:ORAT", "G:PORO", "X:PRESSURE"});
    ASSERT_TRUE(page && page->m_plotType == PT_WELLPROFILE);
    EXPECT_EQ(page->GetTitle(), "PROD");
    EXPECT_EQ(Keys(*page), (std::vector<std::string>{"G:PORO", "X:PRESSURE", "W:ORAT"}));
    EXPECT_EQ(page->m_canvas.GetViewportCount(), 3);
    EXPECT_TRUE(Frame().GetRibbonBar().IsContextShown(IDC_CTR_GRIDMAP));
    EXPECT_EQ(Frame().GetRibbonBar().GetActiveCategory()->GetContextID(), IDC_CTR_WELLPROFILE);

    // Report times of both cases, earliest first although the 2020 case was loaded first.
    ASSERT_EQ(page->m_timeSteps.size(), 14u);
    EXPECT_TRUE(std::is_sorted(page->m_timeSteps.begin(), page->m_timeSteps.end()));
    EXPECT_EQ(page->m_timeSteps.front().substr(0, 10), "2001-06-09");
    kit::RibbonComboBox* steps = Frame().GetRibbonBar().FindComboBox(IDC_COMBO_TIMESTEP);
    EXPECT_EQ(steps->GetCount(), 14);
    EXPECT_EQ(steps->GetCurSel(), 0);

    // In 2001 only the second case has the well; its line keeps the second palette colour.
    EXPECT_EQ(Line(*page, 0, std::to_string(m_late) + "#G:PORO"), nullptr);
    const tlvPlotLine* early = Line(*page, 0, std::to_string(m_early) + "#G:PORO");
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->m_pointLabels, (std::vector<std::string>{"1,1,1", "1,1,2"}));
    EXPECT_EQ(early->m_lineStyle.m_color, CurvePaletteColor(1));
    // One row of three columns side by side; only the first carries the depth axis.
    EXPECT_EQ(page->m_canvas.m_rows, 1);
    EXPECT_EQ(page->m_canvas.m_columns, 3);
    EXPECT_LT(page->m_canvas.GetViewport(0)->m_left, page->m_canvas.GetViewport(1)->m_left);
    EXPECT_LT(page->m_canvas.GetViewport(1)->m_left, page->m_canvas.GetViewport(2)->m_left);
    EXPECT_EQ(page->m_canvas.GetViewport(0)->m_top, page->m_canvas.GetViewport(2)->m_top);
    EXPECT_TRUE(early->YAxis().HasSide(tlvPlotAxis2D::SIDE_LEFT));
    EXPECT_FALSE(Line(*page, 1, std::to_string(m_early) + "#X:PRESSURE")->YAxis().HasSide(tlvPlotAxis2D::SIDE_LEFT));

    // The last step belongs to the 2020 case alone: its line appears, the other keeps its 2001
    // data and its legend says so.
    ASSERT_TRUE(ClickRibbon(IDC_BTN_TS_END));
    EXPECT_EQ(page->m_curTimeStep, 13);
    const tlvPlotLine* late = Line(*page, 2, std::to_string(m_late) + "#W:ORAT");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->m_pointLabels, (std::vector<std::string>{"5,5,1", "5,5,2", "5,5,3"}));
    tlvPlotLine* kept = Line(*page, 2, std::to_string(m_early) + "#W:ORAT");
    EXPECT_EQ(kept->m_pointLabels, (std::vector<std::string>{"1,1,1", "1,1,2"}));
    EXPECT_EQ(kept->m_legend.GetName(),
              g_resModelManager->FindModel(m_early)->GetName() + " (" + page->m_timeSteps[0].substr(0, 10) + ")");
    EXPECT_FALSE(kept->YAxis().HasSide(tlvPlotAxis2D::SIDE_LEFT));
    EXPECT_FALSE(late->YAxis().HasSide(tlvPlotAxis2D::SIDE_LEFT)) << "the column keeps one depth axis";
    ASSERT_TRUE(ClickRibbon(IDC_BTN_TS_BEGIN));
    ASSERT_TRUE(ClickRibbon(IDC_BTN_TS_INC));
    EXPECT_EQ(page->m_curTimeStep, 1);

    // A cancelled change leaves the page as it was, moves made in the dialog included.
    AnswerDialogsWith([](QDialog& dialog) {
        auto& settings = dynamic_cast<uiDlgWellProfileSettings&>(dialog);
        Select(*settings.m_chosenList, {"G:PORO"});
        QTest::mouseClick(settings.m_removeButton, Qt::LeftButton);
        dialog.reject();
        return dialog.result();
    });
    ASSERT_TRUE(ClickRibbon(IDC_BTN_WELLPROFILE_SETTINGS));
    EXPECT_EQ(Keys(*page).size(), 3u);

    // Another well alone keeps the zoom of every column and shows that well's cells.
    tlvPlotLine* poro = Line(*page, 0, std::to_string(m_early) + "#G:PORO");
    poro->SetRanges(0.0, 1.0, 8000.0, 9000.0);
    AnswerDialogsWith([](QDialog& dialog) {
        dynamic_cast<uiDlgWellProfileSettings&>(dialog).m_wellCombo->setCurrentText("INJ");
        ClickOk(dialog);
        return dialog.result();
    });
    ASSERT_TRUE(ClickRibbon(IDC_BTN_WELLPROFILE_SETTINGS));
    EXPECT_EQ(page->GetTitle(), "INJ");
    ASSERT_EQ(Line(*page, 0, std::to_string(m_early) + "#G:PORO"), poro);
    EXPECT_EQ(poro->m_pointLabels, (std::vector<std::string>{"3,2,1", "3,2,2"}));
    EXPECT_DOUBLE_EQ(poro->XAxis().m_max, 1.0);
    EXPECT_DOUBLE_EQ(poro->YAxis().m_min, 8000.0);

    // A new order of the same parameters builds the columns again in that order, refitted.
    AnswerDialogsWith([](QDialog& dialog) {
        auto& settings = dynamic_cast<uiDlgWellProfileSettings&>(dialog);
        Select(*settings.m_chosenList, {"G:PORO"});
        QTest::mouseClick(settings.m_removeButton, Qt::LeftButton);
        Select(*settings.m_availableList, {"G:PORO"});
        QTest::mouseClick(settings.m_addButton, Qt::LeftButton);
        ClickOk(dialog);
        return dialog.result();
    });
    ASSERT_TRUE(ClickRibbon(IDC_BTN_WELLPROFILE_SETTINGS));
    EXPECT_EQ(Keys(*page), (std::vector<std::string>{"X:PRESSURE", "W:ORAT", "G:PORO"}));
    ASSERT_EQ(page->m_canvas.GetViewportCount(), 3);
    poro = Line(*page, 2, std::to_string(m_early) + "#G:PORO");
    ASSERT_NE(poro, nullptr);
    EXPECT_EQ(Line(*page, 0, std::to_string(m_early) + "#X:PRESSURE")->XAxis().m_title.m_text, "PRESSURE");
    EXPECT_LT(poro->XAxis().m_max, 1.0) << "refitted to the porosities";

    CpondixView* view = GetActivePlotView();
    ASSERT_NE(view, nullptr);
    view->grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/well-profile-two-cases.png");
}

// SPE9 on the page and SPE1 loaded beside it: the time combo holds SPE9's steps alone; with SPE1
// ticked too, at a date SPE9 lacks, SPE9 keeps its lines from its last step.
TEST_F(WellProfileRoadTest, ACaseWithoutTheShownStepKeepsItsLines)
{
    SKIP_WITHOUT_SHARED_DATA();
    AcceptDialogs();
    const int spe9 = LoadCase(testsupport::SharedDataDir() / "cases" / "spe9" / "SPE9.DATA");
    const int spe1 = LoadCase(testsupport::SharedDataDir() / "cases" / "spe1" / "SPE1CASE1.DATA");
    ASSERT_GT(spe9, 0);
    ASSERT_GT(spe1, spe9);
    std::vector<std::string> spe9Times, spe1Times;
    g_resModelManager->FindModel(spe9)->GetTimeTexts(spe9Times);
    g_resModelManager->FindModel(spe1)->GetTimeTexts(spe1Times);

    CpondixDoc* page = OpenProfile(1, "PRODU2", {"G:PERMZ", "G:PORO", "X:PRESSURE"});
    ASSERT_TRUE(page && page->m_plotType == PT_WELLPROFILE);
    EXPECT_EQ(page->m_timeSteps, spe9Times);
    EXPECT_EQ(Frame().GetRibbonBar().FindComboBox(IDC_COMBO_TIMESTEP)->GetCount(), int(spe9Times.size()));
    ASSERT_TRUE(ClickRibbon(IDC_BTN_TS_END));
    const std::string spe9Line = std::to_string(spe9) + "#X:PRESSURE";
    const std::vector<double> lastPressures = Line(*page, 2, spe9Line)->m_xData;
    ASSERT_FALSE(lastPressures.empty());

    // SPE1 ticked too: the combo takes its dates, the shown step stays.
    AnswerDialogsWith([](QDialog& dialog) {
        auto& settings = dynamic_cast<uiDlgWellProfileSettings&>(dialog);
        for (int i = 0; i < settings.m_caseList->count(); ++i)
            settings.m_caseList->item(i)->setCheckState(Qt::Checked);
        ClickOk(dialog);
        return dialog.result();
    });
    ASSERT_TRUE(ClickRibbon(IDC_BTN_WELLPROFILE_SETTINGS));
    EXPECT_GT(page->m_timeSteps.size(), spe9Times.size());
    EXPECT_EQ(page->m_timeSteps[page->m_curTimeStep], spe9Times.back());
    ASSERT_TRUE(ClickRibbon(IDC_BTN_TS_END));
    ASSERT_EQ(page->m_timeSteps[page->m_curTimeStep], spe1Times.back());
    ASSERT_EQ(page->m_timeSteps[page->m_curTimeStep].substr(0, 10), "2024-12-29");

    for (int column = 0; column < 3; ++column) {
        const auto* line = dynamic_cast<const tlvPlotLine*>(page->m_canvas.GetViewport(column)->GetPlotObject(0));
        ASSERT_NE(line, nullptr);
        EXPECT_GT(line->GetPointCount(), 0) << "column " << column << " keeps SPE9's line";
        EXPECT_EQ(line->m_legend.GetName(),
                  g_resModelManager->FindModel(spe9)->GetName() + " (" + spe9Times.back().substr(0, 10) + ")");
    }
    EXPECT_EQ(Line(*page, 2, spe9Line)->m_xData, lastPressures);
    EXPECT_EQ(Line(*page, 0, std::to_string(spe1) + "#G:PERMZ"), nullptr) << "SPE1 has no PRODU2";
    const std::string annotation = page->m_canvas.GetViewport(0)->FindAnnotation(1)->m_text;
    EXPECT_NE(annotation.find("所选算例此时均无此井"), std::string::npos) << annotation;

    CpondixView* view = GetActivePlotView();
    ASSERT_NE(view, nullptr);
    view->resize(1600, 1000);
    view->grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/well-profile-other-dates.png");
}
