#pragma once

#include "util/tlvTreeDataMgr.h"

#include <QDateTime>
#include <QMainWindow>
#include <QProcess>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QIcon;
class QMenu;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class tlvEclKeyword;
class tlvEclKeywordFile;

// Commands of the editor's menu bar.
inline constexpr int ID_DATA_SAVE = 32873;
inline constexpr int ID_DATA_SAVESINGLE = 32874;
inline constexpr int ID_DATA_SAVESPLIT = 32876;
inline constexpr int ID_DATA_WATERFLOOD = 32878;
inline constexpr int ID_DATA_SAVEMAIN = 32880;
inline constexpr int ID_DATA_CLOSE = 32882;
inline constexpr int ID_DATA_OPEN = 32884;
inline constexpr int ID_DATA_REOPEN = 32886;
inline constexpr int ID_DATA_OPENASTEXT = 32889;
inline constexpr int ID_DATA_FRACTURE = 32891;
inline constexpr int ID_DATA_WELLCELLS = 32893;
inline constexpr int ID_DATA_WTEMP = 32895;
inline constexpr int ID_DATA_FILENEW = 57600;

// The deck editor: a window of its own with a menu bar, in which the user opens a deck with its
// include files, browses its keywords in a tree by section and include file, edits one keyword
// at a time, saves and exports the deck, and runs the simulator on it. Decks are read with the
// main frame's keyword book.
class uiDlgDataEditor : public QMainWindow {
public:
    using TreeRegistry = talven::utils::tlvTreeDataMgr<int, talven::utils::tlvTreeDataMgrItem<tlvEclKeyword>>;
    // The item data role that carries a tree item's registry id.
    static constexpr int kTreeIdRole = Qt::UserRole;
    // Results of RunSimulator.
    enum { kRunStarted = 0, kRunNoVersion = -1, kRunNoSimulator = -2, kRunStartFailed = -3, kRunRefused = -4 };
    // Results of ApplyKeywordEdits.
    enum { kApplied = 0, kNoKeyword = -1, kNoEditor = -2, kNotText = -3, kReadBackFailed = -4 };
    // OpenDeckWithDialog: the user cancelled the file dialog.
    static constexpr int kOpenCancelled = -12;

    explicit uiDlgDataEditor(QWidget* parent = nullptr);
    ~uiDlgDataEditor() override;

    // Runs once, after the book is set: asks for a deck at once and fills the simulator controls.
    void OnInitDialog();
    // Where the editor's report lines go (the main frame's output pane).
    void SetOutput(std::function<void(const QString&)> output) { m_output = std::move(output); }
    // Runs a menu command by id, as the menu bar does.
    void ExecuteCommand(int id);
    QAction* FindMenuAction(int id) const;

    int OpenDeckWithDialog();
    int OpenDeckFile(const QString& path);
    void BuildKeywordTree();
    void ClearDeck();
    int WriteOpenDeck();
    // Whether a deck is held: one was read and has not been closed.
    bool HasDeck() const { return m_deckLoaded; }

    // The keyword editors.
    void ShowKeywordRecords(QTreeWidgetItem* item);
    void DeleteEditors();
    QTableWidget* CreateRecordGrid(int recordIndex, int height, int controlId);
    int ApplyKeywordEdits();
    void OnApplyButton();
    // The width the editors span (W) and the height of a text editor (H).
    int EditorAreaWidth() const;
    int TextEditorHeight() const;

    // The simulator run.
    void FillSimulatorControls();
    int FillVersionList(const QString& home);
    void ChooseSimulatorHome();
    void StoreSimulatorVersion();
    int RunSimulator(bool waterflood);
    void OnRunButton();
    void OnWaterfloodRun();
    bool IsRunning() const { return m_runProcess != nullptr; }

    // OK saves a modified deck (with its question), stores the version and hides the window.
    void OnOK();
    void OnCancel();

    std::shared_ptr<TreeRegistry> m_treeItems;
    QProcess* m_runProcess = nullptr;
    bool m_watchRun = false;
    std::shared_ptr<tlvEclKeywordFile> m_deck;
    const tlvEclKeywordFile* m_book = nullptr;
    // The editor controls of the shown keyword, by record index; deleting them is DeleteEditors.
    std::map<int, QWidget*> m_editors;
    QTreeWidget* m_tree;
    QString m_dataFilePath;
    QString m_dataFolder;
    QString m_currentSection;
    QString m_simVersion;
    bool m_modified = false;
    bool m_treeReady = false;
    bool m_deckOpened = false;
    tlvEclKeyword* m_currentKeyword = nullptr;
    QTreeWidgetItem* m_currentItem = nullptr;
    QString m_caption;

    QLabel* m_keywordLabel;
    QPushButton* m_applyButton;
    QLabel* m_versionLabel;
    QComboBox* m_versionCombo;
    QPushButton* m_folderButton;
    QLabel* m_simulatorLabel;
    QComboBox* m_simulatorCombo;
    QPushButton* m_runButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QScrollArea* m_editorArea;

private:
    void CreateMenus();
    void CreateControls();
    void AddMenuCommand(QMenu* menu, int id, const QString& text, const QIcon& icon = QIcon());
    void OnTreeSelectionChanged(QTreeWidgetItem* item);
    void Report(const QString& line) const;
    // Deletes the tree items, their registry entries and the editors, so nothing points into a
    // deck that is about to go.
    void ForgetTree();
    QString Caption(const QString& state = QString()) const;
    void AddTextEditor(int recordIndex, int controlId);

    // File commands of the menu bar.
    bool AskToSave();
    bool RefuseWithoutDeck();
    // Writes the open deck and shows the save messages; false when the writer failed.
    bool SaveOpenDeck();
    QString AskExportPath(const QString& filter);
    // Asks a path with the filter and shows the writer's result; nothing without an open deck.
    void ExportTo(const QString& filter, const std::function<int(const std::string&)>& write);
    void ShowSaveResult(int code, const QString& path);
    void OnFileOpen();
    void OnFileReopen();
    void OnFileOpenAsText();
    void OnFileSaveMain();
    // False only when the deck was to be written and the writer failed.
    bool OnFileSave();
    void OnFileSaveSingle();
    void OnFileSaveSplit();
    void OnFileClose();
    void OnExportFracture();
    void OnExportWellCells();
    void OnExportWtemp();

    // The watch of a started run.
    void StartWatch(QProcess* process);
    void OnRunOutput();
    void OnRunFinished(int exitCode, QProcess::ExitStatus status);
    void SetRunCaption(const QString& state);

    std::function<void(const QString&)> m_output;
    QVBoxLayout* m_editorLayout;
    std::map<int, QAction*> m_actions;
    // The deck was read and not closed since.
    bool m_deckLoaded = false;
    // The flow program of each version entry.
    std::vector<QString> m_simPrograms;
    // The run being watched: its deck, its start, the last report step and the output line
    // being assembled.
    QString m_runDeckPath;
    QDateTime m_runStarted;
    QString m_runStep;
    QByteArray m_runPending;
};
