/*
 * Edits the look of a viewport's plain curves on copies. The page stores each curve's settings in
 * a property tree of its own; ShowCurve and ShowAxis load one tree into the controls, and the
 * change handlers write back to it. m_showing is raised while code fills the controls, so the
 * signals this causes are not taken for edits. Nothing reaches the curves until the dialog's OK,
 * which first stores the typed numbers and then calls Apply; Cancel leaves the curves as they
 * were.
 */
#include "dialogs/uiDlgLinePlotSettings.h"

#include "canvas/tlvPlotLine.h"
#include "canvas/tlvViewport.h"
#include "dialogs/uiColorButton.h"
#include "pages/LineSettings.h"
#include "pages/pdxCurveSource.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using boost::property_tree::ptree;
using talven::canvas::tlvPlotLine;

namespace {

constexpr std::uint32_t kHistoryGreen = 0x4cb122;
// The index of "Cross" in the marker style combo; it must change if the order of the entries there
// does.
constexpr int kCrossSymbol = 4;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Throws a ptree_error when the key is missing. The mask keeps the low 24 bits, so 0xff4cb122
// becomes 0x4cb122.
std::uint32_t TreeColour(const ptree& tree, const char* key)
{
    return tree.get<std::uint32_t>(key) & 0xffffffu;
}

} // namespace

