// The injection optimisation dialog opened from a streamline map of the sln6x5x2 fixture, its
// buttons clicked as a user would: Optimise lists the wells, Export writes the well controls.

#include "tests/app/RoadSupport.h"

#include "app/Resource.h"
#include "dialogs/uiDlgOptInjection.h"
#include "pages/CpondixDoc.h"
#include "results/tlvResModelManager.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Runs the script with the deck as its only argument, both shell-quoted because the command goes
// through popen's shell. Stderr is folded into the returned text, so a Python traceback appears in
// the assertions that print it. The exit status isn't looked at, and a pipe that can't be opened
// gives an empty string.
std::string RunPython(const fs::path& script, const fs::path& deck)
{
    const std::string command = std::string(testsupport::kSystemPython) + " " +
                                testsupport::ShellQuote(script.string()) + " " +
                                testsupport::ShellQuote(deck.string()) + " 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // The bytes read carry no terminating zero, so the count from fread is passed to append; a
        // count of 0 ends the loop.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

struct GridRow {
    std::string well;
    double rate;
};

// Both cells of every row must hold an item, since item() returns null for an unset cell. Rate
// text that isn't a number becomes 0, which the check for rates above 0 then catches.
std::vector<GridRow> GridRows(const QTableWidget& grid)
{
    std::vector<GridRow> rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows.push_back({grid.item(row, 0)->text().toStdString(), grid.item(row, 1)->text().toDouble()});
    return rows;
}

} // namespace

class OptInjectionRoadTest : public RoadTest {
protected:
    // Loads the fixture with its streamlines and opens its IFRACWAT streamline map.
    CpondixDoc* OpenStreamlinePage(int& caseId)
    {
        AcceptDialogs(true);
        caseId = LoadCase(testsupport::FixtureDir() / "sln6x5x2" / "SLN6X5X2.DATA");
        return OpenStreamlineMap(caseId, "IFRACWAT");
    }

    // Made anew for each test, so the second test can require it to be empty.
    testsupport::TempDir m_out{"opt-injection"};
};

