// The deck editor window: its menu bar and controls, the deck it holds and the keyword tree.

#include "dialogs/uiDlgDataEditor.h"

#include "deck/tlvDeckPath.h"
#include "deck/tlvDeckText.h"
#include "deck/tlvEclDataFileReaderMFC.h"
#include "deck/tlvEclKeyword.h"
#include "deck/tlvEclKeywordFile.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

const QString kInitFailed = QString::fromUtf8("Error: Data initilization failed.");
const QString kNoDeckCaption = QString::fromUtf8("当前文件 - 没有打开任何模型文件");

} // namespace

// Builds the window around an empty deck, so m_deck can be used before a file is opened. Opening
// one is left to OnInitDialog, which needs m_book to be set by then.
uiDlgDataEditor::uiDlgDataEditor(QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_treeItems(std::make_shared<TreeRegistry>()),
      m_deck(std::make_shared<tlvEclKeywordFile>()), m_caption(QString::fromUtf8("油藏数值模拟前处理"))
{
    setObjectName("uiDlgDataEditor");
    setWindowTitle(m_caption);
    resize(1100, 620);
    CreateMenus();
    CreateControls();
    // Ctrl+N of the editor's accelerators: the framework's new-file command, which the editor
    // answers with a box and nothing else.
    auto* fileNew = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(fileNew, &QShortcut::activated, this, [this] { ExecuteCommand(ID_DATA_FILENEW); });
}

uiDlgDataEditor::~uiDlgDataEditor()
{
    // A run still going ends with the editor; its signals must not reach a half-destroyed window.
    if (m_runProcess) {
        m_runProcess->disconnect(this);
        m_runProcess->kill();
        // The wait is bounded, so a process that is slow to end delays closing by about three
        // seconds at most.
        m_runProcess->waitForFinished(3000);
    }
    DeleteEditors();
}

void uiDlgDataEditor::AddMenuCommand(QMenu* menu, int id, const QString& text, const QIcon& icon)
{
    QAction* action = menu->addAction(icon, text);
    action->setData(id);
    m_actions[id] = action;
    // The id is captured by value, so each menu entry made here ends in ExecuteCommand with its
    // own number.
    connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
}

void uiDlgDataEditor::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QString::fromUtf8("文件(&F)"));
    AddMenuCommand(file, ID_DATA_OPEN, QString::fromUtf8("打开模型(&O)..."), style()->standardIcon(QStyle::SP_DialogOpenButton));
    AddMenuCommand(file, ID_DATA_REOPEN, QString::fromUtf8("重新打开(&R)"), style()->standardIcon(QStyle::SP_BrowserReload));
    AddMenuCommand(file, ID_DATA_OPENASTEXT, QString::fromUtf8("用文本方式打开(&W)"), style()->standardIcon(QStyle::SP_FileIcon));
    file->addSeparator();
    AddMenuCommand(file, ID_DATA_SAVEMAIN, QString::fromUtf8("只保存DATA文件(&A)"));
    AddMenuCommand(file, ID_DATA_SAVE, QString::fromUtf8("保存(&S)"));
    AddMenuCommand(file, ID_DATA_SAVESINGLE, QString::fromUtf8("另存为单一文件(&A)..."));
    file->addSeparator();
    AddMenuCommand(file, ID_DATA_SAVESPLIT, QString::fromUtf8("另存为分块包含文件(&E)..."), style()->standardIcon(QStyle::SP_DialogSaveButton));
    file->addSeparator();
    AddMenuCommand(file, ID_DATA_CLOSE, QString::fromUtf8("关闭文件(&C)"));
    QMenu* model = menuBar()->addMenu(QString::fromUtf8("模型(&M)"));
    AddMenuCommand(model, ID_DATA_WATERFLOOD, QString::fromUtf8("水驱参数计算(&C)"));
    model->addSeparator();
    AddMenuCommand(model, ID_DATA_FRACTURE, QString::fromUtf8("处理水力压裂(&F)"));
    AddMenuCommand(model, ID_DATA_WELLCELLS, QString::fromUtf8("输出所有井射孔网格(&P)"));
    AddMenuCommand(model, ID_DATA_WTEMP, QString::fromUtf8("SCH添加WTEMP(&T)"));
}

