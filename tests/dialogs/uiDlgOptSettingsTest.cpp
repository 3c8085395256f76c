// The index options dialog on the committed streamline fixture and on a case without streamlines.

#include "dialogs/uiDlgOptSettings.h"
#include "platform/ScriptedPrompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Each test gets a fresh case manager, one settings tree and one dialog. The tree works both ways:
// the dialog reads the case from model.id when it opens and writes its answers under compute on
// OK.
class IndexOptionsDialog : public testing::Test {
protected:
    void SetUp() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }
    void TearDown() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }

    // The streamline fixture with its streamlines; any other case with grid and restart only.
    static int Open(const char* folder, const char* deck)
    {
        const std::string letters = std::string(folder) == "sln6x5x2" ? "eisxl" : "eisx";
        // Keeps what OpenModel prints out of the test output; the captured text is dropped. Google
        // Test allows one capture at a time, so it must be ended before the next Open.
        testing::internal::CaptureStdout();
        const int id = OpenModel((testsupport::FixtureDir() / folder / deck).string(), 1, letters, {});
        testing::internal::GetCapturedStdout();
        return id;
    }

    // A dialog opened on the case, as the command opens it.
    void OpenOn(int caseId)
    {
        // The id has to be in the tree before OnInitDialog, which picks the case from it.
        m_settings.put("model.id", caseId);
        m_dialog.m_settings = &m_settings;
        m_dialog.OnInitDialog();
    }

    QStringList FlowEntries() const
    {
        QStringList entries;
        for (int i = 0; i < m_dialog.m_flowTypeCombo->count(); ++i)
            entries << m_dialog.m_flowTypeCombo->itemText(i);
        return entries;
    }

    // Declared before the dialog, so it is destroyed after the dialog that points at it.
    boost::property_tree::ptree m_settings;
    uiDlgOptSettings m_dialog;
};

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST_F(IndexOptionsDialog, AStreamlineCaseOffersEveryIndexAndItsFlowFractionsInListOrder)
{
    const int id = Open("sln6x5x2", "SLN6X5X2.DATA");
    ASSERT_GT(id, 0);
    // Another case current: the dialog makes its own case current.
    ASSERT_GT(Open("cp3x2x2", "CP3X2X2.DATA"), id);
    OpenOn(id);
    EXPECT_EQ(g_resModelManager->GetCurrentId(), id);
    EXPECT_EQ(m_dialog.windowTitle(), Utf8("优化指标计算"));
    for (QCheckBox* box : {m_dialog.m_oilPotentialCheck, m_dialog.m_flowDynamicsCheck, m_dialog.m_scalarFieldCheck,
                           m_dialog.m_slnFlowsCheck, m_dialog.m_slnOilPotentialCheck, m_dialog.m_slnOilCoefCheck,
                           m_dialog.m_slnLorenzCheck}) {
        EXPECT_TRUE(box->isEnabled()) << box->text().toStdString();
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    }
    EXPECT_EQ(m_dialog.m_oilPotLimitEdit->text(), "5.0");
    EXPECT_EQ(m_dialog.m_flowLimitEdit->text(), "-5.5");
    // The fixture's streamline arrays are IFRACWAT, IFRACOIL, IFRACRES in that order.
    EXPECT_EQ(FlowEntries(), (QStringList{Utf8("1.地层水总流量"), Utf8("3.地层原油总流量"), Utf8("2.地层流体总流量")}));
    EXPECT_TRUE(m_dialog.m_flowTypeCombo->isEnabled());
    EXPECT_EQ(m_dialog.m_flowTypeCombo->currentIndex(), 0);

    // The edits take only digits, signs and points.
    m_dialog.m_oilPotLimitEdit->clear();
    // Typed key by key, because the filter works on typing: the a is refused and 70.5 remains. The
    // edit is cleared first, since the keys would otherwise join the default 5.0.
    QTest::keyClicks(m_dialog.m_oilPotLimitEdit, "7a0.5");
    EXPECT_EQ(m_dialog.m_oilPotLimitEdit->text(), "70.5");
    // The box was ticked on opening, so one click turns it off and it is written as 0 below.
    QTest::mouseClick(m_dialog.m_slnLorenzCheck, Qt::LeftButton);
    m_dialog.m_flowTypeCombo->setCurrentIndex(1);
    m_dialog.accept();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_settings.get<int>("compute.oilpotential"), 1);
    EXPECT_EQ(m_settings.get<int>("compute.flowdynamics"), 1);
    EXPECT_EQ(m_settings.get<int>("compute.scalerfield"), 1);
    EXPECT_EQ(m_settings.get<int>("compute.slnflows"), 1);
    EXPECT_EQ(m_settings.get<int>("compute.slnoilpotential"), 1);
    EXPECT_EQ(m_settings.get<int>("compute.slnoilcoef"), 1);
    EXPECT_EQ(m_settings.get<int>("compute.slnlorenz"), 0);
    // The limits are children of compute.scalerfield, which also has its own value 1; a property
    // tree node can hold both.
    EXPECT_DOUBLE_EQ(m_settings.get<double>("compute.scalerfield.oilpotlimit"), 70.5);
    EXPECT_DOUBLE_EQ(m_settings.get<double>("compute.scalerfield.flowlimit"), -5.5);
    // Row 1 is the entry labelled 3, and it is stored as 2. The value therefore comes from the
    // entry itself and is not the row index.
    EXPECT_EQ(m_settings.get<int>("compute.slnflows.type"), 2) << "the oil entry";
}

