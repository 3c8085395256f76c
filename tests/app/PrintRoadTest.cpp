// Printing a page as a user does: print set-up first, then print, quick print or preview, all on
// the one printer the set-up edited; a print with nowhere to go says so.

#include "tests/app/RoadSupport.h"

#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "kit/ExtendedTree.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace fs = std::filesystem;

namespace {

// The width and height in points of the first page's MediaBox of a PDF file; zeros when none.
std::pair<double, double> MediaBox(const fs::path& pdf)
{
    const QString text = QString::fromLatin1(ReadFileText(pdf));
    const QRegularExpressionMatch match =
        QRegularExpression(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])").match(text);
    if (!match.hasMatch())
        return {0.0, 0.0};
    return {match.captured(3).toDouble() - match.captured(1).toDouble(),
            match.captured(4).toDouble() - match.captured(2).toDouble()};
}

class PrintRoadTest : public RoadTest {
protected:
    // A grid map of the fixture's PERMX, opened from the results tree.
    void OpenMap()
    {
        const int caseId = LoadCase(testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA");
        ASSERT_GT(caseId, 0);
        QTreeWidgetItem* permx = TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PERMX"));
        ASSERT_NE(permx, nullptr);
        SelectOnly(permx);
        emit Frame().GetWorkSpace().GetTree()->itemDoubleClicked(permx, 0);
        QApplication::processEvents();
        ASSERT_NE(GetActivePlotView(), nullptr);
    }

    testsupport::TempDir m_out{"print-road"};
};

// A5 landscape in points: 595.3 × 419.5.
constexpr double kA5Long = 595.3, kA5Short = 419.5;

} // namespace

TEST_F(PrintRoadTest, ThePaperAndOrientationOfPrintSetUpReachEveryPrint)
{
    OpenMap();
    const fs::path pdf = m_out.Path() / "page.pdf";
    m_prompts->QueuePrinterSetup(true, [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
    });
    ASSERT_TRUE(Run(ID_FILE_PRINT_SETUP));

    // Quick print: straight to the set-up's printer.
    ASSERT_TRUE(Run(ID_FILE_PRINT_DIRECT));
    auto [width, height] = MediaBox(pdf);
    EXPECT_NEAR(width, kA5Long, 1.0);
    EXPECT_NEAR(height, kA5Short, 1.0);
    EXPECT_GT(fs::file_size(pdf), 2000u) << "the page was drawn";
    fs::remove(pdf);

    // Print: the print dialog opens on the same printer, and OK prints with its settings.
    QPrinter* asked = nullptr;
    AnswerDialogsWith([&asked](QDialog& dialog) {
        if (auto* print = dynamic_cast<QPrintDialog*>(&dialog))
            asked = print->printer();
        // Shown, as exec shows it: the dialog fills its fields from the printer when it shows.
        dialog.show();
        QApplication::processEvents();
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(Run(ID_FILE_PRINT));
    EXPECT_EQ(asked, &Frame().GetPrinter());
    std::tie(width, height) = MediaBox(pdf);
    EXPECT_NEAR(width, kA5Long, 1.0);
    EXPECT_NEAR(height, kA5Short, 1.0);

    // Preview: the same printer, so what it shows and prints is the set-up's page.
    QPrinter* previewed = nullptr;
    AnswerDialogsWith([&previewed](QDialog& dialog) {
        if (auto* preview = dynamic_cast<QPrintPreviewDialog*>(&dialog))
            previewed = preview->printer();
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    ASSERT_TRUE(Run(ID_FILE_PRINT_PREVIEW));
    ASSERT_EQ(previewed, &Frame().GetPrinter());
    EXPECT_EQ(previewed->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(previewed->pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_TRUE(m_prompts->Messages().isEmpty()) << m_prompts->Messages().join("; ").toStdString();
}

TEST_F(PrintRoadTest, APrintWithNoPrinterAndNoOutputFileSaysSo)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    OpenPage(PT_GRIDMAP);
    m_prompts->Clear();
    ASSERT_TRUE(Run(ID_FILE_PRINT_DIRECT));
    EXPECT_EQ(m_prompts->Messages(),
              QStringList{QString::fromUtf8("没有可用的打印机：请在打印设置中选择打印机，或选择输出到文件")});
}
