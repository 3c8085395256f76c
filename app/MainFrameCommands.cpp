// The main frame's command table: which command ids it handles, their update rules and the
// keyboard accelerators.

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "kit/CommandRegistry.h"
#include "kit/DockingPane.h"
#include "kit/MdiTabArea.h"
#include "kit/RibbonStatusBar.h"
#include "pages/CpondixDoc.h"
#include "platform/Prompts.h"

#include <QShortcut>

namespace {

// One document field as a check mark compares it.
using FieldReader = int (*)(const CpondixDoc&);
// Each field gets its own instantiation, chosen at compile time, which gives the constexpr rule
// table plain function pointers to hold. The field has to convert to int; a bool arrives as 0 or
// 1.
template <auto Field>
int Read(const CpondixDoc& document)
{
    return document.*Field;
}

// A check mark that shows a document field while a document is active: the field equal to a
// value, or with value kNonZero, the field set. With a plot kind, only documents of that kind
// show it; the others leave the mark as it was.
struct CheckRule {
    int id;
    FieldReader field;
    // Compared with the field for equality, unless it is kNonZero, which accepts whatever value is
    // not 0.
    int value;
    int plotType;
};
// Because -1 is taken as the marker here, a rule cannot ask for a field that equals -1.
constexpr int kNonZero = -1;
constexpr int kAnyKind = -1;

// Rules that share a field with different values act as a radio group: with m_groupMode at 2, the
// marks for 0 and 1 are off and only IDC_BTN_GROUPBYBOTH is on. A command needs a row here only if
// its mark follows a document field; the click itself is handled elsewhere.
constexpr CheckRule kCheckRules[] = {
    {IDC_BTN_VIEW_TOP, Read<&CpondixDoc::m_viewDirection>, 0, kAnyKind},
    {IDC_BTN_VIEW_FRONT, Read<&CpondixDoc::m_viewDirection>, 1, kAnyKind},
    {IDC_BTN_SHOWGRIDLINE, Read<&CpondixDoc::m_showGridLines>, kNonZero, kAnyKind},
    {IDC_BTN_GRIDFILLCOLOR, Read<&CpondixDoc::m_fillCells>, kNonZero, kAnyKind},
    {IDC_BTN_SHOWSIMWELL, Read<&CpondixDoc::m_showWells>, kNonZero, kAnyKind},
    {IDC_BTN_SHOWSLN, Read<&CpondixDoc::m_showStreamlines>, kNonZero, kAnyKind},
    {IDC_BTN_SHOWSLNWC, Read<&CpondixDoc::m_showConnections>, kNonZero, kAnyKind},
    {IDC_BTN_LORENZSWITCH, Read<&CpondixDoc::m_lorenzMode>, 0, kAnyKind},
    {IDC_BTN_GROUPBYPARAM, Read<&CpondixDoc::m_groupMode>, 0, kAnyKind},
    {IDC_BTN_GROUPBYOBJECT, Read<&CpondixDoc::m_groupMode>, 1, kAnyKind},
    {IDC_BTN_GROUPBYBOTH, Read<&CpondixDoc::m_groupMode>, 2, kAnyKind},
    {IDC_BTN_ZOOMLOCKH, Read<&CpondixDoc::m_lockZoomH>, kNonZero, PT_LINE},
    {IDC_BTN_ZOOMLOCKV, Read<&CpondixDoc::m_lockZoomV>, kNonZero, PT_LINE},
    {IDC_BTN_ZOOM, Read<&CpondixDoc::m_zoomMode>, kNonZero, kAnyKind},
    {IDC_BTN_KQ_SHOWPOINTINFO, Read<&CpondixDoc::m_showPointInfo>, kNonZero, PT_KQRESULT},
    {IDC_BTN_KQ_SHOWGRIDPOINT, Read<&CpondixDoc::m_showKqPoints>, kNonZero, PT_KQRESULT},
    {IDC_BTN_KQ_SHOWSIMGRID, Read<&CpondixDoc::m_showSimGrid>, kNonZero, PT_KQRESULT},
    {IDC_BTN_KQ_SHOWVORONOIGRID, Read<&CpondixDoc::m_showVoronoiGrid>, kNonZero, PT_KQRESULT},
    {IDC_BTN_KQ_SHOWGRIDVALUE, Read<&CpondixDoc::m_showGridValues>, kNonZero, PT_KQRESULT},
    {IDC_BTN_KQ_SHOWCONNVALUE, Read<&CpondixDoc::m_showConnValues>, kNonZero, PT_KQRESULT},
};

// Commands whose work the loaders, pages, dialogs, deck editor and feature model bring; they
// are handled (and so enabled) from the start and do nothing until their handler is put in.
constexpr int kPendingCommands[] = {
    // Loading.
    IDC_BTN_OPENDATA, IDC_BTN_OPENGRID, IDC_BTN_OPENSMRY, IDC_BTN_OPENRSM, IDC_BTN_OPENSTREAMLINE,
    IDC_BTN_OPENDATAMODEL,
    // Exports.
    IDC_BTN_EXPORTSCAL, IDC_BTN_EXPORT_OILPVT, IDC_BTN_EXPORT_GASPVT, IDC_BTN_EXPORT_WATERPVT,
    IDC_BTN_EXPORTCORNERPOINT, IDC_BTN_EXPORT_PROPERTY, IDC_BTN_EXPORT_PLOTS, IDC_BTN_SHOW_PLOTDATASHEET,
    IDC_BTN_CORRPVTO, IDC_BTN_EXPORT_SLN,
    // Page opening and plotting.
    IDC_BTN_PLOTGRIDMAP, IDC_BTN_PLOTSLNMAP, IDC_BTN_NEWPLOTLINE, IDC_BTN_PLOTFREELINES, IDC_BTN_PLOTLINEMERGE,
    IDC_BTN_EXPLOT, IDC_BTN_SHOWLORENZ,
    // Grid map and time steps.
    IDC_BTN_TOPLAYER, IDC_BTN_LAYER_DEC, IDC_COMBO_GRIDLAYERS, IDC_BTN_LAYER_INC, IDC_BTN_BOTLAYER,
    IDC_BTN_VIEW_TOP, IDC_BTN_VIEW_FRONT, IDC_BTN_TS_BEGIN, IDC_BTN_TS_DEC, IDC_COMBO_TIMESTEP,
    IDC_BTN_TS_INC, IDC_BTN_TS_END, IDC_BTN_SHOWGRIDLINE, IDC_BTN_GRIDFILLCOLOR, IDC_BTN_GRIDCLRLEGEND,
    IDC_BTN_SHOWSIMWELL, IDC_BTN_SHOWSLN, IDC_BTN_SLNLEGEND, IDC_BTN_SHOWSLNWC, IDC_BTN_CONNSET,
    IDC_BTN_SETSOURCEFILTER, IDC_BTN_LORENZSWITCH, IDC_BTN_AUTOFIT,
    // Composite, line plot, well profile and view.
    IDC_BTN_EXPLOT_SET, IDC_BTN_GROUPBYPARAM, IDC_BTN_GROUPBYOBJECT, IDC_BTN_GROUPBYBOTH,
    IDC_BTN_EXPLOT_PREVPAGE, IDC_BTN_EXPLOT_NEXTPAGE, IDC_BTN_PAGESETTING, IDC_BTN_LINES_PREVWELL,
    IDC_BTN_LINES_NEXTWELL, IDC_BTN_ZOOMLOCKH, IDC_BTN_ZOOMLOCKV,
    IDC_BTN_LINES_AUTOFITWINDOW, IDC_BTN_ZOOM, IDC_BTN_UNIFY_ALLAXISV, IDC_BTN_IMG_TO_CLIP,
    // Analysis.
    IDC_BTN_VORDA, IDC_BTN_COMPUTE_CCN, IDC_BTN_COMPUTE_CLS, IDC_BTN_COMPUTE_OPTPARAM,
    IDC_BTN_COMPUTE_DISPERSITY, IDC_BTN_OPTINJECTION,
    // Feature model.
    IDC_BTN_EXTRACTFROMDATA, IDC_BTN_KQ_BUILDCONFIG, IDC_BTN_KQ_COMPUTEKQCONFIG, IDC_BTN_KQ_OPTPOINTS,
    IDC_BTN_BUILDMODEL, IDC_BTN_KQ_COMPUTEKQ, IDC_BTN_KQ_SHOWPOINTINFO, IDC_BTN_KQ_SHOWGRIDPOINT,
    IDC_BTN_KQ_SHOWSIMGRID, IDC_BTN_KQ_SHOWVORONOIGRID, IDC_BTN_KQ_SHOWGRIDVALUE, IDC_BTN_KQ_SHOWCONNVALUE,
};

// Commands the view of the active window answers.
constexpr int kViewCommands[] = {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW};

} // namespace