uiDlgLineSettings::uiDlgLineSettings(talven::canvas::tlvViewport* viewport, QWidget* parent)
    : QWidget(parent), m_viewport(viewport)
{
    setWindowTitle(Utf8("曲线设置"));
    auto* layout = new QGridLayout(this);
    int row = 0;
    m_curveCombo = new QComboBox(this);
    layout->addWidget(new QLabel(Utf8("选择曲线"), this), row, 0);
    layout->addWidget(m_curveCombo, row++, 1, 1, 3);

    m_lineVisible = new QCheckBox(Utf8("显示曲线"), this);
    layout->addWidget(m_lineVisible, row++, 0, 1, 2);
    m_lineColor = new uiColorButton(255, this);
    layout->addWidget(new QLabel(Utf8("曲线颜色"), this), row, 0);
    layout->addWidget(m_lineColor, row++, 1);
    m_lineWidth = AddNumberField(layout, row++, "曲线粗细", 1, [] { return std::string("line.width"); });

    m_pointVisible = new QCheckBox(Utf8("显示数据点"), this);
    layout->addWidget(m_pointVisible, row++, 0, 1, 2);
    m_pointColor = new uiColorButton(0xff0000, this);
    layout->addWidget(new QLabel(Utf8("数据点颜色"), this), row, 0);
    layout->addWidget(m_pointColor, row++, 1);
    m_pointSize = AddNumberField(layout, row++, "数据点大小", 1, [] { return std::string("point.size"); });
    m_pointStyle = new QComboBox(this);
    for (const char* symbol : {"Circle", "Square", "Triangle", "UpDown-Triangle", "Cross"})
        m_pointStyle->addItem(symbol);
    layout->addWidget(new QLabel(Utf8("数据点样式"), this), row, 0);
    layout->addWidget(m_pointStyle, row++, 1, 1, 3);
    m_borderWidth = AddNumberField(layout, row++, "边框粗细", 1, [] { return std::string("point.border.width"); });
    m_borderColor = new uiColorButton(0xff0000, this);
    layout->addWidget(new QLabel(Utf8("边框颜色"), this), row, 0);
    layout->addWidget(m_borderColor, row++, 1);
    m_borderVisible = new QCheckBox(Utf8("显示数据点边框"), this);
    m_pointFill = new QCheckBox(Utf8("填充"), this);
    layout->addWidget(m_borderVisible, row, 0, 1, 2);
    layout->addWidget(m_pointFill, row++, 2, 1, 2);

    m_axisCombo = new QComboBox(this);
    m_axisCombo->addItems({Utf8("横坐标轴"), Utf8("纵坐标轴")});
    layout->addWidget(new QLabel(Utf8("坐标轴设置"), this), row, 0);
    layout->addWidget(m_axisCombo, row++, 1, 1, 3);
    m_labelDirection = new QComboBox(this);
    m_labelDirection->addItems({Utf8("水平"), Utf8("纵向(对纵坐标轴有效)")});
    layout->addWidget(new QLabel(Utf8("数值显示方式"), this), row, 0);
    layout->addWidget(m_labelDirection, row++, 1, 1, 3);
    // The key is a function because these fields serve both axes: the axis name is looked up when
    // a number is stored, not when the field is built.
    m_tickCount =
        AddNumberField(layout, row++, "主要标签个数", 1, [this] { return "axis." + AxisName() + ".majortick.count"; });
    m_tickDigits =
        AddNumberField(layout, row++, "小数位数", 0, [this] { return "axis." + AxisName() + ".majortick.digits"; });
    m_firstSide = new QCheckBox(this);
    m_secondSide = new QCheckBox(this);
    layout->addWidget(m_firstSide, row, 0, 1, 2);
    layout->addWidget(m_secondSide, row++, 2, 1, 2);
    m_presetButton = new QPushButton(Utf8("预设1"), this);
    m_keepAxesButton = new QPushButton(Utf8("隐藏纵坐标轴"), this);
    layout->addWidget(m_presetButton, row, 0, 1, 2);
    layout->addWidget(m_keepAxesButton, row++, 2, 1, 2);

    // The plain lines of the viewport, in list order.
    for (int i = 0; viewport && i < viewport->GetPlotObjectCount(); ++i) {
        auto* line = dynamic_cast<tlvPlotLine*>(viewport->GetPlotObject(i));
        // The cast gives null for a plot object that is no line; such objects and lines of another
        // kind get no entry.
        if (!line || line->GetPlotKind() != tlvPlotLine::KIND_LINE)
            continue;
        // The index list, the trees and the combo entries grow together, so one combo index stands
        // for the same curve in all three. The index kept here leads Apply back to the viewport's
        // object.
        m_indices.push_back(i);
        m_trees.emplace_back();
        StoreLineSettings(*line, m_trees.back());
        m_curveCombo->addItem(QString::fromStdString(line->m_legend.GetName()));
    }

    // toggled also fires when code changes a box, unlike clicked, so the store goes through Put,
    // which holds back while m_showing is set. The key is worked out at each toggle.
    auto onCheck = [this](QCheckBox* box, std::function<std::string()> key) {
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) { Put(key(), on); });
    };
    onCheck(m_lineVisible, [] { return std::string("line.visible"); });
    onCheck(m_pointVisible, [] { return std::string("point.visible"); });
    onCheck(m_borderVisible, [] { return std::string("point.border.visible"); });
    onCheck(m_pointFill, [] { return std::string("point.fill"); });
    // The two side boxes serve four keys: top and bottom for the horizontal axis, left and right
    // for the vertical one. The choice must match the one in ShowAxis.
    onCheck(m_firstSide,
            [this] { return std::string(AxisName() == "horizontal" ? "axis.top.visible" : "axis.left.visible"); });
    onCheck(m_secondSide,
            [this] { return std::string(AxisName() == "horizontal" ? "axis.bottom.visible" : "axis.right.visible"); });
    auto onColour = [this](uiColorButton* button, const char* key) {
        connect(button, &uiColorButton::ColorPicked, this, [this, button, key] {
            if (ptree* tree = Current())
                tree->put(key, button->GetColor());
        });
    };
    onColour(m_lineColor, "line.color");
    onColour(m_pointColor, "point.color");
    onColour(m_borderColor, "point.border.color");
    // An index of -1, no style selected, is not stored.
    connect(m_pointStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (ptree* tree = Current(); tree && !m_showing && index >= 0)
            tree->put("point.style", index);
    });
    connect(m_labelDirection, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (ptree* tree = Current(); tree && !m_showing)
            tree->put("axis." + AxisName() + ".showasvertical", index != 0);
    });
    // ShowCurve sets this combo itself; without the m_showing test it would be entered again from
    // its own call.
    connect(m_curveCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing)
            ShowCurve(index);
    });
    connect(m_axisCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showing)
            ShowAxis();
    });
    connect(m_presetButton, &QPushButton::clicked, this, [this] { Preset(); });
    connect(m_keepAxesButton, &QPushButton::clicked, this, [this] { KeepOneCurvesAxes(); });

    // The combo signals were connected after the entries were added, so the first curve has to be
    // loaded by hand. With no curve at all this call disables the controls.
    ShowCurve(0);
}

// Adds one row: a label, a digits box and two arrows. floor is the lowest value StoreTypedNumbers
// accepts, and key names the tree entry at the moment of storing.
QLineEdit* uiDlgLineSettings::AddNumberField(QGridLayout* layout, int row, const char* label, int floor,
                                             std::function<std::string()> key)
{
    auto* edit = new QLineEdit(this);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    auto* up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    layout->addWidget(new QLabel(Utf8(label), this), row, 0);
    layout->addWidget(edit, row, 1);
    layout->addWidget(up, row, 2);
    layout->addWidget(down, row, 3);
    // Registers the field so that StoreTypedNumbers can visit it.
    m_numbers.push_back({edit, floor, key});
    // The captures other than this are held by value, as the arrows use them long after this
    // method has returned.
    auto step = [this, edit, floor, key](bool isUp) {
        ptree* tree = Current();
        if (!tree)
            return;
        // The arrows start from the number shown, typed or not.
        const int number = StepEditNumber(*edit, isUp, floor, tree->get<int>(key(), floor));
        tree->put(key(), number);
    };
    connect(up, &QToolButton::clicked, this, [step] { step(true); });
    connect(down, &QToolButton::clicked, this, [step] { step(false); });
    // A typed number is stored when the edit is left or Return is pressed.
    connect(edit, &QLineEdit::editingFinished, this, [this] { StoreTypedNumbers(); });
    return edit;
}

