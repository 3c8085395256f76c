#pragma once

#include "pages/pdxWellProfileSettings.h"

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

// Defines a well profile page: the loaded cases it compares, the well and the parameter keys
// ("G:PORO", "X:PRESSURE", "W:ORAT", ...) that get a column. It edits the caller's settings in
// place: the move buttons change the parameter keys at once, OK writes the cases and the well
// and sets m_rebuild to 1 when the cases, the parameters or their order changed against
// m_original, the settings as the caller handed them over.
class uiDlgWellProfileSettings : public QDialog {
    Q_OBJECT
public:
    explicit uiDlgWellProfileSettings(QWidget* owner = nullptr);

    // Call after setting m_settings and filling m_original, before the dialog is shown.
    void OnInitDialog();
    // ">>": the selected available keys join the chosen ones, at the end.
    void OnAdd();
    // "<<": the selected chosen keys go back to the available ones.
    void OnRemove();
    // Stays open with a message while no case is ticked or no parameter chosen.
    void accept() override;

    pondix::pdxWellProfileSettings* m_settings = nullptr;
    pondix::pdxWellProfileSettings m_original;
    // Every key the loaded cases offer, once, with its chosen flag.
    std::vector<std::pair<std::string, unsigned char>> m_paramNames;
    // The loaded cases, parallel to the items of the case list.
    std::vector<int> m_caseIds;

    QListWidget* m_caseList;
    QListWidget* m_availableList;
    QListWidget* m_chosenList;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
    QComboBox* m_wellCombo;

private:
    void CollectParamNames();
    void FillAvailableList();
    void FillChosenList();
    std::pair<std::string, unsigned char>* FindParamName(const std::string& key);
};
