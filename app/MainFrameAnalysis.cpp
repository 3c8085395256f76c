// The analysis commands of the results tree and the pages they open: the flow-field indices with
// their options dialog, the dispersity report with its page, the grid connections and clusters,
// and the Lorenz page with its switch. Each resolves the case it works on once: the selected
// item's case, or the active page's.

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/CpondixApp.h"
#include "app/MissingInputsText.h"
#include "app/Resource.h"
#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/tlvViewport.h"
#include "dialogs/uiDlgOptSettings.h"
#include "kit/CommandRegistry.h"
#include "pages/AxisRoom.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "util/TreeItemKey.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

using talven::utils::tlvTreeItemData;

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A code of the shell: no loaded case has the item's id.
constexpr int kNoCase = -119;
constexpr int kNoGrid = -114;
constexpr int kNoConnections = -113; // clusters asked for before the cell connections
// Patches below this area (in the grid's squared length unit) count for no step's indices.
constexpr double kDispersityMinimumArea = 210.0;
const char* const kFavourableLabels = "SYYFSDH";

std::optional<tlvTreeItemData> SelectedItem(const CMainFrame& frame)
{
    const std::string key = frame.GetWorkSpace().GetSelectedKey();
    if (key.empty())
        return std::nullopt;
    return tlvTreeItemData(key, "@");
}

// Which indices the options dialog asked for.
struct IndexChoice {
    bool oilPotential = false;
    bool flowDynamics = false;
    bool scalarField = false;
    bool slnFlows = false;
    bool slnOilPotential = false;
    bool slnOilCoef = false;
    bool slnLorenz = false;
    double oilPotentialLimit = 0.0;
    double flowLimit = 0.0;
    int flowType = -1;

    // The Lorenz arrays are restart arrays too, though the index belongs to the streamlines.
    bool AnyRestart() const { return oilPotential || flowDynamics || scalarField || slnLorenz; }
    bool AnyStreamline() const { return slnFlows || slnOilPotential || slnOilCoef || slnLorenz; }
};

IndexChoice ReadChoice(const boost::property_tree::ptree& settings)
{
    IndexChoice choice;
    auto on = [&settings](const char* key) { return settings.get<int>(key, 0) == 1; };
    choice.oilPotential = on("compute.oilpotential");
    choice.flowDynamics = on("compute.flowdynamics");
    choice.scalarField = on("compute.scalerfield");
    choice.slnFlows = on("compute.slnflows");
    choice.slnOilPotential = on("compute.slnoilpotential");
    choice.slnOilCoef = on("compute.slnoilcoef");
    choice.slnLorenz = on("compute.slnlorenz");
    choice.oilPotentialLimit = settings.get<double>("compute.scalerfield.oilpotlimit", 0.0);
    choice.flowLimit = settings.get<double>("compute.scalerfield.flowlimit", 0.0);
    choice.flowType = settings.get<int>("compute.slnflows.type", -1);
    return choice;
}

// A failure's message with its code and what the case lacked, in the output pane and a box.
void ReportFailure(CMainFrame& frame, const QString& text)
{
    frame.GetOutputBar().AddMessage(text);
    platform::MessageBox(text);
}

