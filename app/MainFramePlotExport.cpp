// The plot-data export: the curves of the active line-plot, Lorenz or dispersity page as text.

#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "kit/CommandRegistry.h"
#include "pages/CpondixDoc.h"
#include "platform/IncludeFilePrompt.h"
#include "platform/Prompts.h"
#include "util/StringHelpers.h"

#include <fstream>

using talven::canvas::tlvPlotLine;

namespace {

// Writes the curves of the active line, Lorenz or dispersity page to a text file the user names.
// OnBtnExportPlots checks the page, asks for the path and reports the result, while WritePlotData
// walks the canvas and counts the curves.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Every line of every viewport in order: a numbered header, the axis titles, then its points.
// The number of curves written.
int WritePlotData(std::ostream& out, const talven::canvas::tlvCanvas2D& canvas)
{
    int count = 0;
    for (int v = 0; v < canvas.GetViewportCount(); ++v) {
        const talven::canvas::tlvViewport& viewport = *canvas.GetViewport(v);
        for (int i = 0; i < viewport.GetPlotObjectCount(); ++i) {
            const auto* line = dynamic_cast<const tlvPlotLine*>(viewport.GetPlotObject(i));
            // Other plot objects, and line objects of another kind, are skipped without using up a
            // number. The count runs on across viewports: two viewports with two curves each give
            // 1 to 4.
            if (!line || line->GetPlotKind() != tlvPlotLine::KIND_LINE)
                continue;
            out << "#Line plot data NO.=" << ++count << '\n';
            out << line->XAxis().m_title.m_text << ' ' << line->YAxis().m_title.m_text << '\n';
            // Unequal arrays are cut to the shorter one: 100 x values and 98 y values give 98
            // rows.
            const std::size_t points = std::min(line->m_xData.size(), line->m_yData.size());
            for (std::size_t p = 0; p < points; ++p)
                out << line->m_xData[p] << "  " << line->m_yData[p] << '\n';
        }
    }
    return count;
}

void OnBtnExportPlots()
{
    const CpondixDoc* document = GetActivePlotView() ? GetActivePlotDoc() : nullptr;
    if (!document || (document->m_plotType != PT_LINE && document->m_plotType != PT_LORENZ &&
                      document->m_plotType != PT_DISPERSITY))
        return;
    if (document->m_canvas.GetPlotObjectCount() == 0) {
        platform::MessageBox(Utf8("没有曲线数据可以导出"));
        return;
    }
    QString path;
    // A non-zero result ends the command without a message, before any file is opened.
    if (platform::AskIncludeFileName(path) != 0)
        return;
    std::ofstream out(talven::utils::CStringToUtf8(path.toStdWString()));
    if (!out) {
        platform::MessageBox(Utf8("打开输出文件错误"));
        return;
    }
    const int count = WritePlotData(out, document->m_canvas);
    // Closing flushes the buffered text and records a failure in the stream, so the test after it
    // also catches an error in the last write.
    out.close();
    if (!out) {
        platform::MessageBox(Utf8("打开输出文件错误"));
        return;
    }
    platform::MessageBox(Utf8("导出%1条曲线到文件").arg(count));
}

} // namespace

void CMainFrame::RegisterPlotExportCommands()
{
    m_commands->Register(IDC_BTN_EXPORT_PLOTS, [] { OnBtnExportPlots(); });
}
