// The export commands of the results tree: the saturation and PVT tables, the corrected PVTO and
// the corner-point grid of a case as include files, one grid or restart property as an include
// keyword, and the water-cut history match that writes a SWATINIT include. Each resolves the case
// of the selected tree item once and works on that object.

#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/MissingInputsText.h"
#include "app/Resource.h"
#include "dialogs/uiDlgSelectRestartTime.h"
#include "kit/CommandRegistry.h"
#include "platform/IncludeFilePrompt.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"
#include "results/HistoryMatch.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "util/StringHelpers.h"
#include "util/TreeItemKey.h"

#include <QString>

#include <boost/property_tree/ptree.hpp>

#include <fstream>
#include <functional>
#include <optional>

using talven::utils::tlvTreeItemData;

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A code of the shell: the selected item names no loaded case, or the case has no grid.
constexpr int kNoCaseGrid = -114;

void ShowSaveError(int code)
{
    platform::MessageBox(Utf8("保存文件出错，返回代码(%1)").arg(code));
}

// The parsed key of the single selected results-tree item; nothing when none is selected alone.
std::optional<tlvTreeItemData> SelectedItem(const CMainFrame& frame)
{
    const std::string key = frame.GetWorkSpace().GetSelectedKey();
    if (key.empty())
        return std::nullopt;
    return tlvTreeItemData(key, "@");
}

tlvGeologicalModel* GridOf(const tlvReservoirModel* model)
{
    return model ? model->m_geologicalModel.get() : nullptr;
}

// The include path the user chose, as UTF-8; empty when cancelled.
std::string AskPath()
{
    QString path;
    if (platform::AskIncludeFileName(path) != 0)
        return {};
    return talven::utils::CStringToUtf8(path.toStdWString());
}

// A table or grid export of the selected item's case: asks for the path, runs the export and shows
// a failure's code.
using CaseExport = std::function<int(const tlvGeologicalModel&, const std::string&)>;
void OnBtnExportCaseFile(CMainFrame& frame, const CaseExport& run)
{
    const std::optional<tlvTreeItemData> item = SelectedItem(frame);
    if (!item)
        return;
    const std::string path = AskPath();
    if (path.empty())
        return;
    const tlvGeologicalModel* grid = GridOf(g_resModelManager->FindModel(item->m_caseId));
    const int code = grid ? run(*grid, path) : kNoCaseGrid;
    if (code != 0)
        ShowSaveError(code);
}

// The values a property export writes and how many go on a line.
struct PropertyValues
{
    std::vector<float> values;
    int perLine = 4;
};