// Runs the chosen computations in their fixed order; each failure says so and the next still runs.
void RunIndices(CMainFrame& frame, tlvReservoirModel* model, const IndexChoice& choice)
{
    using Step = tlvReservoirModel::AnalysisStep;
    auto report = [&frame, model](const char* text, int code, std::initializer_list<Step> steps) {
        if (code == 0)
            return;
        QString message = Utf8(text).arg(code);
        if (model) {
            // Every input the steps lack, each once: one message tells the user all there is to add.
            std::vector<std::string> missing;
            for (const Step step : steps)
                for (std::string& name : model->MissingAnalysisInputs(step))
                    if (std::find(missing.begin(), missing.end(), name) == missing.end())
                        missing.push_back(std::move(name));
            message += MissingInputsText(model->GetName(), code, missing);
        }
        ReportFailure(frame, message);
    };
    if (choice.oilPotential || choice.flowDynamics) {
        int code = model ? model->ComputeOilPotential() : kNoCase;
        if (code == 0)
            code = model->ComputeFlowDynamics();
        report("计算剩余油潜力和水动力学参数出错，出错代码=%1", code, {Step::OilPotential, Step::FlowDynamics});
    }
    if (choice.scalarField)
        report("计算流量场参数（标量流场）出错，出错代码=%1",
               model ? model->ComputeScalarField(choice.oilPotentialLimit, choice.flowLimit) : kNoCase,
               {Step::ScalarField});
    if (choice.slnFlows || choice.slnOilPotential || choice.slnOilCoef)
        report("计算流线相关结果出错，出错代码=%1", model ? model->ComputeStreamlineFlows(choice.flowType) : kNoCase,
               {});
    if (choice.slnLorenz)
        report("计算洛伦兹系数等相关结果出错，出错代码=%1", model ? model->ComputeLorenzCurve() : kNoCase,
               {Step::Lorenz});
}

void OnBtnComputeOptParam(CMainFrame& frame)
{
    const std::optional<tlvTreeItemData> item = SelectedItem(frame);
    if (!item || item->GetField(3) != "SOLUTION")
        return;
    const int caseId = item->m_caseId;
    boost::property_tree::ptree settings;
    settings.put("model.id", caseId);
    uiDlgOptSettings dialog(&frame);
    dialog.m_settings = &settings;
    dialog.OnInitDialog();
    if (platform::RunModal(dialog) != QDialog::Accepted)
        return;
    const IndexChoice choice = ReadChoice(settings);
    if (choice.flowType < 0 && choice.slnFlows) {
        platform::MessageBox(Utf8("流线束流量的参数选择不正确，请检查"));
        return;
    }
    tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    RunIndices(frame, model, choice);
    if (!model)
        return;

    // The new arrays are listed below the case's own headings, whichever item was selected.
    std::vector<std::string> names;
    if (choice.AnyRestart()) {
        GetSolutionPropertyNames(model, names);
        frame.GetWorkSpace().ReplaceLeaves(caseId, "SOLUTION@SIMULATE", names, 16);
    }
    if (choice.AnyStreamline()) {
        GetStreamLinePropertyNames(model, names);
        frame.GetWorkSpace().ReplaceLeaves(caseId, "STREAMLINE@SLNPROPS", names, 12);
    }
}

// The position of a report time among the steps of a restart array; -1 when it has none there.
int RestartStepIndex(const tlvSolutionResult& solution, const std::string& name, const std::string& timeText)
{
    tlvSolutionPropertyArray* array = solution.FindPropertyArray(name);
    if (!array)
        return -1;
    const double days = solution.GetDaysAtDate(timeText);
    const auto found = std::find(array->m_times.begin(), array->m_times.end(), days);
    return found == array->m_times.end() ? -1 : int(found - array->m_times.begin());
}

void OpenDispersityPage(const tlvReservoirModel& model, const std::vector<double>& scores)
{
    CChildFrame* child = CpondixApp::Instance()->OnFileNew();
    CpondixDoc* document = child ? child->GetPlotDocument() : nullptr;
    if (!document)
        return;
    std::vector<double> days;
    if (model.m_solution)
        days = model.m_solution->m_stepTimes;
    document->PlotDispersityCurve("分散度", days, scores, "时间");
    document->m_plotType = PT_DISPERSITY;
    document->SetTitle("分散度");
    document->FitCanvasToView();
    // The first step's score sits at the top left, where the legend goes.
    if (talven::canvas::tlvViewport* viewport = document->m_canvas.GetViewport(0))
        pages::LeaveRoomForLegends(*viewport, *document->m_renderer);
    document->m_redraw = 1;
}

