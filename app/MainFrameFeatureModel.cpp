// The feature-model commands: open a deck as a feature model, extract its grid and wells onto the
// analysis page, choose the feature points, build their Voronoi cells, set the layer mapping and
// compute the reduced model; the display toggles of the feature-model pages.

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/CWorkSpaceBar2.h"
#include "app/Resource.h"
#include "canvas/tlvPlotLineEx.h"
#include "deck/featuremodel/FeaturePoints.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "deck/tlvDeckText.h"
#include "deck/tlvEclDataFileReaderMFC.h"
#include "deck/tlvEclKeywordFile.h"
#include "dialogs/uiDlgKQBuildConfig.h"
#include "dialogs/uiDlgKqConfig.h"
#include "geometry/tlvTriangulator.h"
#include "kit/CommandRegistry.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "pages/FeaturePageLayers.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"
#include "results/ResultsApi.h"

#include <QString>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

using talven::canvas::tlvPointPair;
using talven::canvas::tlvPointStyle;
using talven::geometry::st_voronoi_cell;

namespace {

// Takes a deck step by step to a reduced model, with the results kept in one tlvEclDatafile owned
// by m_kqModels and found through the id selected in the workspace tree. The order is reading,
// extraction, feature points, Voronoi cells, cell mapping and reduced grid, and later steps use
// what earlier ones left in the model. Pages receive their data as named layers such as "tr",
// "vn", "kqg" and "cnm", which the show and toggle functions address by the same names. The
// building commands run inside Guarded and stop at the first failing step.
QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

// Without a main frame the line is dropped, so callers need no test of their own.
void Say(const std::string& text)
{
    if (CMainFrame* frame = GetMainFrame())
        frame->GetOutputBar().AddMessage(Utf8(text));
}

// Runs a command body; a conversion failure, an index error or a triangulation failure ends
// the command with its text instead of ending the program.
void Guarded(const std::function<void()>& body)
{
    // The specific handler stands first, so a triangulation failure is shown with its code and
    // other exceptions with their text.
    try {
        body();
    } catch (const talven::geometry::tlvTriangulationError& error) {
        platform::MessageBox(Utf8("计算出错，返回代码(" + std::to_string(error.GetCode()) + ")"));
    } catch (const std::exception& error) {
        platform::MessageBox(Utf8(std::string("计算出错：") + error.what()));
    }
}

// Document and canvas each carry a redraw flag, and both are set before the view is asked to
// update.
void Repaint(CpondixDoc& document)
{
    document.m_redraw = 1;
    document.m_canvas.m_redraw = true;
    if (CpondixView* view = GetActivePlotView())
        view->update();
}

// The active page when it is a feature-model page.
CpondixDoc* ActiveFeaturePage()
{
    CpondixDoc* document = GetActivePlotDoc();
    return document && document->m_plotType == PT_KQRESULT ? document : nullptr;
}

// Label and marker of a feature point: "A" for the seeds, "N" for the points the triangulation added.
void LabelFeaturePoints(std::size_t count, std::uint64_t seeds, std::vector<std::string>& labels,
                        std::vector<tlvPointStyle>& styles)
{
    tlvPointStyle seed;
    seed.m_symbol = 2;
    seed.m_symbolSize = 6;
    seed.m_fillColor = 0xffff0000; // blue (packed 0xAABBGGRR)
    tlvPointStyle added;
    added.m_symbol = 1;
    added.m_symbolSize = 4;
    added.m_fillColor = 0xff0064ff; // orange
    added.m_visible = true;
    labels.clear();
    styles.clear();
    // Seeds have to come first in the point list, since the index alone decides the kind. The
    // numbering runs on across both kinds: 5 points with 3 seeds become A0, A1, A2, N3, N4.
    for (std::size_t i = 0; i < count; ++i) {
        const bool isSeed = i < seeds;
        labels.push_back((isSeed ? "A" : "N") + std::to_string(i));
        styles.push_back(isSeed ? seed : added);
    }
}

// The feature-model page shows two colour bars, the cells' below and the connections' at the right;
// each carries its property's name so that their ranges are told apart.
void NameColourBar(CpondixDoc& page, const std::string& layer, const std::string& name)
{
    // A page without this layer is left unchanged.
    if (auto* bars = featurepage::Layer<talven::canvas::tlvPlotLineEx>(page.m_canvas, layer))
        bars->m_legend.SetName(name);
}

std::vector<tlvPointPair> ToPairs(const std::vector<tlvConnectionRecord>& links)
{
    std::vector<tlvPointPair> pairs;
    pairs.reserve(links.size());
    for (const tlvConnectionRecord& link : links)
        pairs.push_back({link.m_first, link.m_second, link.m_weight, link.m_value});
    return pairs;
}

// The top-layer cells of the source grid as drawn on "sg": active cells with the Voronoi cell that
// holds them as value (-1 outside every cell).
std::vector<st_voronoi_cell> TopLayerCells(const tlvEclDatafile& model)
{
    std::vector<st_voronoi_cell> cells;
    // If either array is missing, the loop below does not start and the result is empty.
    const std::vector<int>* actnum = model.m_intProps.Find("ACTNUM");
    const std::vector<int>* map = model.m_intProps.Find("_MAPREDU");
    // One cell takes 24 numbers, 8 corners with x, y and z. A top layer of 10 by 5 cells has 50
    // columns and needs 1200 numbers; with fewer, the loop ends at the last complete cell.
    const std::size_t columns = std::size_t(model.m_dims[0]) * std::size_t(model.m_dims[1]);
    for (std::size_t j = 0; actnum && map && j < columns && 24 * (j + 1) <= model.m_corners.size(); ++j) {
        if ((*actnum)[j] <= 0)
            continue;
        const double* c = model.m_corners.data() + 24 * j;
        st_voronoi_cell cell;
        const auto [x, y] = model.TopCentre(j);
        cell.x = x;
        cell.y = y;
        cell.value = (*map)[j];
        // Corners are stored row by row, so the outline runs 0, 1, 3, 2 and back to 0; taking them
        // in number order would cross the cell. Corner 3 starts at c[9], and its z at c[11] is
        // left out because the map is flat.
        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{3, 2}, std::pair{2, 0}})
            cell.edges.push_back({c[3 * a], c[3 * a + 1], c[3 * b], c[3 * b + 1]});
        cells.push_back(std::move(cell));
    }
    return cells;
}

