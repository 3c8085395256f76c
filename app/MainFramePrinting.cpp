// Printing of plot pages: print, quick print and preview on the frame's one printer, so that the
// paper, orientation and printer chosen in print set-up reach every print.

#include "app/CMainFrame.h"
#include "pages/CpondixView.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// A print goes to a file chosen in the set-up, or to a printer the system has.
bool HasPrintTarget(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return true;
    return !QPrinterInfo::availablePrinters().isEmpty() && !printer.printerName().isEmpty();
}

void SayNoPrinter()
{
    platform::MessageBox(QString::fromUtf8("没有可用的打印机：请在打印设置中选择打印机，或选择输出到文件"));
}

} // namespace

void CMainFrame::PrintView(CpondixView& view, bool askFirst)
{
    QPrinter& printer = GetPrinter();
    if (askFirst) {
        QPrintDialog dialog(&printer, &view);
        if (platform::RunModal(dialog) != QDialog::Accepted)
            return;
    }
    if (!HasPrintTarget(printer)) {
        SayNoPrinter();
        return;
    }
    view.Print(printer);
}

void CMainFrame::PreviewView(CpondixView& view)
{
    view.PrintPreview(GetPrinter());
}
