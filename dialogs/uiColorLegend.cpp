/*
 * Copies legend settings from a property tree into the dialog's fields and, on OK, checks the
 * fields and puts them back. The caller sets m_settings, calls OnInitDialog to fill the fields and
 * then shows the dialog; the tree must outlive its use here, as only its address is kept. In
 * between, the edits hold the current values, while m_labelCount and m_nodeCount serve as the
 * arrows' fallback for text that is no number. accept finishes its checks before its first write,
 * so a refused entry leaves the tree untouched.
 */
#include "dialogs/uiColorLegend.h"

#include "dialogs/uiColorButton.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <cmath>

namespace {

// Limits the characters, not their order: where dots and minus signs are allowed, "1.2.3" or "--"
// can still be typed, so accept has to parse the text. The validator belongs to the edit and goes
// with it.
QLineEdit* NumberEdit(QWidget* parent, const char* characters)
{
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QString("[%1]*").arg(characters)), edit));
    return edit;
}

QToolButton* Arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    return button;
}

// The whole text as a finite decimal number.
bool ReadNumber(const QLineEdit& edit, double& value)
{
    bool ok = false;
    value = edit.text().trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// Fails on empty text and on numbers beyond the range of int, such as 99999999999.
bool ReadCount(const QLineEdit& edit, int& value)
{
    bool ok = false;
    value = edit.text().trimmed().toInt(&ok);
    return ok;
}

// The smallest count the arrows step down to.
constexpr int kCountFloor = 3;
// Upper limits that accept applies to the counts; the arrows do not test them.
constexpr int kMaxNodes = 1000;
constexpr int kMaxLabels = 100;

} // namespace

uiColorLegend::uiColorLegend(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QString::fromUtf8("图例颜色调整"));
    auto* layout = new QGridLayout(this);
    m_maxEdit = NumberEdit(this, "1234567890.\\-");
    m_minEdit = NumberEdit(this, "1234567890.\\-");
    m_autoMaxButton = new QPushButton(QString::fromUtf8("自动"), this);
    m_autoMinButton = new QPushButton(QString::fromUtf8("自动"), this);
    // Packed with red lowest, 255 is red and 0xff0000 is blue.
    m_maxColorButton = new uiColorButton(255, this);
    m_minColorButton = new uiColorButton(0xff0000, this);
    m_intervalEdit = NumberEdit(this, "1234567890");
    m_intervalUp = Arrow(this, Qt::UpArrow);
    m_intervalDown = Arrow(this, Qt::DownArrow);
    m_nodeCountEdit = NumberEdit(this, "1234567890");
    m_nodeCountUp = Arrow(this, Qt::UpArrow);
    m_nodeCountDown = Arrow(this, Qt::DownArrow);
    m_positionCombo = new QComboBox(this);
    // The index of an entry is what legend.position stores, so reordering them changes the meaning
    // of saved settings.
    m_positionCombo->addItems({QString::fromUtf8("底部(视图外)"), QString::fromUtf8("右上"), QString::fromUtf8("底部(视图内)")});

    layout->addWidget(new QLabel(QString::fromUtf8("最大值"), this), 0, 0);
    layout->addWidget(m_maxEdit, 0, 1);
    layout->addWidget(m_autoMaxButton, 0, 2);
    layout->addWidget(m_maxColorButton, 0, 3, 1, 2);
    layout->addWidget(new QLabel(QString::fromUtf8("最小值"), this), 1, 0);
    layout->addWidget(m_minEdit, 1, 1);
    layout->addWidget(m_autoMinButton, 1, 2);
    layout->addWidget(m_minColorButton, 1, 3, 1, 2);
    layout->addWidget(new QLabel(QString::fromUtf8("标签个数"), this), 2, 0);
    layout->addWidget(m_intervalEdit, 2, 1);
    layout->addWidget(m_intervalUp, 2, 2);
    layout->addWidget(m_intervalDown, 2, 3);
    layout->addWidget(new QLabel(QString::fromUtf8("颜色节点"), this), 3, 0);
    layout->addWidget(m_nodeCountEdit, 3, 1);
    layout->addWidget(m_nodeCountUp, 3, 2);
    layout->addWidget(m_nodeCountDown, 3, 3);
    layout->addWidget(new QLabel(QString::fromUtf8("位置"), this), 4, 0);
    layout->addWidget(m_positionCombo, 4, 1, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 5, 0, 1, 5);

    connect(buttons, &QDialogButtonBox::accepted, this, &uiColorLegend::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiColorLegend::reject);
    // %f writes plain digits without an exponent, which fits the edit's character set: 2.5 becomes
    // 2.500000.
    connect(m_autoMaxButton, &QPushButton::clicked, this, [this] { m_maxEdit->setText(QString::asprintf("%f", m_autoMax)); });
    connect(m_autoMinButton, &QPushButton::clicked, this, [this] { m_minEdit->setText(QString::asprintf("%f", m_autoMin)); });
    // The arrows step the number shown, typed or not.
    connect(m_intervalUp, &QToolButton::clicked, this,
            [this] { m_labelCount = StepEditNumber(*m_intervalEdit, true, kCountFloor, m_labelCount); });
    connect(m_intervalDown, &QToolButton::clicked, this,
            [this] { m_labelCount = StepEditNumber(*m_intervalEdit, false, kCountFloor, m_labelCount); });
    connect(m_nodeCountUp, &QToolButton::clicked, this,
            [this] { m_nodeCount = StepEditNumber(*m_nodeCountEdit, true, kCountFloor, m_nodeCount); });
    connect(m_nodeCountDown, &QToolButton::clicked, this,
            [this] { m_nodeCount = StepEditNumber(*m_nodeCountEdit, false, kCountFloor, m_nodeCount); });
}