// Fills the registry in layers: the frame's own commands first, then one group per subject, then
// empty handlers for listed ids that are still free, and last the check marks. A new group belongs
// before RegisterPendingCommands.
void CMainFrame::RegisterCommands()
{
    kit::CommandRegistry& commands = *m_commands;

    // The id is captured by value because the handlers outlive the loop.
    for (int id : {ID_VIEW_WORKSPACE, ID_VIEW_WORKSPACE2, ID_VIEW_OUTPUT, ID_VIEW_PROPERTIES})
        commands.Register(id, [this, id] { OnViewPane(id); }, [this, id](kit::CommandUI& ui) {
            // The pane is looked up at every update, so the mark follows a pane that was closed by
            // other means. A pane that is not found shows as unchecked, and all four commands are
            // disabled during print preview.
            kit::DockingPane* pane = FindPane(id);
            ui.SetCheck(pane && pane->IsPaneVisible());
            ui.Enable(!m_printPreview);
        });
    commands.Register(ID_VIEW_STATUS_BAR, [this] { m_wndStatusBar->setVisible(!m_wndStatusBar->isVisible()); },
                      [this](kit::CommandUI& ui) { ui.SetCheck(m_wndStatusBar->isVisible()); });

    commands.Register(ID_WINDOW_MANAGER, [this] { ShowWindowsDialog(); });
    commands.Register(ID_TABGROUP_NEW_HORZ, [this] { m_mdiArea->NewTabGroup(true); });
    commands.Register(ID_TABGROUP_NEW_VERT, [this] { m_mdiArea->NewTabGroup(false); });
    commands.Register(ID_TABGROUP_MOVE_NEXT, [this] { m_mdiArea->MoveActiveToGroup(true); });
    commands.Register(ID_TABGROUP_MOVE_PREV, [this] { m_mdiArea->MoveActiveToGroup(false); });
    commands.Register(ID_TABGROUP_CANCEL, [] {});
    commands.Register(ID_TOOLS_OPTIONS, [this] { ShowOptionsSheet(0); });
    commands.Register(ID_NEXT_PANE, [this] { CyclePaneFocus(true); });
    commands.Register(ID_PREV_PANE, [this] { CyclePaneFocus(false); });
    // Goes through the widget's close, so exiting by command raises the same close event as
    // closing the window by its title bar.
    commands.Register(ID_APP_EXIT, [this] { close(); });

    // Documents are never written: saving has nothing to do, but a window must be there.
    auto needsDocument = [this](kit::CommandUI& ui) { ui.Enable(GetActiveChild() != nullptr); };
    commands.Register(ID_FILE_SAVE, [] {}, needsDocument);
    commands.Register(ID_FILE_SAVE_AS, [] {}, needsDocument);
    // The child is fetched when the command runs, not when it is registered, so the command acts
    // on whichever window is active then and does nothing when there is none.
    commands.Register(ID_FILE_CLOSE, [this] {
        if (CChildFrame* child = GetActiveChild())
            m_mdiArea->CloseChild(child);
    }, needsDocument);
    // The frame only passes these on. Both the handler and the update rule ask the active child,
    // so a command is enabled only when a window is active and that window says it handles the id.
    for (int id : kViewCommands)
        commands.Register(id, [this, id] {
            if (CChildFrame* child = GetActiveChild())
                child->RunViewCommand(id);
        }, [this, id](kit::CommandUI& ui) {
            CChildFrame* child = GetActiveChild();
            ui.Enable(child && child->HandlesViewCommand(id));
        });

    commands.Register(IDC_BTN_PLOTFREELINES_INONE, [] { platform::MessageBox(QString::fromUtf8("未定义操作，已退出！")); });
    commands.Register(IDC_BTN_ANL_WELLSOL, [] {});

    RegisterLoadingCommands();
    RegisterPageCommands();
    RegisterMapCommands();
    RegisterExportCommands();
    RegisterAnalysisCommands();
    RegisterPlotExportCommands();
    RegisterOptInjectionCommand();
    RegisterLinePlotCommands();
    RegisterDeckEditorCommands();
    RegisterFeatureModelCommands();
    RegisterFeatureGridCommands();
    RegisterCompositeCommands();
    RegisterPendingCommands();
    RegisterCheckRules();
}