TEST_F(IndexOptionsDialog, WithoutStreamlinesOrWithBundleFlowsOffTheTypeIsMinusOne)
{
    const int plain = Open("cp3x2x2", "CP3X2X2.DATA");
    ASSERT_GT(plain, 0);
    OpenOn(plain);
    EXPECT_TRUE(m_dialog.m_oilPotentialCheck->isEnabled());
    // Only the four streamline indexes are closed to this case; the others stay available, as the
    // oil potential box shows.
    for (QCheckBox* box :
         {m_dialog.m_slnFlowsCheck, m_dialog.m_slnOilPotentialCheck, m_dialog.m_slnOilCoefCheck, m_dialog.m_slnLorenzCheck}) {
        EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    }
    EXPECT_FALSE(m_dialog.m_flowTypeCombo->isEnabled());
    EXPECT_EQ(m_dialog.m_flowTypeCombo->count(), 0);
    m_dialog.accept();
    // The key is written even though there is nothing to choose, so a reader finds -1 instead of
    // no entry.
    EXPECT_EQ(m_settings.get<int>("compute.slnflows.type"), -1);
    EXPECT_EQ(m_settings.get<int>("compute.slnflows"), 0);

    // Unchecking the bundle flows after opening keeps the combo as it was and writes -1.
    uiDlgOptSettings dialog;
    boost::property_tree::ptree settings;
    settings.put("model.id", Open("sln6x5x2", "SLN6X5X2.DATA"));
    dialog.m_settings = &settings;
    dialog.OnInitDialog();
    QTest::mouseClick(dialog.m_slnFlowsCheck, Qt::LeftButton);
    // The combo still has its three entries, so the -1 below comes from the unticked box and not
    // from an empty combo.
    EXPECT_TRUE(dialog.m_flowTypeCombo->isEnabled());
    EXPECT_EQ(dialog.m_flowTypeCombo->count(), 3);
    dialog.accept();
    EXPECT_EQ(settings.get<int>("compute.slnflows.type"), -1);
}

TEST_F(IndexOptionsDialog, ALimitThatIsNotOneNumberIsRefusedAndNothingIsWritten)
{
    const int id = Open("cp3x2x2", "CP3X2X2.DATA");
    ASSERT_GT(id, 0);
    OpenOn(id);
    platform::ScopedScriptedPrompts prompts;
    // No number at all, a sign alone, two points and two signs. All of them consist of characters
    // the edit accepts, so the check on OK has to catch them.
    for (const char* text : {"", "-", "1.2.3", "--5"}) {
        // Forgets the message of the previous text, so each refusal must raise exactly one of its
        // own.
        prompts->Clear();
        // setText does not pass through the typing filter, so the text arrives as it stands.
        m_dialog.m_flowLimitEdit->setText(text);
        m_dialog.setResult(QDialog::Rejected);
        m_dialog.accept();
        EXPECT_EQ(m_dialog.result(), QDialog::Rejected) << text;
        EXPECT_EQ(prompts->Messages().size(), 1) << text;
        // Nothing at all is stored under compute, not even the ticks and the other limit, which
        // are valid.
        EXPECT_EQ(m_settings.count("compute"), 0u) << text;
    }
    // Without a settings tree OK does nothing at all.
    uiDlgOptSettings loose;
    // m_settings is left unset, and opening must still work and tick the default boxes.
    loose.OnInitDialog();
    EXPECT_TRUE(loose.m_oilPotentialCheck->isChecked());
    loose.accept();
    EXPECT_EQ(loose.result(), QDialog::Rejected);
}