// Checks and stores all the enabled fields, not just the one being left, in the order they were
// built. It stops at the first bad number and returns false; the fields before it are stored by
// then.
bool uiDlgLineSettings::StoreTypedNumbers()
{
    ptree* tree = Current();
    // With no curve there is nothing to store, and while the controls are being filled their texts
    // may be a mix of two curves; neither counts as an error.
    if (!tree || m_showing)
        return true;
    for (const NumberField& field : m_numbers) {
        // The marker fields are off for a curve without points. Storing them would give its tree a
        // "point" branch, which the page takes as the sign that a curve has markers.
        if (!field.edit->isEnabled())
            continue;
        bool ok = false;
        const int number = field.edit->text().toInt(&ok);
        // An empty box fails the conversion. A line width of 0 is refused because its floor is 1,
        // while 0 decimal digits pass with a floor of 0.
        if (!ok || number < field.floor) {
            platform::MessageBox(Utf8("请输入不小于%1的整数").arg(field.floor));
            field.edit->setFocus();
            return false;
        }
        tree->put(field.key(), number);
    }
    return true;
}

// Null when no curve is selected, so the callers test the result before they use it.
ptree* uiDlgLineSettings::Current()
{
    const int index = m_curveCombo->currentIndex();
    return index >= 0 && index < static_cast<int>(m_trees.size()) ? &m_trees[static_cast<size_t>(index)] : nullptr;
}

std::string uiDlgLineSettings::AxisName() const
{
    return m_axisCombo->currentIndex() == 0 ? "horizontal" : "vertical";
}

// Does nothing while the controls are being filled; otherwise showing a curve would write to its
// tree.
void uiDlgLineSettings::Put(const std::string& key, bool value)
{
    if (ptree* tree = Current(); tree && !m_showing)
        tree->put(key, value);
}

void uiDlgLineSettings::EnableControls()
{
    const ptree* tree = Current();
    const bool hasCurve = tree != nullptr;
    // The "point" branch in the tree decides whether the marker controls are usable. hasCurve is
    // tested first because the tree may be null.
    const bool hasPoints = hasCurve && tree->get_child_optional("point");
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_curveCombo, m_axisCombo, m_lineVisible, m_lineColor, m_lineWidth, m_labelDirection, m_tickCount,
             m_tickDigits, m_firstSide, m_secondSide, m_presetButton, m_keepAxesButton})
        control->setEnabled(hasCurve);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pointVisible, m_pointColor, m_pointSize, m_pointStyle,
                                                            m_borderWidth, m_borderColor, m_borderVisible, m_pointFill})
        control->setEnabled(hasPoints);
}

void uiDlgLineSettings::ShowCurve(int index)
{
    // Raised before the combo moves: from then on Current() is the new curve while the controls
    // still show the old one, and a stored signal would mix the two.
    m_showing = true;
    // An index out of range leaves the selection as it is; the rest then reloads the current curve
    // or, with none, just disables the controls.
    if (index >= 0 && index < m_curveCombo->count())
        m_curveCombo->setCurrentIndex(index);
    EnableControls();
    if (const ptree* tree = Current()) {
        m_lineVisible->setChecked(tree->get<bool>("line.visible"));
        m_lineColor->SetColor(TreeColour(*tree, "line.color"));
        m_lineWidth->setText(QString::number(tree->get<int>("line.width")));
        // A line without points has no marker keys: its marker controls stay off.
        if (tree->get_child_optional("point")) {
            m_pointStyle->setCurrentIndex(tree->get<int>("point.style"));
            m_pointVisible->setChecked(tree->get<bool>("point.visible"));
            m_pointColor->SetColor(TreeColour(*tree, "point.color"));
            m_borderColor->SetColor(TreeColour(*tree, "point.border.color"));
            m_pointSize->setText(QString::number(tree->get<int>("point.size")));
            m_borderWidth->setText(QString::number(tree->get<int>("point.border.width")));
            m_borderVisible->setChecked(tree->get<bool>("point.border.visible"));
            m_pointFill->setChecked(tree->get<bool>("point.fill"));
        }
    }
    // Each curve opens on the vertical axis. The combo's signal is held back by m_showing, so
    // ShowAxis is called by hand; it lowers the flag when it ends, which is why it comes last.
    m_axisCombo->setCurrentIndex(1);
    m_showing = false;
    ShowAxis();
}

