/*
 * Edits a small set of options held in a property tree. The constructor copies the tree into the
 * controls, using a default for a value that is absent, and accept copies the controls back after
 * checking the two number boxes. The two change handlers only keep dependent combo boxes enabled
 * or disabled. The tree is borrowed through a pointer: it must not be null and must outlive the
 * dialog.
 */
#include "dialogs/uiDlgKQBuildConfig.h"

#include "platform/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The validator lets digits through, so no sign can be typed, but an empty box also passes; accept
// has to test for that.
QLineEdit* DigitsEdit(QWidget* parent, int value)
{
    auto* edit = new QLineEdit(QString::number(value), parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    return edit;
}

} // namespace

uiDlgKQBuildConfig::uiDlgKQBuildConfig(boost::property_tree::ptree* settings, QWidget* owner)
    : QDialog(owner), m_settings(settings)
{
    setWindowTitle(Utf8("特征参数计算设置"));
    auto* layout = new QGridLayout(this);

    m_methodCombo = new QComboBox(this);
    m_methodCombo->addItems({Utf8("普通方法"), Utf8("增量方法"), Utf8("增量方法（优化）")});
    // get with a default does not throw: a missing key or a text that is no number gives 0.
    const int level = settings->get("opt.level", 0);
    // A stored level outside 0 to 2 selects no entry, as -1 clears the combo.
    m_methodCombo->setCurrentIndex(level >= 0 && level <= 2 ? level : -1);
    layout->addWidget(new QLabel(Utf8("特征计算方法"), this), 0, 0);
    layout->addWidget(m_methodCombo, 0, 1, 1, 2);

    m_constrainEdit = DigitsEdit(this, settings->get("opt.constrain", 0));
    layout->addWidget(new QLabel(Utf8("限制强度"), this), 1, 0);
    layout->addWidget(m_constrainEdit, 1, 1, 1, 2);

    m_areaCheck = new QCheckBox(Utf8("加密强度"), this);
    m_areaCheck->setChecked(settings->get("opt.area.use", false));
    m_areaLevelCombo = new QComboBox(this);
    for (int i = 1; i <= 7; ++i)
        m_areaLevelCombo->addItem(QString::number(i));
    const int areaLevel = settings->get("opt.area.level", 0);
    // The tree counts area levels from 1, the combo from 0. A missing level or 0 shows the first
    // entry, 3 gives index 2, and 9 is cut to 7, index 6.
    m_areaLevelCombo->setCurrentIndex(areaLevel < 1 ? 0 : std::min(areaLevel, 7) - 1);
    m_areaLevelCombo->setEnabled(m_areaCheck->isChecked());
    layout->addWidget(m_areaCheck, 2, 0);
    layout->addWidget(m_areaLevelCombo, 2, 1, 1, 2);

    m_noEdgeCheck = new QCheckBox(Utf8("消除异常"), this);
    m_noEdgeCheck->setChecked(settings->get("opt.noedgeinsertion", false));
    layout->addWidget(m_noEdgeCheck, 3, 0, 1, 3);

    m_algorithmCombo = new QComboBox(this);
    for (int i = 1; i <= 3; ++i)
        m_algorithmCombo->addItem(Utf8("算法%1").arg(i));
    // Unlike the area level, the algorithm is stored from 0 while its label counts from 1: a
    // stored 0 shows the entry numbered 1, and a stored 5 is clamped to 2, the last one.
    m_algorithmCombo->setCurrentIndex(std::clamp(settings->get("opt.algorithm", 0), 0, 2));
    // The kernel algorithm belongs to the incremental methods, so it is off for method 0. The
    // change signal is connected further down, which is why the first state is set here.
    m_algorithmCombo->setEnabled(level != 0);
    layout->addWidget(new QLabel(Utf8("增量方法内核算法"), this), 4, 0);
    layout->addWidget(m_algorithmCombo, 4, 1, 1, 2);

    m_hwellEdit = DigitsEdit(this, settings->get("hwell.count", 0));
    layout->addWidget(new QLabel(Utf8("水平井数"), this), 5, 0);
    layout->addWidget(m_hwellEdit, 5, 1, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 6, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgKQBuildConfig::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_areaCheck, &QCheckBox::clicked, this, [this] { OnAreaLimitClicked(); });
    connect(m_methodCombo, &QComboBox::currentIndexChanged, this, [this](int index) { OnMethodChanged(index); });
}

void uiDlgKQBuildConfig::OnAreaLimitClicked()
{
    m_areaLevelCombo->setEnabled(m_areaCheck->isChecked());
}

// Index -1, no method chosen, disables the algorithm as index 0 does.
void uiDlgKQBuildConfig::OnMethodChanged(int index)
{
    m_algorithmCombo->setEnabled(index > 0);
}

void uiDlgKQBuildConfig::accept()
{
    bool constrainOk = false, hwellOk = false;
    // Both numbers are parsed before the first put, so a refusal leaves the tree untouched. toInt
    // also fails on a number too large for int.
    const int constrain = m_constrainEdit->text().toInt(&constrainOk);
    const int hwells = m_hwellEdit->text().toInt(&hwellOk);
    if (!constrainOk || !hwellOk) {
        platform::MessageBox(Utf8("请输入限制强度和水平井数（整数）！"));
        return;
    }
    m_settings->put("opt.level", m_methodCombo->currentIndex());
    m_settings->put("opt.constrain", constrain);
    m_settings->put("opt.area.use", m_areaCheck->isChecked());
    // Adds back the 1 taken off in the constructor. The level is stored even when its box is
    // unticked, so the choice is still there the next time.
    m_settings->put("opt.area.level", m_areaLevelCombo->currentIndex() + 1);
    m_settings->put("opt.noedgeinsertion", m_noEdgeCheck->isChecked());
    m_settings->put("opt.algorithm", m_algorithmCombo->currentIndex());
    m_settings->put("hwell.count", hwells);
    QDialog::accept();
}