// Has to run after the other groups, since HasHandler tells which ids they have taken. For
// example, IDC_BTN_COMPUTE_CCN is in the list but already registered by RegisterAnalysisCommands,
// so it is skipped here and keeps its real handler.
void CMainFrame::RegisterPendingCommands()
{
    for (int id : kPendingCommands)
        if (!m_commands->HasHandler(id))
            m_commands->Register(id, [] {});
}

void CMainFrame::RegisterCheckRules()
{
    // Only the update rule is set here; the handler comes from the earlier registrations. The rule
    // is copied into the lambda.
    for (const CheckRule& rule : kCheckRules)
        m_commands->SetUpdate(rule.id, [rule](kit::CommandUI& ui) {
            const CpondixDoc* document = GetActivePlotDoc();
            // Returning without SetCheck is what leaves the mark alone: IDC_BTN_ZOOMLOCKH, for
            // instance, is not touched while a document other than a PT_LINE one is active.
            if (!document || (rule.plotType != kAnyKind && document->m_plotType != rule.plotType))
                return;
            const int value = rule.field(*document);
            // Two examples: a field of 3 under kNonZero gives a check, since 3 is not 0, while
            // m_viewDirection at 1 against value 0 leaves IDC_BTN_VIEW_TOP unchecked.
            ui.SetCheck(rule.value == kNonZero ? value != 0 : value == rule.value);
        });
}

// One command may have several key sequences, as copy has Ctrl+C and Ctrl+Insert, but a sequence
// must appear only once: Qt reports a shortcut claimed twice in the same context as ambiguous and
// does not emit activated for it.
std::vector<std::pair<QKeySequence, int>> CMainFrame::Accelerators()
{
    return {
        {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
        {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
        {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
        {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
        {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
    };
}

void CMainFrame::InstallAccelerators()
{
    // Each shortcut is a child of the frame and is deleted with it. By Qt's default context it
    // works while the frame's window is active.
    for (const auto& [keys, id] : Accelerators()) {
        auto* shortcut = new QShortcut(keys, this);
        // The name is built from the command id, so two shortcuts for the same command carry the
        // same object name.
        shortcut->setObjectName(QString("accel-%1").arg(id));
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        const int command = id;
        // Keys run through the registry by id, so a shortcut reaches whatever handler is
        // registered under that id at the time of the key press.
        connect(shortcut, &QShortcut::activated, this, [this, command] { m_commands->Execute(command); });
    }
}