void OnBtnComputeDispersity(CMainFrame& frame)
{
    CpondixDoc* document = GetActivePlotView() ? GetActivePlotDoc() : nullptr;
    if (!document || document->m_plotType != PT_GRIDMAP || document->m_curTimeStep < 0 || document->m_layer <= 0)
        return;
    if (std::size_t(document->m_curTimeStep) >= document->m_timeSteps.size())
        return;
    tlvReservoirModel* model = g_resModelManager->FindModel(document->m_modelId);
    if (!model)
        return;
    SelectModel(document->m_modelId);
    // The page's step is a report time; the labels are counted by restart step.
    int step = -1;
    if (model->m_solution) {
        step = RestartStepIndex(*model->m_solution, kFavourableLabels,
                                document->m_timeSteps[std::size_t(document->m_curTimeStep)]);
        if (step < 0 && model->m_solution->FindPropertyArray(kFavourableLabels))
            return;
    }

    std::vector<float> areas, perimeters;
    const int code = model->ComputeDispersity(kFavourableLabels, document->m_layer, step, areas, perimeters);
    if (code != 0) {
        ReportFailure(frame,
                      Utf8("计算分散度出错，出错代码=%1").arg(code) +
                          MissingInputsText(model->GetName(), code,
                                            model->MissingAnalysisInputs(tlvReservoirModel::AnalysisStep::Dispersity,
                                                                         kFavourableLabels)));
        return;
    }
    if (areas.empty())
        return;
    COutputBar& output = frame.GetOutputBar();
    output.AddMessage(Utf8("********** 分散度计算结果 **********"));
    for (std::size_t i = 0; i < areas.size(); ++i)
        output.AddMessage(QString::asprintf(" 区域# %d 面积= %f 周长= %f", int(i), double(areas[i]), double(perimeters[i])));
    if (areas.size() == 1) {
        output.AddMessage(Utf8("没有有效的有利区域！"));
        return;
    }
    double areaSum = 0.0, perimeterSum = 0.0;
    for (std::size_t i = 1; i < areas.size(); ++i) {
        areaSum += areas[i];
        perimeterSum += perimeters[i];
    }
    // Patches without area give zeros, never a division by zero.
    const double meanArea = areaSum / double(areas.size() - 1);
    const double density = meanArea > 0.0 ? 1.0 / meanArea : 0.0;
    const double shapeIndex = areaSum > 0.0 ? 0.25 * perimeterSum / std::sqrt(areaSum) : 0.0;
    output.AddMessage(QString::asprintf(" 平均斑块面积= %f 斑块密度= %f 平均形状指数= %f", meanArea, density, shapeIndex));

    std::vector<double> weights, scores;
    model->ComputeDispersityWeights(kFavourableLabels, document->m_layer, weights, scores, kDispersityMinimumArea);
    output.AddMessage(Utf8("分散度权重计算结果"));
    for (std::size_t i = 0; i < weights.size(); ++i)
        output.AddMessage(QString::asprintf(" NO. %d = %f", int(i), weights[i]));
    output.AddMessage(Utf8("所有时间步分散度计算结果"));
    for (std::size_t i = 0; i < scores.size(); ++i)
        output.AddMessage(QString::asprintf(" TS# %d = %f", int(i), scores[i]));
    OpenDispersityPage(*model, scores);
}