void uiDlgLineSettings::ShowAxis()
{
    const ptree* tree = Current();
    const bool vertical = AxisName() == "vertical";
    // The captions are set before the test for a curve, so the two boxes are labelled even when
    // the viewport has none.
    m_firstSide->setText(Utf8(vertical ? "左边可见" : "顶部可见"));
    m_secondSide->setText(Utf8(vertical ? "右边可见" : "底部可见"));
    if (!tree)
        return;
    m_showing = true;
    const std::string prefix = "axis." + AxisName();
    m_firstSide->setChecked(tree->get<bool>(vertical ? "axis.left.visible" : "axis.top.visible"));
    m_secondSide->setChecked(tree->get<bool>(vertical ? "axis.right.visible" : "axis.bottom.visible"));
    m_labelDirection->setCurrentIndex(tree->get<bool>(prefix + ".showasvertical") ? 1 : 0);
    m_tickCount->setText(QString::number(tree->get<int>(prefix + ".majortick.count")));
    m_tickDigits->setText(QString::number(tree->get<int>(prefix + ".majortick.digits")));
    m_showing = false;
}

// Gives the curves a fixed look: a name ending in 'H' gets the green cross, the others take
// palette colours and marker styles in turn. It changes the trees, and the lines follow on OK.
void uiDlgLineSettings::Preset()
{
    // Counts only the curves not ending in 'H', so those take no palette entry: for "A", "AH" and
    // "B", A uses number 0 and B number 1.
    int counter = 0;
    for (int i = 0; i < static_cast<int>(m_trees.size()); ++i) {
        ptree& tree = m_trees[static_cast<size_t>(i)];
        const std::string name = m_curveCombo->itemText(i).toStdString();
        std::uint32_t colour = kHistoryGreen;
        int symbol = kCrossSymbol;
        // The empty test comes first because back() is undefined on an empty string; a nameless
        // curve is treated as an ordinary one.
        if (name.empty() || name.back() != 'H') {
            colour = CurvePaletteColor(counter) & 0xffffffu;
            // The five styles repeat, so the sixth ordinary curve, with counter 5, gets style 0
            // again.
            symbol = counter % 5;
            ++counter;
        }
        tree.put("point.visible", true);
        tree.put("line.color", colour);
        tree.put("point.color", colour);
        tree.put("point.border.color", colour);
        tree.put("point.size", 5);
        tree.put("point.style", symbol);
    }
    // The curve chosen in the combo is shown, so later edits go to the curve on the screen.
    ShowCurve(m_curveCombo->currentIndex());
}

// Leaves the selected curve its bottom and left axes and turns off all four sides for the others.
// The top and right sides go off for the selected curve too.
void uiDlgLineSettings::KeepOneCurvesAxes()
{
    const int selected = m_curveCombo->currentIndex();
    for (int i = 0; i < static_cast<int>(m_trees.size()); ++i) {
        ptree& tree = m_trees[static_cast<size_t>(i)];
        const bool keep = i == selected;
        tree.put("axis.top.visible", false);
        tree.put("axis.bottom.visible", keep);
        tree.put("axis.left.visible", keep);
        tree.put("axis.right.visible", false);
    }
}

// Finds each line again by the index taken in the constructor, so the viewport's objects must keep
// their order while the page is open. An object that is not a line is passed over.
void uiDlgLineSettings::Apply()
{
    for (size_t i = 0; i < m_trees.size() && m_viewport; ++i)
        if (auto* line = dynamic_cast<tlvPlotLine*>(m_viewport->GetPlotObject(m_indices[i])))
            ApplyLineSettings(m_trees[i], *line);
}

uiDlgLinePlotSettings::uiDlgLinePlotSettings(talven::canvas::tlvViewport* viewport, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(Utf8("绘图区设置"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    m_linePage = new uiDlgLineSettings(viewport, tabs);
    tabs->addTab(m_linePage, Utf8("曲线设置"));
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgLinePlotSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiDlgLinePlotSettings::reject);
}

void uiDlgLinePlotSettings::accept()
{
    // Numbers typed and not yet stored count; a bad one keeps the dialog open.
    if (!m_linePage->StoreTypedNumbers())
        return;
    // A missing key or a value that does not convert raises a ptree_error; its text is shown and
    // the dialog stays open.
    try {
        m_linePage->Apply();
    } catch (const boost::property_tree::ptree_error& error) {
        platform::MessageBox(QString::fromStdString(error.what()));
        return;
    }
    QDialog::accept();
}