// A model that has its Voronoi cells is rebuilt only when the user agrees to lose them.
bool RebuildConfirmed(const tlvEclDatafile& model)
{
    // The question is asked only when Voronoi cells exist; an empty model goes ahead at once.
    return model.m_voronoi.IsEmpty() ||
           platform::MessageBox(Utf8("已有特征参数模型数据，重新创建会覆盖之前创建的数据？"), QString(),
                                platform::Buttons::OkCancel) == platform::Answer::Ok;
}

} // namespace

// Tells the user why no model was found, so callers just return on null. The pointer belongs to
// m_kqModels.
tlvEclDatafile* CMainFrame::FindSelectedFeatureModel(int* modelId)
{
    const int id = m_wndWorkSpace2->GetSelectedModelId();
    if (id < 0) {
        platform::MessageBox(Utf8("请选择一个模型主节点"));
        return nullptr;
    }
    tlvEclDatafile* model = m_kqModels->Find(id);
    if (!model) {
        platform::MessageBox(Utf8("所选择模型数据出现未知错误！"));
        return nullptr;
    }
    // The id is written on success only; after a null result the caller's variable keeps its old
    // value.
    if (modelId)
        *modelId = id;
    return model;
}

int CMainFrame::OpenLayerMappingDialog()
{
    const int id = m_wndWorkSpace2->GetSelectedModelId();
    if (id < 0) {
        platform::MessageBox(Utf8("请选择一个模型主节点"));
        return -1;
    }
    tlvEclDatafile* model = m_kqModels->Find(id);
    if (!model) {
        platform::MessageBox(Utf8("所选择模型数据出现未知错误！"));
        return -2;
    }
    uiDlgKqConfig dialog(model, this);
    // Cancelling gives -3 without a message, while -1 and -2 have already shown one. Callers need
    // to test only for 0.
    return platform::RunModal(dialog) == QDialog::Accepted ? 0 : -3;
}

