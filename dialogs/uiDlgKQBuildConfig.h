#pragma once

#include <QDialog>

#include <boost/property_tree/ptree.hpp>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The options of the feature-point optimisation ("特征参数计算设置"): it reads the caller's tree
// when it opens and writes it on OK; Cancel leaves the tree as it was. "hwell.ppw" has no control.
class uiDlgKQBuildConfig : public QDialog {
public:
    explicit uiDlgKQBuildConfig(boost::property_tree::ptree* settings, QWidget* owner = nullptr);

    // OK: an empty number box is refused with a message and the dialog stays open, so the tree
    // is never written half.
    void accept() override;
    void OnAreaLimitClicked();
    void OnMethodChanged(int index);

    QComboBox* m_methodCombo;
    QLineEdit* m_constrainEdit;
    QCheckBox* m_areaCheck;
    QComboBox* m_areaLevelCombo;
    QCheckBox* m_noEdgeCheck;
    QComboBox* m_algorithmCombo;
    QLineEdit* m_hwellEdit;

private:
    boost::property_tree::ptree* m_settings;
};
