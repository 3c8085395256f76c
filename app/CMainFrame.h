#pragma once

#include "pages/PlotType.h"

#include <QKeySequence>
#include <QMainWindow>

#include "util/tlvIPVectorManager.h"
#include "util/tlvIdPtrVector.h"

#include <boost/property_tree/ptree.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QMenu;
class QPrinter;
class QTimer;
class CChildFrame;
class CpondixDoc;
class CpondixView;
class tlvEclKeywordFile;
class CWorkSpaceBar;
class CWorkSpaceBar2;
class COutputBar;
class CBCGPPropBar;
class tlvReservoirModel;
class uiDlgDataEditor;
class tlvEclDatafile;

namespace talven::utils {
class tlvTreeItemData;
}
namespace talven::canvas {
class tlvColorTable;
}

namespace kit {
class CommandRegistry;
class DockingPane;
class MdiTabArea;
class RibbonBar;
class RibbonCustomizeDialog;
class RibbonStatusBar;
} // namespace kit

// The main window: ribbon, status bar, the tabbed document area and four docking panes, and
// the state that more than one command needs. Every command reaches it through its command
// registry.
class CMainFrame : public QMainWindow {
public:
    CMainFrame();
    ~CMainFrame() override;

    // Builds ribbon, status bar and panes and removes the ribbon elements the program does
    // not show; false when any of them cannot be made.
    bool Create();

    kit::CommandRegistry& Commands() const { return *m_commands; }
    kit::RibbonBar& GetRibbonBar() const { return *m_wndRibbonBar; }
    kit::RibbonStatusBar& GetStatusBar() const { return *m_wndStatusBar; }
    kit::MdiTabArea& GetMdiArea() const { return *m_mdiArea; }
    CWorkSpaceBar& GetWorkSpace() const { return *m_wndWorkSpace; }
    CWorkSpaceBar2& GetWorkSpace2() const { return *m_wndWorkSpace2; }
    COutputBar& GetOutputBar() const { return *m_wndOutput; }
    CBCGPPropBar& GetPropBar() const { return *m_wndPropGrid; }
    // The pane of a pane command, null for another id.
    kit::DockingPane* FindPane(int id) const;

    // Opens a document window on a view, which owns its document.
    CChildFrame* AddDocumentWindow(QWidget* view, const QString& title);
    // Opens a plot window on a new document: the window's view takes the document.
    CChildFrame* OpenPlotWindow(std::unique_ptr<CpondixDoc> document, const QString& title);
    CChildFrame* GetActiveChild() const;
    std::vector<CChildFrame*> GetChildren() const;

    // The program's one printer: print set-up edits it, and every print and preview uses it.
    QPrinter& GetPrinter() const { return *m_printer; }
    // A page on the printer, after the print dialog when askFirst; a print with no printer and no
    // output file says so instead.
    void PrintView(CpondixView& view, bool askFirst);
    void PreviewView(CpondixView& view);

    std::unique_ptr<kit::RibbonCustomizeDialog> CreateOptionsSheet(int initialPage);
    void ShowOptionsSheet(int initialPage);
    int OnRibbonCustomize(int wParam);
    void OnViewPane(int id);
    std::unique_ptr<QMenu> CreateTabGroupMenu(int allowedActions, bool drop);
    bool ShowTabGroupMenu(const QPoint& point, int allowedActions, bool drop);
    int OnChangeActiveTab();
    void ShowWindowsDialog();
    // Saves the pane, ribbon and tab layout and the recent files under the workspace section.
    void SaveWorkspace() const;
    void SaveMdiState() const;
    bool LoadWorkspace();

    static std::vector<std::pair<QKeySequence, int>> Accelerators();
    // Empties the keyword book and reads it again from the folder "db" beside the current
    // folder: 0, or the reader's code (-2 when the file does not load; the book stays empty).
    int ReloadKeywordLibrary();
    // Reads the keyword book again and reports how many keywords it holds.
    void OnBtnReloadKwTmp();
    // Shows the deck editor, made on the first show; refused while no keyword book can be read.
    void OnBtnShowDataEditor();
    // The caption of a property keyword, null when the table has none.
    const std::string* FindPropertyCaption(const std::string& keyword) const;