TEST_F(OptInjectionRoadTest, OptimiseListsTheWellsAndExportWritesTheirControls)
{
    int caseId = 0;
    CpondixDoc* page = OpenStreamlinePage(caseId);
    ASSERT_NE(page, nullptr);
    // The flows are computed for step 0, the step the page is then checked to show, before the
    // dialog opens.
    tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    ASSERT_EQ(model->ComputeStreamlineFlows(0), 0);
    ASSERT_EQ(page->m_curTimeStep, 0);
    const std::string stepText = page->m_timeSteps.at(0);

    const std::string include = m_out.File("controls.inc");
    QString caption;
    QStringList flows;
    std::vector<GridRow> rows, rowsAfterRefusals;
    QStringList refusals;
    // The handler runs while the dialog is open and copies what it sees into the locals above; the
    // checks follow once the command has returned. If the dialog never appears, rows stays empty
    // and the size check stops the test.
    AnswerDialogsWith([&](QDialog& dialog) {
        auto* opt = dynamic_cast<uiDlgOptInjection*>(&dialog);
        if (!opt)
            return int(QDialog::Rejected);
        caption = opt->windowTitle();
        for (int i = 0; i < opt->m_flowCombo->count(); ++i)
            flows << opt->m_flowCombo->itemText(i);
        // Bundle oil volume, reservoir-fluid fractions; a range of 2 typed over the default.
        opt->m_methodCombo->setCurrentIndex(1);
        // Chosen by text because the list order is 1, 3, 2: the entry numbered 2 sits at index 2.
        opt->m_flowCombo->setCurrentIndex(opt->m_flowCombo->findText(QString::fromUtf8("2.地层流体总流量")));
        opt->m_rangeEdit->setText("2");
        QTest::mouseClick(opt->m_optimiseButton, Qt::LeftButton);
        rows = GridRows(*opt->m_grid);
        opt->grab().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/opt-injection.png");

        // A lone minus sign is refused; a failed computation keeps the grid's rows.
        m_prompts->Clear();
        opt->m_limitEdit->setText("-");
        QTest::mouseClick(opt->m_optimiseButton, Qt::LeftButton);
        // A valid limit is needed again, or the next click would stop at the number check and
        // never reach the computation.
        opt->m_limitEdit->setText("1.0");
        // The local copy keeps the solution alive while the model's pointer is empty, which makes
        // the computation fail. It is put back before the export and the rest of the test.
        const std::shared_ptr<tlvSolutionResult> solution = model->m_solution;
        model->m_solution.reset();
        QTest::mouseClick(opt->m_optimiseButton, Qt::LeftButton);
        model->m_solution = solution;
        // Copied before the next Clear, which leaves the export's own message as the only one to
        // be checked later.
        refusals = m_prompts->Messages();
        rowsAfterRefusals = GridRows(*opt->m_grid);

        m_prompts->Clear();
        m_prompts->QueuePath(QString::fromStdString(include));
        QTest::mouseClick(opt->m_exportButton, Qt::LeftButton);
        opt->accept();
        return dialog.result();
    });
    // The pane may already hold lines; with 10 of them, mid(10) later yields just those added by
    // this command.
    const int outputBefore = OutputRows().size();
    ASSERT_TRUE(Run(IDC_BTN_OPTINJECTION));

    EXPECT_EQ(caption, QString::fromUtf8("注入量优化 - 日期 ") + QString::fromStdString(stepText) + " ");
    EXPECT_EQ(flows, (QStringList{QString::fromUtf8("1.地层水总流量"), QString::fromUtf8("3.地层原油总流量"),
                                  QString::fromUtf8("2.地层流体总流量")}));
    // The wells only, in order of first appearance; the end points EXPAND and COMPRESS are left out.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].well, "INJ1");
    EXPECT_EQ(rows[1].well, "PROD");
    EXPECT_EQ(rows[2].well, "INJ2");
    for (const GridRow& row : rows)
        EXPECT_GT(row.rate, 0.0) << row.well;
    EXPECT_EQ(refusals,
              (QStringList{QString::fromUtf8("参数必须是一个数字，请检查"), QString::fromUtf8("计算出错！")}));
    ASSERT_EQ(rowsAfterRefusals.size(), rows.size());
    EXPECT_EQ(rowsAfterRefusals[0].rate, rows[0].rate);
    // The factors and totals went to the output pane.
    const QStringList output = OutputRows().mid(outputBefore);
    EXPECT_TRUE(std::any_of(output.begin(), output.end(), [](const QString& line) {
        return line.startsWith("INJ1 to PROD w: ");
    })) << output.join("|").toStdString();

    // Injectors under WCONINJE, the producer under WCONPROD, at the grid's rates.
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("保存文件完成") + QString::fromStdString(include)});
    // The file groups wells by keyword, not in grid order: rows 0 and 2 are the injectors, row 1
    // the producer. The 3* skips the oil, water and gas rates so that the number lands in the
    // liquid rate. Rates print with the stream's default six significant digits.
    std::ostringstream expected;
    expected << "WCONINJE\n'INJ1'  WATER  OPEN  RATE  " << rows[0].rate << "  /\n'INJ2'  WATER  OPEN  RATE  "
             << rows[2].rate << "  /\n/\n\nWCONPROD\n'PROD'  OPEN  LRAT  3*  " << rows[1].rate << "  /\n/\n";
    EXPECT_EQ(ReadFileText(include), expected.str());

    // OPM's parser reads the include in the fixture deck's SCHEDULE, with the grid's rates.
    SKIP_WITHOUT_OPM_READERS();
    std::string deck = ReadFileText(testsupport::FixtureDir() / "sln6x5x2" / "SLN6X5X2.DATA");
    // The newlines on both sides match the keyword alone on its line. Inserting at tstep + 1 keeps
    // the first newline and puts the include just before TSTEP, so the controls apply from that
    // step. The path is quoted because a bare slash would end the record.
    const std::size_t tstep = deck.find("\nTSTEP\n");
    ASSERT_NE(tstep, std::string::npos);
    deck.insert(tstep + 1, "INCLUDE\n'" + include + "' /\n\n");
    // The unnamed stream closes at the end of this statement, so the deck is complete before
    // Python opens it.
    std::ofstream(m_out.File("WITH_CONTROLS.DATA")) << deck;
    const std::string parsed = RunPython(testsupport::FixtureDir().parent_path() / "app" / "well_controls.py",
                                         m_out.File("WITH_CONTROLS.DATA"));
    // Reads the number right after a label: in "WCONINJE INJ1 250.5" the label takes 14 characters
    // and stod gets "250.5". A missing label gives -1, which can't equal a grid rate, as those
    // were checked to be positive.
    const auto rateOf = [&parsed](const std::string& line) {
        const std::size_t at = parsed.find(line);
        return at == std::string::npos ? -1.0 : std::stod(parsed.substr(at + line.size()));
    };
    EXPECT_DOUBLE_EQ(rateOf("WCONINJE INJ1 "), rows[0].rate) << parsed;
    EXPECT_DOUBLE_EQ(rateOf("WCONINJE INJ2 "), rows[2].rate) << parsed;
    EXPECT_DOUBLE_EQ(rateOf("WCONPROD PROD "), rows[1].rate) << parsed;
}

TEST_F(OptInjectionRoadTest, OtherPagesAndEmptyGridsSayWhatIsMissing)
{
    int caseId = 0;
    CpondixDoc* page = OpenStreamlinePage(caseId);
    ASSERT_NE(page, nullptr);

    // Export before any optimisation, and Cancel at the save dialog, write nothing.
    QStringList messages;
    // The first export meets an empty grid and its message is copied at once. Optimising then
    // fills the grid, so the second export gets as far as the path prompt, where no queued path
    // means Cancel. The Clear in between lets the later check show that cancelling adds no
    // message.
    AnswerDialogsWith([&](QDialog& dialog) {
        auto* opt = dynamic_cast<uiDlgOptInjection*>(&dialog);
        if (!opt)
            return int(QDialog::Rejected);
        QTest::mouseClick(opt->m_exportButton, Qt::LeftButton);
        messages = m_prompts->Messages();
        QTest::mouseClick(opt->m_optimiseButton, Qt::LeftButton);
        m_prompts->Clear();
        QTest::mouseClick(opt->m_exportButton, Qt::LeftButton);
        opt->reject();
        return dialog.result();
    });
    m_prompts->Clear();
    ASSERT_TRUE(Run(IDC_BTN_OPTINJECTION));
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("没有数据")});
    EXPECT_TRUE(m_prompts->Messages().isEmpty());
    EXPECT_TRUE(fs::is_empty(m_out.Path()));

    // On another kind of page the command says what it needs.
    page->m_plotType = PT_GRIDMAP;
    m_prompts->Clear();
    // The dialog handler is still installed; had the dialog opened instead, its Clear would have
    // left no message to match.
    ASSERT_TRUE(Run(IDC_BTN_OPTINJECTION));
    EXPECT_EQ(m_prompts->Messages(),
              QStringList{QString::fromUtf8("需要显示流线图形，并选择需要优化的时间步，请检查数据重新操作！")});
}