int CMainFrame::ShowKqGridProperty(int modelId, const std::string& kind, const std::string& name)
{
    const tlvEclDatafile* model = m_kqModels->Find(modelId);
    if (!model)
        return -1;
    std::vector<double> xs, ys;
    std::vector<tlvConnectionRecord> links;
    // The connections are fetched for every kind of property because xs and ys place the points of
    // the base map; the links themselves are not drawn from this call.
    model->GetLayerConnections(0, "TRANS", xs, ys, links);
    CChildFrame* child = OpenPlotWindow(std::make_unique<CpondixDoc>(), Utf8(name));
    CpondixDoc* document = child ? child->GetPlotDocument() : nullptr;
    if (!document)
        return -1;
    document->SetTitle(name);
    document->m_kqLayer = 0;
    // The base map comes first, and the cells or connection lines are then added to it as layers.
    document->BuildKqModelMap("cp", name, xs, ys, {});
    if (kind == "KQGEOPROPG" || kind == "KQGEOPROPR") {
        std::vector<st_voronoi_cell> cells;
        model->GetLayerCellValues(0, name, cells, kind == "KQGEOPROPG");
        document->SetGridCells("kqg", name, std::move(cells));
        NameColourBar(*document, "kqg", name);
        // SetKqLayerVisible compares against this name to see whether the cells on the page are
        // already the requested ones.
        document->m_pointProperty = name;
    } else if (kind == "KQCONN") {
        model->GetLayerConnections(0, name, xs, ys, links);
        document->SetConnectionLines("cnm", name, xs, ys, ToPairs(links));
        NameColourBar(*document, "cnm", name);
        document->m_connProperty = name;
    }
    document->m_redraw = 1;
    document->m_canvas.m_redraw = true;
    document->FitCanvasToView();
    return 0;
}

// Works on the active feature page and returns -1 if there is none. A kind that is neither cells
// nor connections changes no layer and still returns 0.
int CMainFrame::SetKqLayerVisible(int modelId, const std::string& kind, const std::string& name, int show)
{
    CpondixDoc* document = ActiveFeaturePage();
    if (!document)
        return -1;
    const bool cells = kind == "KQGEOPROPG" || kind == "KQGEOPROPR";
    if (show) {
        // The model is needed just for showing, so a layer can be hidden even when its model is
        // not found.
        const tlvEclDatafile* model = m_kqModels->Find(modelId);
        if (!model)
            return -1;
        if (cells) {
            // Cell values are fetched again only for a different property; the same one just
            // becomes visible. Connections below are fetched at each showing.
            if (name != document->m_pointProperty) {
                std::vector<st_voronoi_cell> values;
                model->GetLayerCellValues(document->m_kqLayer, name, values, kind == "KQGEOPROPG");
                document->SetGridCells("kqg", name, std::move(values));
                NameColourBar(*document, "kqg", name);
                document->m_pointProperty = name;
            }
            document->ShowLineEx("kqg", true);
        } else if (kind == "KQCONN") {
            std::vector<double> xs, ys;
            std::vector<tlvConnectionRecord> links;
            // The page's own layer is used here, whereas a new page starts at layer 0.
            model->GetLayerConnections(document->m_kqLayer, name, xs, ys, links);
            document->SetConnectionLines("cnm", name, xs, ys, ToPairs(links));
            NameColourBar(*document, "cnm", name);
            document->m_connProperty = name;
            document->ShowLineEx("cnm", true);
        }
    } else if (cells) {
        document->ShowLineEx("kqg", false);
    } else if (kind == "KQCONN") {
        document->ShowLineEx("cnm", false);
    }
    Repaint(*document);
    return 0;
}