// Asks for a report time of the case; its text, or nothing when cancelled or none was chosen.
std::optional<std::string> AskRestartTime(QWidget* owner, const tlvReservoirModel& model, int caseId)
{
    boost::property_tree::ptree settings;
    settings.put("model.id", caseId);
    uiDlgSelectRestartTime dialog(settings, owner);
    dialog.OnInitDialog();
    if (platform::RunModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    const int position = settings.get<int>("model.time", -1);
    std::vector<std::string> texts;
    model.GetTimeTexts(texts);
    if (position < 0 || std::size_t(position) >= texts.size())
        return std::string();
    return texts[std::size_t(position)];
}

// The values of the item's property; false when the command ends without writing (a cancelled
// time, a streamline leaf).
bool CollectPropertyValues(CMainFrame& frame, const tlvTreeItemData& item, const tlvReservoirModel& model,
                           PropertyValues& out)
{
    const std::string group = item.GetField(3);
    const std::string kind = item.GetField(4);
    const std::string name = item.GetField(5);
    const tlvGeologicalModel* grid = GridOf(&model);
    if (group == "GEOGRID" && kind == "INITPROP" && grid) {
        if (tlvGeologicalProperty* property = grid->FindRealProperty(name))
            property->CopyRealValues(out.values);
    } else if (group == "GEOGRID" && kind == "REGIONPROP" && grid) {
        out.perLine = 6;
        if (tlvGeologicalProperty* property = grid->FindIntProperty(name))
            property->IntToReal(out.values);
    } else if (group == "SOLUTION" && kind == "SIMULATE") {
        const std::optional<std::string> time = AskRestartTime(&frame, model, item.m_caseId);
        if (!time)
            return false;
        // The step is the one of the chosen time text: the listed times merge restart and
        // streamline steps, so a position in that list is no restart step number.
        if (!time->empty())
            GetSolutionPropertyAtDate(&model, name, *time, out.values);
    } else if (group == "STREAMLINE") {
        platform::MessageBox(Utf8("流线结果请打开属性显示后导出"));
        return false;
    }
    return true;
}

// Whether the values cover the grid the way the file layout reads them: one per cell for PORV,
// one per active cell otherwise.
bool CoversGrid(const std::string& name, const std::vector<float>& values, const std::vector<int>& dims,
                const std::vector<int32_t>& active)
{
    const int64_t cells = int64_t(dims[0]) * dims[1] * dims[2];
    if (name == "PORV")
        return int64_t(values.size()) >= cells;
    if (int64_t(active.size()) < cells)
        return false;
    for (int64_t i = 0; i < cells; ++i)
        if (active[std::size_t(i)] >= 0 && std::size_t(active[std::size_t(i)]) >= values.size())
            return false;
    return true;
}

// The property name, NX·NY·NZ values in cell order (inactive cells "0.0" unless the property
// holds every cell, as PORV does), each followed by two blanks, perLine a line, then " /".
int WritePropertyFile(const std::string& path, const std::string& name, const PropertyValues& property,
                      const std::vector<int>& dims, const std::vector<int32_t>& active)
{
    std::ofstream out(path);
    if (!out)
        return -2;
    out << name << '\n';
    const int64_t cells = int64_t(dims[0]) * dims[1] * dims[2];
    for (int64_t i = 0; i < cells; ++i) {
        if (name == "PORV") {
            out << property.values[std::size_t(i)];
        } else {
            const int32_t index = active[std::size_t(i)];
            if (index < 0)
                out << "0.0";
            else
                out << property.values[std::size_t(index)];
        }
        out << "  ";
        if ((i + 1) % property.perLine == 0)
            out << '\n';
    }
    if (cells % property.perLine != 0)
        out << '\n';
    out << " /" << '\n';
    out.close();
    return out ? 0 : -1;
}

void OnBtnExportProperty(CMainFrame& frame)
{
    const std::optional<tlvTreeItemData> item = SelectedItem(frame);
    if (!item)
        return;
    const std::string group = item->GetField(3);
    if (group != "GEOGRID" && group != "SOLUTION" && group != "STREAMLINE")
        return;
    SelectModel(item->m_caseId);
    const tlvReservoirModel* model = g_resModelManager->FindModel(item->m_caseId);
    if (!model)
        return;
    PropertyValues property;
    if (!CollectPropertyValues(frame, *item, *model, property))
        return;
    const std::string name = item->GetField(5);
    std::vector<int> dims;
    const std::vector<int32_t>* active = GetActiveCellArray(model);
    if (property.values.empty() || GetGridDimensions(model, dims) != 0 || !active ||
        !CoversGrid(name, property.values, dims, *active)) {
        platform::MessageBox(Utf8("数据为空"));
        return;
    }
    QString path;
    if (platform::AskIncludeFileName(path) != 0)
        return;
    const int code =
        WritePropertyFile(talven::utils::CStringToUtf8(path.toStdWString()), name, property, dims, *active);
    if (code == -2)
        platform::MessageBox(Utf8("打开输出文件错误"));
    else if (code != 0)
        ShowSaveError(code);
    else
        platform::MessageBox(path + Utf8("文件已经保存"));
}

// The history match of the case whose restart-wells heading or well is selected; the item only
// chooses the case, the match covers all its wells.
void OnBtnHistoryMatch(CMainFrame& frame)
{
    const std::optional<tlvTreeItemData> item = SelectedItem(frame);
    if (!item || item->GetField(3) != "SOLUTION" || item->GetField(4) != "SOLWELLS")
        return;
    HistoryMatchMissing missing;
    const int code = HistoryMatchWaterCut(item->m_caseId, &missing);
    if (code == 0) {
        frame.GetOutputBar().AddMessage(Utf8("计算完成，请检查数据"));
        return;
    }
    const tlvReservoirModel* model = g_resModelManager->FindModel(item->m_caseId);
    frame.GetOutputBar().AddMessage(
        Utf8("计算出错，返回代码(%1)").arg(code) +
        (model ? MissingInputsText(model->GetName(), code, missing.arrays, missing.vectors) : QString()));
}

} // namespace

void CMainFrame::RegisterExportCommands()
{
    kit::CommandRegistry& commands = *m_commands;
    const struct
    {
        int id;
        CaseExport run;
    } caseExports[] = {
        {IDC_BTN_EXPORTSCAL,
         [](const tlvGeologicalModel& m, const std::string& p) { return m.ExportSaturationTables(p); }},
        {IDC_BTN_EXPORT_OILPVT,
         [](const tlvGeologicalModel& m, const std::string& p) { return m.ExportOilPvt(p); }},
        {IDC_BTN_EXPORT_GASPVT,
         [](const tlvGeologicalModel& m, const std::string& p) { return m.ExportGasPvt(p); }},
        {IDC_BTN_EXPORT_WATERPVT,
         [](const tlvGeologicalModel& m, const std::string& p) { return m.ExportWaterPvt(p); }},
        {IDC_BTN_CORRPVTO,
         [](const tlvGeologicalModel& m, const std::string& p) { return m.ExportCorrectedPvto(p, 1, 4); }},
        {IDC_BTN_EXPORTCORNERPOINT,
         [](const tlvGeologicalModel& m, const std::string& p) { return m.ExportCornerPointGrid(p); }},
    };
    for (const auto& entry : caseExports)
        commands.Register(entry.id, [this, run = entry.run] { OnBtnExportCaseFile(*this, run); });
    commands.Register(IDC_BTN_EXPORT_PROPERTY, [this] { OnBtnExportProperty(*this); });
    commands.Register(IDC_BTN_VORDA, [this] { OnBtnHistoryMatch(*this); });
}
