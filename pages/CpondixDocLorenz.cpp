// Lorenz pages (the curve of the shown report step, or the coefficient over time) and the
// dispersity page, each one line in one viewport.

#include "pages/CpondixDoc.h"

#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "results/tlvResModelManager.h"

using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPointStyle;
using talven::canvas::tlvViewport;

namespace {

// Alpha is in the top byte and red in the lowest, which makes opaque red 0xff0000ff.
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kWhite = 0xffffffff;

// Finds the first line of viewport 0, or null when there is no viewport or no line in it. The kind
// is compared first because static_cast makes no check of its own.
tlvPlotLine* LineOf(const talven::canvas::tlvCanvas2D& canvas)
{
    tlvViewport* viewport = canvas.GetViewportCount() > 0 ? canvas.GetViewport(0) : nullptr;
    if (!viewport)
        return nullptr;
    for (int i = 0; i < viewport->GetPlotObjectCount(); ++i)
        if (viewport->GetPlotObject(i)->GetPlotKind() == tlvPlotLine::KIND_LINE)
            return static_cast<tlvPlotLine*>(viewport->GetPlotObject(i));
    return nullptr;
}

// Callers remove the old viewports first, so the one added here becomes viewport 0, where LineOf
// searches.
tlvPlotLine* AddLineViewport(talven::canvas::tlvCanvas2D& canvas)
{
    tlvViewport* viewport = canvas.AddViewport(0, 0, 100, 100);
    return static_cast<tlvPlotLine*>(viewport->CreatePlotObject(tlvPlotLine::KIND_LINE));
}

void SetTitles(tlvPlotLine& line, const std::string& xTitle, const std::string& yTitle)
{
    line.XAxis().m_title.m_text = xTitle;
    line.YAxis().m_title.m_text = yTitle;
}

void SetLabelDigits(talven::canvas::tlvPlotAxis2D& axis, int digits)
{
    axis.m_labelDigits = digits;
    // Has to follow the assignment to take up the new digit count.
    axis.UpdateLabelFormat();
}

void SetLabel(tlvPlotLine& line, const std::string& label)
{
    line.m_name = label;
    line.m_legend.SetName(label);
}

// The values of a restart property at a time in days, widened; empty when absent.
void ValuesAt(const tlvSolutionResult& solution, const char* name, double days, std::vector<double>& values)
{
    values.clear();
    tlvSolutionPropertyArray* array = solution.FindPropertyArray(name);
    // A missing property, a time without data or a property without floats ends in a null pointer,
    // and values stays empty.
    tlvSolutionProperty* property = array ? array->FindAtTime(days) : nullptr;
    const std::vector<float>* stored = property ? property->GetRealArray() : nullptr;
    if (stored)
        values.assign(stored->begin(), stored->end());
}

} // namespace

// Rebuilds the page for a case. An unknown case, or one that cannot be activated, returns -1
// before the old viewports are touched.
int CpondixDoc::BuildLorenzPlot(int caseId)
{
    const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    if (!model || !ActivateCase(caseId))
        return -1;
    m_modelId = caseId;
    m_plotType = PT_LORENZ;
    // The case id and the time steps must be in place before UpdateLorenzCurve runs, because
    // GetLorenzCurve finds the model by m_modelId and the date in m_timeSteps.
    LoadTimeSteps(model);

    m_canvas.RemoveAllViewports();
    tlvPlotLine* line = AddLineViewport(m_canvas);
    if (!line)
        return -1;
    UpdateLorenzCurve();
    if (m_lorenzMode != 0) {
        // The time span and size of the coefficients vary by case, so the axes are fitted, which
        // needs the points set just above.
        line->FitToData();
        SetLabel(*line, "洛伦兹系数");
    } else {
        // A fixed range of 0 to 1 on both axes, instead of a fit, keeps the curves of different
        // report steps on one scale.
        line->SetRanges(0.0, 1.0, 0.0, 1.0);
        line->UpdateTransform();
        tlvPointStyle marker;
        marker.m_symbolSize = 2;
        marker.m_symbol = 0;
        marker.m_border.m_visible = false;
        marker.m_border.m_color = kRed;
        marker.m_filled = true;
        marker.m_fillColor = kWhite;
        line->SetPointStyle(marker);
        SetLabel(*line, "洛伦兹曲线");
    }
    FitCanvasToView();
    m_canvas.SetGrid(1, 1);
    m_canvas.LayoutViewports();
    m_canvas.m_redraw = true;
    if (m_viewer)
        m_viewer->Repaint();
    return 0;
}