void uiColorLegend::OnInitDialog()
{
    // Without a tree the fields stay empty, and OK is refused until numbers are typed.
    if (!m_settings)
        return;
    const boost::property_tree::ptree& tree = *m_settings;
    // get with a default also covers a value that cannot be converted, so an unreadable key gives
    // 0 instead of an exception.
    m_autoMax = tree.get<double>("legend.automaxvalue", 0.0);
    m_autoMin = tree.get<double>("legend.autominvalue", 0.0);
    m_maxEdit->setText(QString::asprintf("%f", tree.get<double>("legend.maxvalue", 0.0)));
    m_minEdit->setText(QString::asprintf("%f", tree.get<double>("legend.minvalue", 0.0)));
    // Read as unsigned: GetColor sets alpha, so a stored red is 4278190335, above the largest int.
    m_maxColorButton->SetColor(tree.get<std::uint32_t>("legend.maxvaluecolor", 0));
    m_minColorButton->SetColor(tree.get<std::uint32_t>("legend.minvaluecolor", 0));
    m_labelCount = tree.get<int>("legend.interval", 0);
    m_intervalEdit->setText(QString::number(m_labelCount));
    m_nodeCount = tree.get<int>("legend.colornodecount", 0);
    m_nodeCountEdit->setText(QString::number(m_nodeCount));
    m_positionCombo->setCurrentIndex(tree.get<int>("legend.position", 0));
}

void uiColorLegend::accept()
{
    double maximum = 0.0, minimum = 0.0;
    int labels = 0, nodes = 0;
    // The checks stop at the first failure, so one box appears per press of OK.
    if (!ReadNumber(*m_maxEdit, maximum) || !ReadNumber(*m_minEdit, minimum) || !ReadCount(*m_intervalEdit, labels) ||
        !ReadCount(*m_nodeCountEdit, nodes)) {
        platform::MessageBox(QString::fromUtf8("请输入有效的数值"));
        return;
    }
    // A table needs both ends; a typed count in the millions would only exhaust memory.
    if (nodes < 2 || nodes > kMaxNodes) {
        platform::MessageBox(QString::fromUtf8("颜色节点个数须在2到%1之间").arg(kMaxNodes));
        return;
    }
    if (labels < 1 || labels > kMaxLabels) {
        platform::MessageBox(QString::fromUtf8("标签个数须在1到%1之间").arg(kMaxLabels));
        return;
    }
    if (m_settings) {
        boost::property_tree::ptree& tree = *m_settings;
        tree.put("legend.maxvalue", maximum);
        tree.put("legend.minvalue", minimum);
        // The accepted counts become the arrows' new fallback.
        m_labelCount = labels;
        m_nodeCount = nodes;
        tree.put("legend.interval", labels);
        tree.put("legend.colornodecount", nodes);
        tree.put("legend.maxvaluecolor", m_maxColorButton->GetColor());
        tree.put("legend.minvaluecolor", m_minColorButton->GetColor());
        // A combo box with no entry chosen has index -1, which is stored as 0.
        tree.put("legend.position", std::max(m_positionCombo->currentIndex(), 0));
    }
    // Reached only when the checks passed; the base class closes the dialog with Accepted.
    QDialog::accept();
}
