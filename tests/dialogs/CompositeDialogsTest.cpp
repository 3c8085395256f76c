// The two dialogs of composite pages: the data selection on the fixture pair hist5x5 /
// hist5x5-perm800, and the page layout.
#include "dialogs/uiDlgExplotPageSetting.h"
#include "dialogs/uiDlgExplotSettings.h"
#include "platform/ScriptedPrompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using tinyxml2::XMLElement;

namespace {

// The dialog is handed the selection document alone and finds the open cases through shared state.
// Each test therefore gets a fresh manager, and it is replaced afterwards so that no case stays
// open for the next one.
class ExplotSettingsDialog : public testing::Test {
protected:
    void SetUp() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }
    void TearDown() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }

    // Opens both cases and keeps their ids, which the tests compare with the ids written to the
    // selection. They go to members because the ASSERT macros need a function that returns void.
    void LoadPair()
    {
        // The capture must end before the assertions: gtest prints failures to standard output,
        // and they would be swallowed with whatever is printed while loading.
        testing::internal::CaptureStdout();
        m_base = OpenModel((testsupport::FixtureDir() / "hist5x5" / "HIST5X5.DATA").string(), 1, "s", {});
        m_perm =
            OpenModel((testsupport::FixtureDir() / "hist5x5-perm800" / "HIST5X5-PERM800.DATA").string(), 1, "s", {});
        testing::internal::GetCapturedStdout();
        ASSERT_GT(m_base, 0);
        ASSERT_GT(m_perm, 0);
    }

    int m_base = 0;
    int m_perm = 0;
};

QStringList Texts(const QTreeWidgetItem* parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        texts << parent->child(i)->text(0);
    return texts;
}

// Ticks the children with exactly this text and leaves other ticks alone, so calls add up. A text
// that is not in the tree changes nothing and gives no failure here.
void Check(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            parent->child(i)->setCheckState(0, Qt::Checked);
}

QStringList Checked(const QTreeWidgetItem* parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->checkState(0) == Qt::Checked)
            texts << parent->child(i)->text(0);
    return texts;
}

// The names of an element's children, by a path of element names from the root.
std::vector<std::string> Names(const tinyxml2::XMLDocument& xml, std::initializer_list<const char*> path)
{
    // ROOT is implied, so {"OBJECT", "WELL"} reads ROOT/OBJECT/WELL. Once a step is not found the
    // pointer stays null, so a missing path gives the same empty list as an element without
    // children; a test that must tell them apart looks for the element itself.
    const XMLElement* element = xml.FirstChildElement("ROOT");
    for (const char* step : path)
        element = element ? element->FirstChildElement(step) : nullptr;
    // A child with a MODELID attribute is listed by that id, another by its element name: SOURCE
    // gives model numbers, PARAM gives names such as WaterCut.
    std::vector<std::string> names;
    for (const XMLElement* child = element ? element->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement())
        names.push_back(child->Attribute("MODELID") ? child->Attribute("MODELID") : child->Name());
    return names;
}

} // namespace