// Refills the existing line for the current mode and step, and returns 0 even when there is no
// line. Axis ranges and the redraw flag are left alone, so a change of m_lorenzMode needs
// BuildLorenzPlot to get matching ranges.
int CpondixDoc::UpdateLorenzCurve()
{
    tlvPlotLine* line = LineOf(m_canvas);
    if (!line)
        return 0;
    std::vector<double> xs, ys;
    if (m_lorenzMode != 0) {
        GetLorenzCoefficients(xs, ys);
        SetTitles(*line, "Time(Days)", "Lorenz Coef");
        // Coefficients of one case move in the second or third decimal.
        SetLabelDigits(line->YAxis(), 4);
    } else {
        GetLorenzCurve(xs, ys);
        SetTitles(*line, "Lorenz Phi", "Lorenz F");
        SetLabelDigits(line->YAxis(), 2);
    }
    line->SetData(xs, ys);
    return 0;
}

// Both vectors come back empty when the case, its solution or the shown step is unavailable, so
// UpdateLorenzCurve clears the line instead of leaving the previous step's points.
void CpondixDoc::GetLorenzCurve(std::vector<double>& xs, std::vector<double>& ys) const
{
    xs.clear();
    ys.clear();
    const tlvReservoirModel* model = g_resModelManager->FindModel(m_modelId);
    if (!model || !ActivateCase(m_modelId) || !model->m_solution || model->m_solution->GetStepCount() == 0)
        return;
    // The sign is tested before the cast, since -1 would turn into a huge size_t. An empty step
    // list is caught here as well.
    if (m_curTimeStep < 0 || std::size_t(m_curTimeStep) >= m_timeSteps.size())
        return;
    // A shown time without a restart step (a streamline step alone) finds no array.
    const double days = model->m_solution->GetDaysAtDate(m_timeSteps[std::size_t(m_curTimeStep)]);
    ValuesAt(*model->m_solution, "LORZF", days, ys);
    ValuesAt(*model->m_solution, "LORZPHI", days, xs);
}

void CpondixDoc::GetLorenzCoefficients(std::vector<double>& times, std::vector<double>& values) const
{
    times.clear();
    values.clear();
    const tlvReservoirModel* model = g_resModelManager->FindModel(m_modelId);
    if (!model || !ActivateCase(m_modelId) || !model->m_solution)
        return;
    tlvSolutionPropertyArray* array = model->m_solution->FindPropertyArray("LORZCOEF");
    if (!array)
        return;
    array->GetTimes(times);
    for (double time : times) {
        tlvSolutionProperty* property = array->FindAtTime(time);
        const std::vector<float>* stored = property ? property->GetRealArray() : nullptr;
        // One value is pushed for each time, so both vectors keep the same length. Just the first
        // stored float counts: with times 10, 20 and 30 and nothing stored at 20, the values could
        // be 0.31, 0.0 and 0.35.
        values.push_back(stored && !stored->empty() ? double(stored->front()) : 0.0);
    }
}

// Replaces the page with one line through points the caller supplies. The y title is the first
// argument and the x title the last, and the y title also names the legend entry. m_plotType, the
// grid and the redraw flag are not set here.
void CpondixDoc::PlotDispersityCurve(const std::string& yTitle, const std::vector<double>& xs,
                                     const std::vector<double>& ys, const std::string& xTitle)
{
    m_canvas.RemoveAllViewports();
    tlvPlotLine* line = AddLineViewport(m_canvas);
    if (!line)
        return;
    line->SetData(xs, ys);
    line->FitToData();
    SetTitles(*line, xTitle, yTitle);
    // A legend entry without a name reads as a stray point beside the first one.
    SetLabel(*line, yTitle);
}