// The splitter holds the keyword tree on the left and, on the right, a tool row above a scroll
// area for the record editors. The OK and Cancel row lies below the splitter. Widgets get Qt
// parents or enter a layout, so the window deletes them.
void uiDlgDataEditor::CreateControls()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    m_tree = new QTreeWidget(splitter);
    m_tree->setObjectName("keywordTree");
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    // Clearing the tree can fire this signal too, with a null item or one about to go;
    // OnTreeSelectionChanged filters that through m_treeReady.
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { OnTreeSelectionChanged(item); });

    auto* right = new QWidget(splitter);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(5, 0, 0, 0);
    rightColumn->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    auto makeButton = [right](QStyle::StandardPixmap icon, const QString& tip) {
        auto* button = new QPushButton(right);
        button->setIcon(right->style()->standardIcon(icon));
        button->setFixedSize(24, 24);
        button->setToolTip(tip);
        button->setAutoDefault(false);
        return button;
    };
    m_keywordLabel = new QLabel("Keyword Name", right);
    m_keywordLabel->setMinimumWidth(120);
    m_applyButton = makeButton(QStyle::SP_DialogApplyButton, QString::fromUtf8("应用"));
    m_versionLabel = new QLabel(QString::fromUtf8("版本"), right);
    m_versionCombo = new QComboBox(right);
    m_versionCombo->setFixedHeight(24);
    m_versionCombo->setMinimumWidth(90);
    m_folderButton = makeButton(QStyle::SP_DirOpenIcon, QString::fromUtf8("请选择文件夹"));
    m_simulatorLabel = new QLabel(QString::fromUtf8("模拟器"), right);
    m_simulatorCombo = new QComboBox(right);
    m_simulatorCombo->setFixedSize(75, 24);
    m_runButton = makeButton(QStyle::SP_MediaPlay, QString::fromUtf8("运行"));
    for (QWidget* widget : std::vector<QWidget*>{m_keywordLabel, m_applyButton, m_versionLabel, m_versionCombo, m_folderButton,
                                                 m_simulatorLabel, m_simulatorCombo, m_runButton})
        row->addWidget(widget);
    row->addStretch(1);
    rightColumn->addLayout(row);
    connect(m_applyButton, &QPushButton::clicked, this, [this] { OnApplyButton(); });
    connect(m_folderButton, &QPushButton::clicked, this, [this] { ChooseSimulatorHome(); });
    connect(m_runButton, &QPushButton::clicked, this, [this] { OnRunButton(); });

    m_editorArea = new QScrollArea(right);
    m_editorArea->setWidgetResizable(true);
    m_editorArea->setFrameShape(QFrame::NoFrame);
    auto* host = new QWidget(m_editorArea);
    m_editorLayout = new QVBoxLayout(host);
    m_editorLayout->setContentsMargins(0, 0, 0, 0);
    m_editorLayout->setSpacing(0);
    // Takes up the spare height, so widgets placed before it stay at the top.
    m_editorLayout->addStretch(1);
    m_editorArea->setWidget(host);
    rightColumn->addWidget(m_editorArea, 1);

    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 820});
    column->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_okButton = new QPushButton(QString::fromUtf8("确定"), central);
    m_cancelButton = new QPushButton(QString::fromUtf8("取消"), central);
    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    connect(m_okButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
    setCentralWidget(central);
}