TEST_F(ExplotSettingsDialog, WithoutCasesOnlyTheRootIsListedAndOkAsksForASource)
{
    platform::ScopedScriptedPrompts prompts;
    tinyxml2::XMLDocument selection;
    uiDlgExplotSettings dialog(&selection);
    ASSERT_EQ(dialog.m_sourceTree->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.m_sourceTree->topLevelItem(0)->text(0), QString::fromUtf8("数模结果"));
    EXPECT_EQ(dialog.m_sourceTree->topLevelItem(0)->childCount(), 0);
    // The parameters do not depend on a case: ten are offered while the list of sources is still
    // empty.
    EXPECT_EQ(dialog.m_paramTree->topLevelItem(0)->childCount(), 10);
    dialog.accept();
    EXPECT_EQ(prompts->Messages(), QStringList{QString::fromUtf8("请选择至少一个数据源")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(selection.FirstChildElement(), nullptr);
}

TEST_F(ExplotSettingsDialog, ListsSharedNamesOnceAndWritesTheChoiceItShowsAgain)
{
    LoadPair();
    platform::ScopedScriptedPrompts prompts;
    tinyxml2::XMLDocument selection;
    {
        // The block destroys the dialog before the document is read, so the checks below see what
        // the document itself holds.
        uiDlgExplotSettings dialog(&selection);
        dialog.show();
        dialog.grab().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/composite-selection.png");
        QTreeWidgetItem* sources = dialog.m_sourceTree->topLevelItem(0);
        EXPECT_EQ(Texts(sources), (QStringList{"HIST5X5", "HIST5X5-PERM800"}));
        QTreeWidgetItem* groups = dialog.m_objectTree->topLevelItem(0);
        QTreeWidgetItem* wells = dialog.m_objectTree->topLevelItem(1);
        EXPECT_EQ(wells->text(0), QString::fromUtf8("井"));
        // Both cases have the same wells: each is listed once.
        EXPECT_EQ(Texts(wells).size(), 3);
        EXPECT_TRUE(Texts(wells).contains("P1"));
        EXPECT_TRUE(Texts(groups).contains("G1"));

        // The messages in order, each keeping the dialog open.
        Check(sources, "HIST5X5-PERM800");
        // A source but no object gives the first message. The wells ticked next get past that
        // check, and the missing parameter gives the second. The prompts are not cleared between,
        // so both appear in one list.
        dialog.accept();
        Check(wells, "P1");
        Check(wells, "I1");
        dialog.accept();
        EXPECT_EQ(prompts->Messages(), (QStringList{QString::fromUtf8("请选择至少一个对象"),
                                                    QString::fromUtf8("请选择至少一个需要绘制的参数")}));
        EXPECT_EQ(selection.FirstChildElement(), nullptr);

        QTreeWidgetItem* params = dialog.m_paramTree->topLevelItem(0);
        // Ticked with 含水率 first, yet the document lists OilProductionRate before WaterCut, and the
        // reopened tree shows the same order: the tree decides, not the ticking.
        Check(params, QString::fromUtf8("含水率"));
        Check(params, QString::fromUtf8("产油量"));
        dialog.m_historyCheck->setChecked(true);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The source is stored by its model id, not by the name shown in the tree.
    EXPECT_EQ(Names(selection, {"SOURCE"}), std::vector<std::string>{std::to_string(m_perm)});
    // Only wells: the GROUP element is there and empty.
    ASSERT_NE(selection.FirstChildElement("ROOT")->FirstChildElement("OBJECT")->FirstChildElement("GROUP"), nullptr);
    EXPECT_TRUE(Names(selection, {"OBJECT", "GROUP"}).empty());
    const std::vector<std::string> wells = Names(selection, {"OBJECT", "WELL"});
    EXPECT_EQ(wells.size(), 2u);
    EXPECT_EQ(Names(selection, {"PARAM"}), (std::vector<std::string>{"OilProductionRate", "WaterCut"}));
    EXPECT_STREQ(selection.FirstChildElement("ROOT")->FirstChildElement("SETTINGS")->Attribute("HISTFLAG"), "1");

    // Reopened on the page's selection: the same checks; Cancel keeps the document.
    uiDlgExplotSettings again(&selection);
    EXPECT_TRUE(again.m_historyCheck->isChecked());
    EXPECT_EQ(Checked(again.m_sourceTree->topLevelItem(0)), QStringList{"HIST5X5-PERM800"});
    EXPECT_EQ(Checked(again.m_objectTree->topLevelItem(0)), QStringList{});
    EXPECT_EQ(Checked(again.m_objectTree->topLevelItem(1)).size(), 2);
    EXPECT_EQ(Checked(again.m_paramTree->topLevelItem(0)),
              (QStringList{QString::fromUtf8("产油量"), QString::fromUtf8("含水率")}));
    Check(again.m_sourceTree->topLevelItem(0), "HIST5X5");
    again.reject();
    EXPECT_EQ(Names(selection, {"SOURCE"}), std::vector<std::string>{std::to_string(m_perm)});
}

TEST(ExplotPageSettingDialog, ArrowsStepTheNumbersAndOkWritesBothKeys)
{
    platform::ScopedScriptedPrompts prompts;
    boost::property_tree::ptree settings;
    settings.put("page.rows", 2);
    settings.put("page.cols", 1);
    {
        uiDlgExplotPageSetting dialog(&settings);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("页面设置"));
        EXPECT_EQ(dialog.m_rowsEdit->text(), "2");
        // From 2, three clicks give 5. The columns start at 1 and a click down leaves them at 1.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(dialog.m_rowsUp, Qt::LeftButton);
        EXPECT_EQ(dialog.m_rowsEdit->text(), "5");
        QTest::mouseClick(dialog.m_colsDown, Qt::LeftButton);
        EXPECT_EQ(dialog.m_colsEdit->text(), "1");
        dialog.reject();
    }
    // The edit showed 5 when the dialog was rejected, so the clicks alone do not reach the
    // settings.
    EXPECT_EQ(settings.get<int>("page.rows"), 2);

    uiDlgExplotPageSetting dialog(&settings);
    // Text that is no whole number of cells is refused and the dialog stays open.
    for (const char* bad : {"0", "-2", "1.5", ""}) {
        SCOPED_TRACE(bad);
        // Cleared for each text, so a count of 1 means one message for this text and not a sum.
        prompts->Clear();
        dialog.m_colsEdit->setText(bad);
        dialog.accept();
        EXPECT_EQ(prompts->Messages().size(), 1);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(settings.get<int>("page.cols"), 1);
    // The same dialog that refused four texts takes valid ones: a refusal leaves nothing behind
    // that blocks a later OK.
    dialog.m_rowsEdit->setText("3");
    dialog.m_colsEdit->setText("4");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.get<int>("page.rows"), 3);
    EXPECT_EQ(settings.get<int>("page.cols"), 4);
}
