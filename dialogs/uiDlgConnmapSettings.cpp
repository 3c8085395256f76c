/*
 * Edits five drawing settings for connections, held in a property tree that the dialog points to
 * but does not delete. The order is to set m_settings, call OnInitDialog to load the fields, then
 * show the dialog; Cancel writes nothing. Widths live as text in the edits until OK, and TreeWidth
 * supplies the stored width when that text is not a number, both for the arrows and for accept.
 */
#include "dialogs/uiDlgConnmapSettings.h"

#include "dialogs/uiColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// The arrows step a width up to this; a typed width may be larger.
constexpr int kArrowCeiling = 100;
// Lowest widths the down arrows step to; like the ceiling, they do not bind typed numbers.
constexpr int kMaxSizeFloor = 2;
constexpr int kMinSizeFloor = 0;

QLineEdit* DigitsEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Digits only, so a typed width cannot be negative, but the box may be left empty.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    return edit;
}

QToolButton* Arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    return button;
}

} // namespace

uiDlgConnmapSettings::uiDlgConnmapSettings(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QString::fromUtf8("连接设置"));
    auto* layout = new QGridLayout(this);
    m_typeCombo = new QComboBox(this);
    // The position in this list is the number stored in conn.type, so a new style belongs at the
    // end to keep saved settings valid.
    for (const char* item : {"箭头", "直线", "三角箭头", "三角箭头(反)", "框线", "箭头(反)", "叶形"})
        m_typeCombo->addItem(QString::fromUtf8(item));
    layout->addWidget(new QLabel(QString::fromUtf8("连接样式"), this), 0, 0);
    layout->addWidget(m_typeCombo, 0, 1, 1, 3);

    auto* sizes = new QGroupBox(QString::fromUtf8("连接尺寸调整"), this);
    auto* sizeLayout = new QGridLayout(sizes);
    m_maxSizeEdit = DigitsEdit(sizes);
    m_maxSizeUp = Arrow(sizes, Qt::UpArrow);
    m_maxSizeDown = Arrow(sizes, Qt::DownArrow);
    m_minSizeEdit = DigitsEdit(sizes);
    m_minSizeUp = Arrow(sizes, Qt::UpArrow);
    m_minSizeDown = Arrow(sizes, Qt::DownArrow);
    sizeLayout->addWidget(new QLabel(QString::fromUtf8("最大值"), sizes), 0, 0);
    sizeLayout->addWidget(m_maxSizeEdit, 0, 1);
    sizeLayout->addWidget(m_maxSizeUp, 0, 2);
    sizeLayout->addWidget(m_maxSizeDown, 0, 3);
    sizeLayout->addWidget(new QLabel(QString::fromUtf8("最小值"), sizes), 1, 0);
    sizeLayout->addWidget(m_minSizeEdit, 1, 1);
    sizeLayout->addWidget(m_minSizeUp, 1, 2);
    sizeLayout->addWidget(m_minSizeDown, 1, 3);
    layout->addWidget(sizes, 1, 0, 1, 4);

    m_labelCheck = new QCheckBox(QString::fromUtf8("显示连接值"), this);
    m_hideInvalidCheck = new QCheckBox(QString::fromUtf8("隐藏无效连接"), this);
    layout->addWidget(m_labelCheck, 2, 0, 1, 2);
    layout->addWidget(m_hideInvalidCheck, 2, 2, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 3, 0, 1, 4);
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgConnmapSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiDlgConnmapSettings::reject);

    // The connections below copy this lambda, as the local goes away with the constructor. With 20
    // in the tree, an empty box steps up to 21; a typed 150 stays on up and goes to 149 on down.
    auto step = [this](QLineEdit* edit, bool up, int floor, const char* key) {
        StepEditNumber(*edit, up, floor, TreeWidth(key), kArrowCeiling);
    };
    connect(m_maxSizeUp, &QToolButton::clicked, this, [this, step] { step(m_maxSizeEdit, true, kMaxSizeFloor, "conn.maxsize"); });
    connect(m_maxSizeDown, &QToolButton::clicked, this, [this, step] { step(m_maxSizeEdit, false, kMaxSizeFloor, "conn.maxsize"); });
    connect(m_minSizeUp, &QToolButton::clicked, this, [this, step] { step(m_minSizeEdit, true, kMinSizeFloor, "conn.minsize"); });
    connect(m_minSizeDown, &QToolButton::clicked, this, [this, step] { step(m_minSizeEdit, false, kMinSizeFloor, "conn.minsize"); });
}

// Gives 0 without a tree, and for a key that is absent or not a whole number.
int uiDlgConnmapSettings::TreeWidth(const char* key) const
{
    return m_settings ? m_settings->get<int>(key, 0) : 0;
}

void uiDlgConnmapSettings::OnInitDialog()
{
    setWindowTitle(QString::fromUtf8("连接图设置"));
    if (!m_settings)
        return;
    m_maxSizeEdit->setText(QString::number(TreeWidth("conn.maxsize")));
    m_minSizeEdit->setText(QString::number(TreeWidth("conn.minsize")));
    // A negative type shows the first style instead of an empty box.
    m_typeCombo->setCurrentIndex(std::max(m_settings->get<int>("conn.type", 0), 0));
    m_labelCheck->setChecked(m_settings->get<bool>("conn.label.visible", false));
    m_hideInvalidCheck->setChecked(m_settings->get<bool>("conn.hideinvalid", false));
}

void uiDlgConnmapSettings::accept()
{
    if (m_settings) {
        // Text beyond the range of int also fails here and keeps the old width, as empty text
        // does.
        auto width = [this](const QLineEdit* edit, const char* key) {
            bool ok = false;
            const int value = edit->text().toInt(&ok);
            return ok ? value : TreeWidth(key);
        };
        // A type beyond the list leaves nothing chosen, index -1, and is stored as 0.
        m_settings->put("conn.type", std::max(m_typeCombo->currentIndex(), 0));
        m_settings->put("conn.maxsize", width(m_maxSizeEdit, "conn.maxsize"));
        m_settings->put("conn.minsize", width(m_minSizeEdit, "conn.minsize"));
        m_settings->put("conn.label.visible", m_labelCheck->isChecked());
        m_settings->put("conn.hideinvalid", m_hideInvalidCheck->isChecked());
    }
    QDialog::accept();
}