QAction* uiDlgDataEditor::FindMenuAction(int id) const
{
    // ID_DATA_FILENEW is reached by shortcut and gets no menu action, so the lookup must allow for
    // a miss.
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void uiDlgDataEditor::Report(const QString& line) const
{
    // The output callback is optional; without one the line is dropped.
    if (m_output)
        m_output(line);
}

// May be called again for a later showing. The file box comes up until a deck was opened this way
// and not after that, as a cancel or failure leaves m_deckOpened false. The simulator controls are
// filled in either case, even without m_book.
void uiDlgDataEditor::OnInitDialog()
{
    setWindowTitle(m_caption);
    if (!m_book) {
        platform::MessageBox(kInitFailed);
    } else if (!m_deckOpened) {
        if (OpenDeckWithDialog() == 0) {
            // OpenDeckFile loads the deck but leaves the tree empty, so its caller fills it.
            BuildKeywordTree();
            m_deckOpened = true;
        } else {
            platform::MessageBox(kInitFailed, "IN_DLG_CAPTION");
        }
    }
    FillSimulatorControls();
}

// Menu entries and the Ctrl+N shortcut meet here, so a new command needs its case here besides its
// menu entry. Ids without a case are ignored.
void uiDlgDataEditor::ExecuteCommand(int id)
{
    switch (id) {
    case ID_DATA_OPEN: OnFileOpen(); break;
    case ID_DATA_REOPEN: OnFileReopen(); break;
    case ID_DATA_OPENASTEXT: OnFileOpenAsText(); break;
    case ID_DATA_SAVEMAIN: OnFileSaveMain(); break;
    case ID_DATA_SAVE: OnFileSave(); break;
    case ID_DATA_SAVESINGLE: OnFileSaveSingle(); break;
    case ID_DATA_SAVESPLIT: OnFileSaveSplit(); break;
    case ID_DATA_CLOSE: OnFileClose(); break;
    case ID_DATA_WATERFLOOD: OnWaterfloodRun(); break;
    case ID_DATA_FRACTURE: OnExportFracture(); break;
    case ID_DATA_WELLCELLS: OnExportWellCells(); break;
    case ID_DATA_WTEMP: OnExportWtemp(); break;
    case ID_DATA_FILENEW: platform::MessageBox("File New"); break;
    default: break;
    }
}

int uiDlgDataEditor::OpenDeckWithDialog()
{
    const QString path = platform::Prompts().OpenFile(QString(), "Data file (*.data)|*.data|All files(*.*)|*.*||", QString());
    // An empty path means the box was cancelled; the open deck is left alone.
    if (path.isEmpty())
        return kOpenCancelled;
    return OpenDeckFile(path);
}

// Returns 0 on success, otherwise the reader's code, or -1 when m_book is missing or empty and the
// reader is not started. After a success the tree is empty and the caller has to build it.
int uiDlgDataEditor::OpenDeckFile(const QString& path)
{
    int result = -1;
    const std::string narrowPath = path.toStdString();
    const QString folder = QString::fromStdString(DeckFolderOf(narrowPath));
    // The deck is read into a list of its own and replaces the open one only when the reading
    // succeeded: a deck that cannot be read leaves the editor as it was.
    auto deck = std::make_shared<tlvEclKeywordFile>();
    tlvEclDataFileReaderMFC reader;
    if (m_book && m_book->GetCount() > 0) {
        reader.SetFolder(folder.toStdWString());
        result = reader.ReadDeck(path.toStdWString(), *deck, *m_book);
        // Closed on failure too. GetProblems is read further down, after this call.
        reader.Close();
    }
    if (result != 0) {
        platform::MessageBox(QString::fromUtf8("打开文件出错，代码[%1]").arg(result), m_caption);
        Report(QString::fromUtf8("打开文件出错，代码[%1]: %2").arg(result).arg(path));
        // With a deck still loaded, the title keeps naming it.
        if (!m_deckLoaded)
            setWindowTitle(kNoDeckCaption);
        return result;
    }
    // Comes before the swap: the tree's entries were made from keyword pointers of the old deck,
    // which may be freed when m_deck lets go of it.
    ForgetTree();
    m_deck = deck;
    m_deckLoaded = true;
    m_dataFilePath = path;
    m_dataFolder = folder;
    // A report that cannot be written is not worth a message.
    ReportUnknownKeywords("unknown_keywords.txt", m_deck.get(), reader.GetProblems());
    // Problems do not fail the opening; each goes to the output as file, line and text, for
    // example GRID.INC:12: followed by the message.
    for (const tlvDeckProblem& problem : reader.GetProblems())
        Report(QString::fromStdString(problem.m_file + ":" + std::to_string(problem.m_line) + ": " + problem.m_text));
    setWindowTitle(Caption());
    return 0;
}

QString uiDlgDataEditor::Caption(const QString& state) const
{
    QString caption = QString::fromUtf8("当前文件 - ") + m_dataFilePath;
    if (!state.isEmpty())
        caption += " - " + state;
    return caption;
}

// Drops the editors, tree items, registry entries and current pointers that belong to the deck
// shown. The deck itself stays.
void uiDlgDataEditor::ForgetTree()
{
    // Clearing the tree changes its current item; with the flag down OnTreeSelectionChanged
    // ignores that and does not show records of a vanishing item.
    m_treeReady = false;
    DeleteEditors();
    m_tree->clear();
    m_treeItems->Clear();
    m_currentKeyword = nullptr;
    m_currentItem = nullptr;
    m_treeReady = true;
}

// Turns the flat keyword list into a nested tree in one pass. parent is where the next item goes,
// and parents remembers where to return when an include ends. For GRID, include A, PORO,
// @endinclude, PERMX, PORO lands under A and PERMX back under GRID.
void uiDlgDataEditor::BuildKeywordTree()
{
    m_treeReady = false;
    // Hidden while filling, so the view is not repainted for each item.
    m_tree->hide();
    m_tree->clear();
    // The entries of the items just deleted go too; the registry's ids keep counting, so an id
    // is never given twice.
    m_treeItems->Clear();
    m_currentItem = nullptr;
    std::vector<QTreeWidgetItem*> parents;
    QTreeWidgetItem* parent = nullptr;
    auto insert = [this](QTreeWidgetItem* under, const QString& label, tlvEclKeyword* keyword) {
        auto* item = new QTreeWidgetItem(QStringList{label});
        if (under)
            under->addChild(item);
        else
            m_tree->addTopLevelItem(item);
        // The item carries just an id; the keyword is reached through the registry entry of that
        // id.
        const int id = m_treeItems->Add(std::make_unique<talven::utils::tlvTreeDataMgrItem<tlvEclKeyword>>(keyword));
        item->setData(0, kTreeIdRole, id);
        return item;
    };
    for (std::size_t i = 0; i < m_deck->GetCount(); ++i) {
        tlvEclKeyword* keyword = m_deck->GetAt(i);
        if (!keyword)
            continue;
        const QString name = QString::fromStdWString(keyword->m_name);
        QString label = keyword->m_known ? name : name + "<unknown>";
        const QString type = QString::fromStdWString(keyword->m_type).toLower();
        if (type == "section") {
            parent = insert(nullptr, label, keyword);
            m_currentSection = name;
        } else if (type == "include") {
            QTreeWidgetItem* item = insert(parent, label, keyword);
            // An include outside a section has no parent to save; its end then finds the stack
            // empty and returns to the top level.
            if (parent)
                parents.push_back(parent);
            parent = item;
        } else if (keyword->m_name == L"@endinclude") {
            // The reader marks the end of an include file it could not read.
            if (parent && keyword->m_note == L"unread")
                parent->setForeground(0, QColor(255, 0, 0));
            if (parents.empty()) {
                parent = nullptr;
            } else {
                parent = parents.back();
                parents.pop_back();
            }
        } else {
            // Changes the label alone; the keyword keeps its name. An unknown CPR_ already carries
            // the suffix for unknown keywords and does not match.
            if (m_currentSection == "RUNSPEC" && label == "CPR_")
                label = "CPR";
            insert(parent, label, keyword);
        }
    }
    if (m_tree->topLevelItemCount() > 0)
        m_tree->scrollToItem(m_tree->topLevelItem(0));
    m_tree->show();
    m_tree->update();
    m_treeReady = true;
}

void uiDlgDataEditor::OnTreeSelectionChanged(QTreeWidgetItem* item)
{
    // Not ready means the tree is being cleared or filled; a null item means nothing is selected.
    if (!m_treeReady || !item)
        return;
    m_currentItem = item;
    ShowKeywordRecords(item);
}

// Empties the deck object in place, so other holders of the shared deck see it empty as well.
// Dropping m_modified keeps OnOK from saving the emptied deck.
void uiDlgDataEditor::ClearDeck()
{
    m_deck->Clear();
    ForgetTree();
    m_modified = false;
    m_deckLoaded = false;
}

void uiDlgDataEditor::OnOK()
{
    // A deck that could not be written keeps the window open with its edits.
    if (m_modified && !OnFileSave())
        return;
    // Not reached when saving failed. Cancel does not store the version.
    StoreSimulatorVersion();
    hide();
}

// Hides the window without saving. The deck and m_modified keep their state, so a later OK can
// still save the edits.
void uiDlgDataEditor::OnCancel()
{
    hide();
}
