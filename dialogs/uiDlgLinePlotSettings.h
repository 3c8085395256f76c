#pragma once

#include <boost/property_tree/ptree.hpp>

#include <QDialog>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class uiColorButton;

namespace talven::canvas {
class tlvViewport;
}

// The page "曲线设置": the look of every plain line of one viewport (line, markers, both axes),
// edited in one settings tree per curve. Nothing reaches the curves until Apply.
class uiDlgLineSettings : public QWidget {
    Q_OBJECT
public:
    explicit uiDlgLineSettings(talven::canvas::tlvViewport* viewport, QWidget* parent = nullptr);

    // Writes every tree into its curve (typed numbers not yet stored are stored first).
    void Apply();
    // Stores the numbers typed into the edits: an edit that does not hold a whole number at or
    // above its floor is refused with a message; false then.
    bool StoreTypedNumbers();

    const std::vector<boost::property_tree::ptree>& Trees() const { return m_trees; }

    // The controls, for the handlers and tests.
    QComboBox* m_curveCombo;
    QComboBox* m_axisCombo;
    QCheckBox* m_lineVisible;
    uiColorButton* m_lineColor;
    QLineEdit* m_lineWidth;
    QCheckBox* m_pointVisible;
    uiColorButton* m_pointColor;
    QLineEdit* m_pointSize;
    QComboBox* m_pointStyle;
    QLineEdit* m_borderWidth;
    uiColorButton* m_borderColor;
    QCheckBox* m_borderVisible;
    QCheckBox* m_pointFill;
    QComboBox* m_labelDirection;
    QLineEdit* m_tickCount;
    QLineEdit* m_tickDigits;
    QCheckBox* m_firstSide;
    QCheckBox* m_secondSide;
    QPushButton* m_presetButton;
    QPushButton* m_keepAxesButton;

private:
    // One number edit with its two arrows; the arrows step the key of the current curve.
    struct NumberField {
        QLineEdit* edit;
        int floor;
        // The key for the curve's tree at the moment of the step.
        std::function<std::string()> key;
    };
    QLineEdit* AddNumberField(class QGridLayout* layout, int row, const char* label, int floor,
                              std::function<std::string()> key);
    void ShowCurve(int index);
    void ShowAxis();
    void EnableControls();
    void Preset();
    void KeepOneCurvesAxes();
    boost::property_tree::ptree* Current();
    std::string AxisName() const;
    void Put(const std::string& key, bool value);

    talven::canvas::tlvViewport* m_viewport;
    std::vector<boost::property_tree::ptree> m_trees;
    std::vector<int> m_indices;
    std::vector<NumberField> m_numbers;
    bool m_showing = false;
};

// "绘图区设置": one tab "曲线设置" for the viewport; OK applies every curve's settings.
class uiDlgLinePlotSettings : public QDialog {
    Q_OBJECT
public:
    explicit uiDlgLinePlotSettings(talven::canvas::tlvViewport* viewport, QWidget* owner = nullptr);

    void accept() override;

    uiDlgLineSettings* m_linePage;
};
