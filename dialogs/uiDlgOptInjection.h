#pragma once

#include <boost/property_tree/ptree.hpp>

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Injection optimisation of one streamline step: Optimise lists a rate per well from the
// well-pair connections of the case, Export writes them as WCONINJE water rates and WCONPROD
// liquid rates. Reads "opt.sln_timestep_index", "opt.datetime" and "sim.modelid" of the settings
// tree and writes nothing back.
class uiDlgOptInjection : public QDialog {
    Q_OBJECT
public:
    explicit uiDlgOptInjection(boost::property_tree::ptree& settings, QWidget* owner = nullptr);

    // Call before the dialog is shown: caption, the case made current, its flow fractions.
    void OnInitDialog();
    void OnOptimise();
    void OnExport();

    // Where the computation's trace lines go (the output pane); none when unset.
    std::function<void(const QString&)> m_output;

    QComboBox* m_methodCombo;
    QComboBox* m_flowCombo;
    QLineEdit* m_rangeEdit;
    QLineEdit* m_limitEdit;
    QLineEdit* m_adjustEdit;
    QPushButton* m_optimiseButton;
    QTableWidget* m_grid;
    QPushButton* m_exportButton;

private:
    boost::property_tree::ptree* m_settings;
};
