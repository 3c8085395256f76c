#pragma once

#include <boost/property_tree/ptree.hpp>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

// Edits how the well connections of a streamline or feature-model page are drawn, through the
// keys "conn.type", "conn.maxsize", "conn.minsize", "conn.label.visible" and "conn.hideinvalid"
// of its settings tree. OK writes them all; an empty width box keeps the width the tree had.
class uiDlgConnmapSettings : public QDialog {
    Q_OBJECT
public:
    explicit uiDlgConnmapSettings(QWidget* owner = nullptr);

    // Call after setting m_settings, before the dialog is shown.
    void OnInitDialog();
    void accept() override;

    boost::property_tree::ptree* m_settings = nullptr;

    QComboBox* m_typeCombo;
    QLineEdit* m_maxSizeEdit;
    QToolButton* m_maxSizeUp;
    QToolButton* m_maxSizeDown;
    QLineEdit* m_minSizeEdit;
    QToolButton* m_minSizeUp;
    QToolButton* m_minSizeDown;
    QCheckBox* m_labelCheck;
    QCheckBox* m_hideInvalidCheck;

private:
    int TreeWidth(const char* key) const;
};