void CMainFrame::RegisterFeatureModelCommands()
{
    kit::CommandRegistry& commands = *m_commands;

    commands.Register(IDC_BTN_OPENDATAMODEL, [this] { Guarded([this] {
        // The book is read on first use: a fresh start has none yet.
        if (m_keywordBook->GetCount() == 0)
            ReloadKeywordLibrary();
        if (m_keywordBook->GetCount() == 0) {
            platform::MessageBox(Utf8("初始化所需数据失败，无法打开Data文件，请重新启动软件后尝试的打开！"));
            return;
        }
        const QString path =
            platform::Prompts().OpenFile(QString(), "Data file (*.data)|*.data|All files(*.*)|*.*||", QString());
        if (path.isEmpty())
            return;
        const std::string narrow = path.toStdString();
        // The model stays local until the deck has been read, so an early return discards it and
        // the workspace tree does not see it.
        auto model = std::make_unique<tlvEclDatafile>();
        tlvEclDataFileReaderMFC reader;
        const int code = reader.ReadDeck(tlvDeckText::Wide(narrow), *model->m_keywords, *m_keywordBook);
        // The reader is closed before the code is tested, so a failed read that returns a code
        // closes it too.
        reader.Close();
        if (code != 0) {
            platform::MessageBox(Utf8("打开文件出错，代码[" + std::to_string(code) + "]"));
            return;
        }
        const std::filesystem::path deck = std::filesystem::u8path(narrow);
        for (const tlvDeckProblem& problem : reader.GetProblems())
            Say(problem.m_file + ":" + std::to_string(problem.m_line) + ": " + problem.m_text);
        // The list of unknown keywords is written next to the deck; the problems are passed along
        // with the keywords that were read.
        ReportUnknownKeywords((deck.parent_path() / "unknown_keywords.txt").string(), model->m_keywords.get(),
                              reader.GetProblems());
        model->m_deckPath = narrow;
        model->m_deckName = deck.stem().string();
        model->m_keywordBook = m_keywordBook;
        // Ownership passes to m_kqModels here and the local pointer is empty afterwards, which is
        // why the keyword count below is looked up through the id.
        const int id = m_kqModels->Add(std::move(model));
        // The tree gets the model store before AddModel, which receives nothing but an id.
        m_wndWorkSpace2->m_models = m_kqModels.get();
        m_wndWorkSpace2->AddModel(id);
        Say("初始化" + std::to_string(m_kqModels->Find(id)->m_keywords->GetCount()) + "个关键字。");
        ShowRibbonContext(IDC_CTR_KQBUILDER, 1, 1);
    }); });

    commands.Register(IDC_BTN_EXTRACTFROMDATA, [this] { Guarded([this] {
        tlvEclDatafile* model = FindSelectedFeatureModel();
        if (!model)
            return;
        const int code = model->LoadModel();
        if (code != 0) {
            // Only corner points give the cells' outlines the Voronoi cells are cut from.
            const std::string reason = code == kFmNoCorners ? "：特征模型需要角点网格（COORD 和 ZCORN）" : "";
            platform::MessageBox(Utf8("提取数据出错，返回代码(" + std::to_string(code) + ")" + reason));
            return;
        }
        // Without completions there are no points to place, so the command ends before a page is
        // opened.
        if (model->m_completionCells.Size() == 0) {
            platform::MessageBox(Utf8("模型中的井都没有有效射孔连接！"));
            return;
        }
        const int nx = model->m_dims[0], ny = model->m_dims[1], nz = model->m_dims[2];
        std::vector<double> xs, ys;
        std::vector<std::string> labels;
        for (std::size_t n = 0; n < model->m_completionCells.Size(); ++n) {
            const tlvCompletionEntry& completion = model->m_completionCells.At(n);
            int i = 0, j = 0, k = 0;
            CellIndexToIJK(nx, ny, nz, completion.m_cell, i, j, k);
            // Completion cells are numbered from 1 and TopCentre counts from 0, hence the - 1;
            // CellIndexToIJK above takes the number as it is.
            const auto [x, y] = model->TopCentre(std::size_t(completion.m_cell - 1));
            // The completions of one column sit on one point: only the first is labelled, so
            // the labels stay readable.
            bool repeated = false;
            for (std::size_t p = 0; p < xs.size() && !repeated; ++p)
                repeated = xs[p] == x && ys[p] == y;
            // A repeated point is still added, with an empty label, so the three lists keep the
            // same length and the same index means the same completion.
            xs.push_back(x);
            ys.push_back(y);
            labels.push_back(repeated ? std::string() : completion.m_well + "(" + std::to_string(i) + "-" +
                                                            std::to_string(j) + "-" + std::to_string(k) + ")");
        }
        CChildFrame* child = OpenPlotWindow(std::make_unique<CpondixDoc>(), Utf8("模型分析"));
        if (CpondixDoc* document = child ? child->GetPlotDocument() : nullptr)
            document->BuildKqAnalysisPage(xs, ys, labels);
        // The coordinates are written even if the page did not open. If the file cannot be
        // created, the loop below writes nothing and the command goes on.
        std::ofstream out(std::filesystem::u8path(model->ReportPath("conn_xy.txt")));
        // Fixed notation keeps large map coordinates exact to four decimals; the stream's default
        // of six significant digits would write 1234567.5 as 1.23457e+06.
        out << std::fixed << std::setprecision(4);
        for (std::size_t n = 0; out && n < xs.size(); ++n)
            out << xs[n] << "  " << ys[n] << '\n';
        Say(model->m_deckName + ": " + std::to_string(model->m_wellHeads.Size()) + "口井, " +
            std::to_string(model->m_completionCells.Size()) + "个射孔网格");
    }); });

    commands.Register(IDC_BTN_KQ_BUILDCONFIG, [this] {
        // The dialog is given the frame's own settings tree, the one IDC_BTN_KQ_OPTPOINTS reads
        // its options from, so the dialog's result is not needed here.
        uiDlgKQBuildConfig dialog(&m_optSettings, this);
        platform::RunModal(dialog);
    });

    commands.Register(IDC_BTN_KQ_COMPUTEKQCONFIG, [this] { OpenLayerMappingDialog(); });

    commands.Register(IDC_BTN_KQ_OPTPOINTS, [this] { Guarded([this] {
        tlvEclDatafile* model = FindSelectedFeatureModel();
        if (!model)
            return;
        if (!RebuildConfirmed(*model))
            return;
        tlvFeaturePointOptions options;
        // The second argument stands in when the entry is missing or its text does not convert, so
        // the command also runs on an empty settings tree, with 2 for hwell.ppw and 0 or false for
        // the rest.
        options.hwellCount = m_optSettings.get("hwell.count", 0);
        options.hwellPpw = m_optSettings.get("hwell.ppw", 2);
        options.constrain = m_optSettings.get("opt.constrain", 0);
        options.level = m_optSettings.get("opt.level", 0);
        options.areaLevel = m_optSettings.get("opt.area.level", 0);
        options.areaUse = m_optSettings.get("opt.area.use", false);
        options.noEdgeInsertion = m_optSettings.get("opt.noedgeinsertion", false);
        options.algorithm = m_optSettings.get("opt.algorithm", 0);
        const int code = ComputeFeaturePoints(*model, options);
        if (code != 0) {
            platform::MessageBox(Utf8(FeaturePointMessage(code)));
            return;
        }
        Say(model->m_deckName + ": " + std::to_string(model->m_featurePoints.size()) + "个特征点");
        // Without an open page the points are still kept in the model, and just the drawing is
        // left out.
        if (CpondixDoc* document = GetActivePlotDoc()) {
            std::vector<double> xs, ys;
            for (const auto& [x, y] : model->m_featurePoints) {
                xs.push_back(x);
                ys.push_back(y);
            }
            std::vector<std::string> labels;
            std::vector<tlvPointStyle> styles;
            LabelFeaturePoints(xs.size(), model->m_seedCount, labels, styles);
            // The points go to layer "tr" without links; IDC_BTN_BUILDMODEL fills the same layer
            // again with the neighbour pairs.
            document->SetKqPoints("tr", xs, ys, labels, styles, {});
            Repaint(*document);
        }
    }); });

    commands.Register(IDC_BTN_BUILDMODEL, [this] { Guarded([this] {
        tlvEclDatafile* model = FindSelectedFeatureModel();
        if (!model)
            return;
        if (!RebuildConfirmed(*model))
            return;
        const int code = model->BuildVoronoi();
        if (code != 0) {
            platform::MessageBox(Utf8("创建特征模型出错，返回代码(" + std::to_string(code) + ")"));
            return;
        }
        std::vector<double> xs, ys;
        model->m_voronoi.GetCellCentres(xs, ys);
        std::vector<std::string> labels;
        std::vector<tlvPointStyle> styles;
        // Labels stop at the shorter of the two lists: 12 cell centres with 10 feature points give
        // 10 labels, so the label list can be shorter than xs and ys.
        LabelFeaturePoints(std::min(xs.size(), model->m_featurePoints.size()), model->m_seedCount, labels, styles);
        std::vector<tlvPointPair> links;
        // The pairs state just which cells are neighbours, so weight and value are both a constant
        // 1.
        for (const auto& pair : model->m_voronoi.GetPairs())
            links.push_back({pair.i, pair.j, 1.0, 1.0});
        Say(model->m_deckName + ": " + std::to_string(model->m_voronoi.GetPolygons().size()) + "个特征单元, " +
            std::to_string(links.size()) + "对相邻单元");
        if (CpondixDoc* document = GetActivePlotDoc()) {
            document->SetKqPoints("tr", xs, ys, labels, styles, links);
            document->SetGridCells("vn", "vn", model->m_voronoi.GetCells());
            Repaint(*document);
        }
    }); });

    commands.Register(IDC_BTN_KQ_COMPUTEKQ, [this] { Guarded([this] {
        if (platform::MessageBox(Utf8("确认计算么？"), QString(), platform::Buttons::OkCancel) != platform::Answer::Ok)
            return;
        int id = 0;
        tlvEclDatafile* model = FindSelectedFeatureModel(&id);
        if (!model)
            return;
        // The mapping dialog opens only if no layer map exists yet, and leaving it without
        // accepting ends the computation before anything is built.
        if (model->m_layerMap.empty() && OpenLayerMappingDialog() != 0)
            return;
        // The cell mapping has to succeed before the reduced model is built. Here just negative
        // codes are failures, unlike the earlier steps, where a code other than 0 stops the
        // command.
        int code = model->BuildCellMapping();
        if (code < 0) {
            Say("计算KQ: 网格映射返回代码(" + std::to_string(code) + ")");
            platform::MessageBox(Utf8("计算KQ出错！"));
            return;
        }
        code = model->BuildReducedModel();
        if (code < 0) {
            Say("计算KQ: 创建REDU模型返回代码(" + std::to_string(code) + ")");
            platform::MessageBox(Utf8("创建REDU模型出错！"));
            return;
        }
        {
            // The inner block closes the report before the command goes on; a file that does not
            // open is skipped.
            std::ofstream report(std::filesystem::u8path(model->ReportPath("mapredu.txt")));
            if (report)
                model->m_reducedGrid->Print(report);
        }
        const std::vector<std::size_t> unmapped = model->UnmappedActiveCells();
        std::ostringstream summary;
        summary << model->m_deckName << ": " << model->m_reducedGrid->GetCellCount() << "个KQ网格（"
                << model->m_reducedGrid->m_cellsPerLayer << "×" << model->m_reducedGrid->m_layers << "层），"
                << unmapped.size() << "个有效网格不在特征单元内";
        // The first few by (I, J, K); the log lists them all.
        for (std::size_t n = 0; n < unmapped.size() && n < 5; ++n) {
            int i = 0, j = 0, k = 0;
            // These indices count from 0, while CellIndexToIJK takes cell numbers from 1, hence
            // the + 1.
            CellIndexToIJK(model->m_dims[0], model->m_dims[1], model->m_dims[2], int(unmapped[n] + 1), i, j, k);
            // The first cell follows a colon and the next ones a separator. With 7 unmapped cells,
            // five are written and the closing mark below shows that more exist.
            summary << (n == 0 ? "：" : "、") << "(" << i << "," << j << "," << k << ")";
        }
        if (unmapped.size() > 5)
            summary << "等";
        summary << "；孔隙体积比 " << model->m_poreVolumeRatio << "，总体积比 " << model->m_bulkVolumeRatio;
        Say(summary.str());
        if (CpondixDoc* document = GetActivePlotDoc()) {
            // TopLayerCells reads the "_MAPREDU" array, so the layer is drawn after the mapping
            // has succeeded.
            document->SetGridCells("sg", "sg", TopLayerCells(*model));
            Repaint(*document);
        }
        m_wndWorkSpace2->RefreshKqRoot(id, *model);
    }); });

    // Display toggles of the feature-model pages: each flips its flag and applies it to its layer.
    struct Toggle {
        int id;
        // Pointers to members let one handler serve every row of the table, whichever page is
        // active when the command runs.
        unsigned char CpondixDoc::*flag;
        const char* layer;
        void (CpondixDoc::*apply)(const std::string&, bool);
    };
    static const Toggle toggles[] = {
        {IDC_BTN_KQ_SHOWGRIDPOINT, &CpondixDoc::m_showKqPoints, "gp", &CpondixDoc::ShowLinePoints},
        {IDC_BTN_KQ_SHOWPOINTINFO, &CpondixDoc::m_showPointInfo, "gp", &CpondixDoc::ShowPointLabels},
        {IDC_BTN_KQ_SHOWSIMGRID, &CpondixDoc::m_showSimGrid, "sg", &CpondixDoc::ShowPlotObject},
        {IDC_BTN_KQ_SHOWVORONOIGRID, &CpondixDoc::m_showVoronoiGrid, "vn", &CpondixDoc::ShowPlotObject},
        {IDC_BTN_KQ_SHOWGRIDVALUE, &CpondixDoc::m_showGridValues, "kqg", &CpondixDoc::ShowGridValues},
        {IDC_BTN_KQ_SHOWCONNVALUE, &CpondixDoc::m_showConnValues, "cnm", &CpondixDoc::ShowConnectionValues},
    };
    // The handler captures a copy of the row, so it does not depend on the loop variable after
    // registration.
    for (const Toggle& toggle : toggles)
        commands.Register(toggle.id, [toggle] {
            CpondixDoc* document = ActiveFeaturePage();
            if (!document)
                return;
            unsigned char& flag = document->*toggle.flag;
            // The flag belongs to the document, so pages keep their display states apart. It
            // changes before apply runs, which is given the new state: 0 becomes 1 and shows,
            // another value becomes 0 and hides.
            flag = flag ? 0 : 1;
            (document->*toggle.apply)(toggle.layer, flag != 0);
            Repaint(*document);
        });
}