    // Result loading: the commands choose the files and start the loader thread; the timer
    // shows its progress and hands the new case to the results tree.
    void OnBtnOpenData();
    void LoadResultFiles(const std::string& letters);
    void OnTimer(int timerId);
    void ShowProgressText(const std::string& text);
    // True while a loader runs, after the output pane has said that the command named cannot
    // run until the load has ended.
    bool RefusedDuringLoad(const char* command);
    // Reads every file of a loaded case again on the loader thread, into new parts that the
    // case takes only when the reading succeeded; done gets the code at completion. False
    // when a load runs or no loaded case has the id.
    bool ReloadCase(int caseId, std::function<void(int)> done);

    // Page opening from the results tree: 0, or the builder's non-zero result.
    int OpenGridMapPage(int caseId, const std::string& propertyName, int propertyKind);
    // Maps the tree group ("REGIONPROP" 1, "SIMULATE" 2, "SLNPROPS" 5, else 0) to the kind.
    int OpenPageForTreeNode(int caseId, const std::string& propertyName, const std::string& nodeClass);
    // The selected summary vectors of the results tree; the number kept.
    int CollectSelectedCurves(std::vector<talven::utils::tlvTreeItemData>& curves);
    int PlotCurvesPerViewport();
    int PlotCurvesInNewViewport();
    // Edits a page's colour table in the colour legend dialog, offering the data's range:
    // 0 after OK, -1 when cancelled (the table is then unchanged).
    int EditColorLegend(talven::canvas::tlvColorTable& table, double autoMax, double autoMin);
    // Adds the tree's selected curves to the active line plot, into its picked viewport.
    int MergeSelectedCurves();
    // A new well profile page defined in its settings dialog; nothing while no case is loaded.
    void OnBtnPlotWellProfile();
    // The settings dialog on a copy of the active well profile page's settings, taken on OK.
    void OnBtnWellProfileSettings();

    // Feature-point optimisation settings (keys "opt." and "hwell.").
    boost::property_tree::ptree m_optSettings;
    unsigned char m_loadKqGrid = 0;
    std::string m_kqGridPath;
    std::string m_kqConnPath;
    std::vector<std::string> m_captionKeywords;
    std::vector<std::string> m_captions;
    int m_lastPlotType = PT_NONE;
    // Document of the last tab change handled; cleared when its window goes.
    CpondixDoc* m_lastActiveDoc = nullptr;
    unsigned char m_loading = 0;
    int m_loadProgress = 0;
    int m_loadResult = 0;
    std::atomic<unsigned char> m_loadDone{0};
    // The case a loader built, handed over with the done flag and registered by the timer.
    std::unique_ptr<tlvReservoirModel> m_loadedModel;
    // What the loader's readers found wrong in the files, a line each, for the output pane.
    std::vector<std::string> m_loadReport;
    std::shared_ptr<std::thread> m_loadThread;
    // Timer 1 of the frame: polls the loader every 300 ms.
    QTimer* m_loadTimer = nullptr;
    // The parts a reload reads, the case that takes them and who hears of the end.
    std::shared_ptr<tlvReservoirModel> m_reloadModel;
    int m_reloadCaseId = 0;
    std::function<void(int)> m_reloadDone;
    std::unique_ptr<QPrinter> m_printer;
    // The keyword book: empty until the first reload.
    std::shared_ptr<tlvEclKeywordFile> m_keywordBook;
    // The deck editor window, a child of the frame; null until its first show.
    uiDlgDataEditor* m_dataEditor = nullptr;

