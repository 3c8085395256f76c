#pragma once

#include <QDialog>

#include <boost/property_tree/ptree.hpp>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Chooses which flow-field indices a case gets: the restart indices, the two limits of the
// scalar flow field and the streamline-bundle indices with the flow fraction they use. Reads
// "model.id" from the caller's settings tree and, on OK, writes the "compute." keys.
class uiDlgOptSettings : public QDialog {
    Q_OBJECT
public:
    explicit uiDlgOptSettings(QWidget* owner = nullptr);

    // Call after setting m_settings, before the dialog is shown: makes the case current and
    // offers only the indices its results allow.
    void OnInitDialog();
    // Writes the choices; a limit that is not one number is refused and the dialog stays open.
    void accept() override;

    boost::property_tree::ptree* m_settings = nullptr;

    QCheckBox* m_oilPotentialCheck;  // 1106
    QCheckBox* m_flowDynamicsCheck;  // 1189
    QCheckBox* m_scalarFieldCheck;   // 1104
    QLineEdit* m_oilPotLimitEdit;    // 1099
    QLineEdit* m_flowLimitEdit;      // 1100
    QCheckBox* m_slnFlowsCheck;      // 1108
    QCheckBox* m_slnOilPotentialCheck; // 1190
    QCheckBox* m_slnOilCoefCheck;    // 1191
    QCheckBox* m_slnLorenzCheck;     // 1192
    QComboBox* m_flowTypeCombo;      // 1185
};