// The grid connections, or the clusters they give, of the selected item's case.
void OnBtnComputeGrid(CMainFrame& frame, bool clusters)
{
    const std::optional<tlvTreeItemData> item = SelectedItem(frame);
    if (!item)
        return;
    const char* question = clusters ? "确认计算网格聚类属性？" : "确认计算网格连接参数么？";
    if (platform::MessageBox(Utf8(question), QString(), platform::Buttons::OkCancel) != platform::Answer::Ok)
        return;
    tlvReservoirModel* model = g_resModelManager->FindModel(item->m_caseId);
    tlvGeologicalModel* grid = model ? model->m_geologicalModel.get() : nullptr;
    const int code = !grid ? kNoGrid : clusters ? grid->ComputeClusterProperty() : grid->ComputeCellConnections();
    if (code != 0) {
        QString text = Utf8(clusters ? "计算网格聚类属性出错，返回值:%1" : "计算网格连接参数出错，返回值:%1").arg(code);
        // The clusters are grown along the cell connections, which are computed on their own.
        if (clusters && code == kNoConnections)
            text +=
                Utf8("：算例 %1 缺少网格连接参数，请先计算网格连接参数").arg(QString::fromStdString(model->GetName()));
        else if (model)
            text += MissingInputsText(model->GetName(), code, {});
        ReportFailure(frame, text);
        return;
    }
    platform::MessageBox(Utf8("计算完毕"));
    if (clusters) {
        std::vector<std::string> names;
        grid->GetIntPropertyNames(names);
        frame.GetWorkSpace().ReplaceLeaves(item->m_caseId, "GEOGRID@REGIONPROP", names, 3);
    }
}

void OnBtnShowLorenz(CMainFrame& frame)
{
    const std::string key = frame.GetWorkSpace().GetSelectedKey();
    if (key.empty() || key.find("SOLUTION") == std::string::npos)
        return;
    frame.GetOutputBar().AddMessage(QString::fromStdString(key));
    const tlvTreeItemData item(key, "@");
    if (item.GetField(3) != "SOLUTION")
        return;
    const tlvReservoirModel* model = g_resModelManager->FindModel(item.m_caseId);
    SelectModel(item.m_caseId);
    std::vector<std::string> names;
    GetSolutionPropertyNames(model, names);
    if (names.empty())
        return;
    const auto lorenz = std::count_if(names.begin(), names.end(), [](const std::string& name) {
        return name == "LORZF" || name == "LORZPHI" || name == "LORZCOEF";
    });
    if (lorenz < 3) {
        frame.GetOutputBar().AddMessage(Utf8("SOLUTION部分参数不足，请检查是否LORZF、LORZPHI、LORZCOEF都存在"));
        return;
    }
    CChildFrame* child = CpondixApp::Instance()->OnFileNew();
    CpondixDoc* document = child ? child->GetPlotDocument() : nullptr;
    if (!document || document->BuildLorenzPlot(item.m_caseId) != 0)
        return;
    ShowRibbonContext(IDC_CTR_GRIDMAP, 1, 1);
    FillLayerCombo(document);
    FillTimeStepCombo(document, 0);
}

void OnBtnLorenzSwitch()
{
    CpondixDoc* document = GetActivePlotDoc();
    if (!document)
        return;
    document->m_lorenzMode = document->m_lorenzMode != 0 ? 0 : 1;
    document->RefreshPlot();
    document->m_canvas.FitAllPlots();
    // The coefficient over time falls from the top left, where the legend goes.
    talven::canvas::tlvViewport* viewport = document->m_canvas.GetViewport(0);
    if (viewport && document->m_lorenzMode != 0)
        pages::LeaveRoomForLegends(*viewport, *document->m_renderer);
    document->m_redraw = 1;
    if (CpondixView* view = GetActivePlotView())
        view->update();
}

} // namespace

void CMainFrame::RegisterAnalysisCommands()
{
    kit::CommandRegistry& commands = *m_commands;
    commands.Register(IDC_BTN_COMPUTE_OPTPARAM, [this] { OnBtnComputeOptParam(*this); });
    commands.Register(IDC_BTN_COMPUTE_DISPERSITY, [this] { OnBtnComputeDispersity(*this); });
    commands.Register(IDC_BTN_COMPUTE_CCN, [this] { OnBtnComputeGrid(*this, false); });
    commands.Register(IDC_BTN_COMPUTE_CLS, [this] { OnBtnComputeGrid(*this, true); });
    commands.Register(IDC_BTN_SHOWLORENZ, [this] { OnBtnShowLorenz(*this); });
    commands.Register(IDC_BTN_LORENZSWITCH, [] { OnBtnLorenzSwitch(); });
}