    // Feature models opened from decks, under the ids of the list's own counter (from 0).
    std::shared_ptr<talven::utils::tlvIPVectorManager<tlvEclDatafile>> m_kqModels;
    // Feature grids and connections read together with a case, keyed by the case id.
    std::shared_ptr<talven::utils::tlvIdPtrVector<int, tlvEclDatafile>> m_caseKqModels;
    // Reads m_kqGridPath and m_kqConnPath into the case's entry of m_caseKqModels; what cannot
    // be read goes to the output pane.
    void LoadCaseFeatureGrid(int caseId);
    // The result page of a case's feature-model property (class 1), result (2) or connection
    // quantity (0); 0, or -1 when no window opens.
    int OpenKqResultPage(int caseId, const std::string& name, int propertyClass);
    // Shows or hides a result layer of the active feature-model page; -1 when it is none.
    int SetKqResultVisible(const std::string& name, int propertyClass, int show);
    // The feature model of the selected node of the feature-model tree; null after saying why
    // ("请选择一个模型主节点", "所选择模型数据出现未知错误！").
    tlvEclDatafile* FindSelectedFeatureModel(int* modelId = nullptr);
    // 0 after OK, -1 nothing selected, -2 model missing, -3 cancelled.
    int OpenLayerMappingDialog();
    // The feature-model page of one reduced-grid property or connection table of layer 0:
    // 0, or -1 when no model has the id.
    int ShowKqGridProperty(int modelId, const std::string& kind, const std::string& name);
    // Shows or hides that layer of the active feature-model page: 0, or -1 when the active page
    // is no feature-model page or (showing) the model is missing.
    int SetKqLayerVisible(int modelId, const std::string& kind, const std::string& name, int show);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool CreateRibbonBar();
    void CreatePanes();
    void RemoveHiddenRibbonElements();
    void RegisterCommands();
    void RegisterPendingCommands();
    void RegisterFeatureModelCommands();
    void RegisterFeatureGridCommands();
    void RegisterLoadingCommands();
    void RegisterPageCommands();
    void RegisterMapCommands();
    void RegisterMapSettingCommands();
    void RegisterWellProfileCommands();
    void RegisterExportCommands();
    void RegisterAnalysisCommands();
    void RegisterPlotExportCommands();
    void RegisterOptInjectionCommand();
    void RegisterLinePlotCommands();
    void RegisterCompositeCommands();
    // Drops from the results tree and double-clicks on curve viewports reach the frame.
    void ConnectPlotView(CpondixView* view);
    void RegisterDeckEditorCommands();
    // The line plot settings of a double-clicked viewport; on a composite page its curve
    // styles are kept for later pages.
    void EditViewportLines(CpondixView& view, int index);
    // The points of the active curve page in a sheet; other pages open nothing.
    void OnBtnShowPlotDataSheet();
    int PlotSelectedCurves(int mode);
    // Hands the parts of a finished reload to its case and reports the code.
    void FinishReload(int result);
    // Resets the hand-over, starts the loader thread on proc (which holds copies of its
    // inputs and writes only the result and the done flag) and the timer that polls it.
    void StartLoader(std::function<void(int*, std::atomic<unsigned char>*)> proc);
    void RegisterCheckRules();
    void InstallAccelerators();
    void InitOptimisationDefaults();
    void InitPropertyCaptions();
    void UpdateFrameTitle();
    // Tabs take the titles the page builders give their documents.
    void SyncDocumentTitles();
    void OnViewActivated(CChildFrame* child);
    void OnChildClosed(QWidget* child);
    void CyclePaneFocus(bool forward);

    kit::CommandRegistry* m_commands;
    kit::RibbonStatusBar* m_wndStatusBar;
    kit::RibbonBar* m_wndRibbonBar;
    kit::MdiTabArea* m_mdiArea;
    CWorkSpaceBar* m_wndWorkSpace;
    CWorkSpaceBar2* m_wndWorkSpace2;
    COutputBar* m_wndOutput;
    CBCGPPropBar* m_wndPropGrid;
    // The frame is in print preview: the pane commands are off.
    bool m_printPreview = false;
    // The results tree still has to be brought in front of the tree that shares its place.
    bool m_raiseResultsTree = true;
};

// The main frame of the running program, null before it is made and after it is gone.
CMainFrame* GetMainFrame();

// The document and view of the active document window; null without one, or when its view
// is not a plot view.
CpondixDoc* GetActivePlotDoc();
CpondixView* GetActivePlotView();

// Shows or hides the context categories of a context id; with show and activate, makes that
// context the active tab.
void ShowRibbonContext(int contextId, int show, int activate);
void FillLayerCombo(const CpondixDoc* document);
void FillYScaleCombo(int selection);
// The Y-scale item that shows the vertical scale of the page's first viewport (item s is
// scale s + 1); 0 without a viewport or for a scale of 1 or less.
int YScaleSelection(const CpondixDoc& document);
void FillTimeStepCombo(const CpondixDoc* document, int selection);
