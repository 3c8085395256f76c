#pragma once

#include <boost/property_tree/ptree.hpp>

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class uiColorButton;

// Edits a colour legend through its settings tree: the value range (with the data's own range
// offered by the "自动" buttons), the colours at both ends, the label and colour-node counts and
// where the legend stands. OK writes every key but the two automatic values; a field that is not
// a number, or fewer than 2 colour nodes, keeps the dialog open. Cancel leaves the tree as it was.
class uiColorLegend : public QDialog {
    Q_OBJECT
public:
    explicit uiColorLegend(QWidget* owner = nullptr);

    // Call after setting m_settings, before the dialog is shown.
    void OnInitDialog();
    void accept() override;

    boost::property_tree::ptree* m_settings = nullptr;
    double m_autoMax = 0.0;
    double m_autoMin = 0.0;
    int m_labelCount = 0;
    int m_nodeCount = 0;

    QLineEdit* m_maxEdit;
    QLineEdit* m_minEdit;
    QPushButton* m_autoMaxButton;
    QPushButton* m_autoMinButton;
    uiColorButton* m_maxColorButton;
    uiColorButton* m_minColorButton;
    QLineEdit* m_intervalEdit;
    QToolButton* m_intervalUp;
    QToolButton* m_intervalDown;
    QLineEdit* m_nodeCountEdit;
    QToolButton* m_nodeCountUp;
    QToolButton* m_nodeCountDown;
    QComboBox* m_positionCombo;
};
