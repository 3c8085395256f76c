#pragma once

#include <boost/property_tree/ptree.hpp>

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Chooses the wells (streamline end names) whose connections a streamline page draws, and
// whether the filter applies ("filter.use" of the settings tree). It edits its own copy of the
// names and their checks, so the caller takes m_sources only after OK; every entry's check
// writes its name's flag as it changes. The buttons act on the names the search shows.
class uiDlgSourceFilter : public QDialog {
    Q_OBJECT
public:
    explicit uiDlgSourceFilter(QWidget* owner = nullptr);

    // Call after setting m_sources and m_filterSettings, before the dialog is shown.
    void OnInitDialog();
    void accept() override;

    // Lists the names that contain the search text (all names for an empty text).
    void OnSearch();
    void OnReset();
    void SetAllShown(bool checked);
    void ToggleAllShown();

    std::vector<std::pair<std::string, bool>> m_sources;
    boost::property_tree::ptree* m_filterSettings = nullptr;

    QLineEdit* m_searchEdit;
    QPushButton* m_searchButton;
    QPushButton* m_resetButton;
    QListWidget* m_checkList;
    QPushButton* m_allButton;
    QPushButton* m_noneButton;
    QPushButton* m_invertButton;
    QCheckBox* m_useFilterCheck;

private:
    void OnItemChanged(QListWidgetItem* item);
    // Writes an entry's check into the flag of the first name equal to its text.
    void UpdateFlag(const QListWidgetItem& item);
};
