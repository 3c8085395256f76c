#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// Thins a list of step numbers: the first lead entries stay; after them interval entries are
// dropped and one kept, again and again; the last entry always stays. Interval 0, or a list of
// no more than lead entries, leaves the list as it is.
void ThinStepList(std::vector<int>& steps, int lead, int interval);

// The dialog of the full load: from the chosen ".DATA" or ".EGRID" file it finds the case's
// result files beside it, lists them by kind and returns which kinds to read (option letters),
// whether outputs are unified, the feature-model grid files and the numbered steps to read. It
// only tests whether files exist. Its defaults follow the files found: unified outputs when only
// unified files are there, and a kind without any file unticked; a box the user has clicked keeps
// the user's choice.
class uiDlgFileSelection : public QDialog {
    Q_OBJECT
public:
    explicit uiDlgFileSelection(QWidget* owner = nullptr);

    // Call after setting m_dataPath and m_stepList, before the dialog is shown.
    void OnInitDialog();
    void accept() override; // OK: builds the option letters and the flags

    void OnUnifiedClicked();
    void OnEgridClicked();
    void OnGridClicked();
    void RefreshSummaryList();
    void RefreshSolutionList();
    void RefreshStreamlineList();

    std::string m_options;
    unsigned char m_unified = 0;
    unsigned char m_loadKqGridFlag = 0;
    std::string m_kqGridPath;
    std::string m_kqConnPath;
    std::vector<int>* m_stepList = nullptr;
    int m_useGrid = 0; // 0 ".EGRID", 1 ".GRID"
    int m_stepInterval = 0;
    int m_scanLimit = 10000;
    std::string m_dataPath;
    std::string m_basePath;

    // The controls, for the caller's tests and the handlers.
    QLineEdit* m_dataFileEdit;
    QCheckBox* m_gridCheck;
    QLineEdit* m_gridFileEdit;
    QRadioButton* m_egridRadio;
    QRadioButton* m_gridRadio;
    QCheckBox* m_unifiedCheck;
    QCheckBox* m_summaryCheck;
    QListWidget* m_summaryList;
    QCheckBox* m_solutionCheck;
    QListWidget* m_solutionList;
    QCheckBox* m_streamlineCheck;
    QListWidget* m_streamlineList;
    QCheckBox* m_optimiseCheck;
    QLineEdit* m_intervalEdit;
    QCheckBox* m_kqGridCheck;
    QLabel* m_folderLabel; // the case's folder, once: the lists show file names

private:
    void InitFromDataFile();
    // Ticks the grid, summary and restart boxes the user has not clicked by whether their files
    // are there in the output form chosen.
    void FollowFilesFound();
    bool HasNumbered(const char* prefix) const;
    bool HasSummaryFiles() const;
    bool HasRestartFiles() const;
    void AddFile(QListWidget* list, const std::string& path) const;
    void ReadStepInterval();
    // B + extension prefix + n in four digits.
    std::string NumberedName(const std::string& prefix, int n) const;

    bool m_gridClicked = false;
    bool m_summaryClicked = false;
    bool m_solutionClicked = false;
};
