/*
 * Collects which indices to compute for a case and stores the choice in the caller's settings
 * tree. The caller sets m_settings, then calls OnInitDialog, which looks up the case and ticks and
 * enables the indices its restart and streamline results support. The accept method checks both
 * limits first and then writes all the keys, so a refused OK leaves the tree as it was. The flow
 * fraction travels as the number at the start of its combo entry, which accept turns back into a
 * type.
 */
#include "dialogs/uiDlgOptSettings.h"

#include "platform/Prompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <initializer_list>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QLineEdit* NumberEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Restricts the characters, not the form: the minus is needed for limits such as -5.5, but
    // "5-" can be typed as well and is caught later by ReadLimit.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.\\-]*"), edit));
    return edit;
}

// Unticks as well as greys out, because accept writes the tick without asking whether the box is
// enabled.
void Offer(std::initializer_list<QCheckBox*> boxes, bool present)
{
    for (QCheckBox* box : boxes) {
        box->setEnabled(present);
        box->setChecked(present);
    }
}

// The combo entry of a streamline flow fraction; its number before the "." is the type + 1.
const char* FlowEntry(const std::string& name)
{
    if (name == "IFRACWAT")
        return "1.地层水总流量";
    if (name == "IFRACRES")
        return "2.地层流体总流量";
    if (name == "IFRACOIL")
        return "3.地层原油总流量";
    // Null marks a property that is no flow fraction, and the caller skips it.
    return nullptr;
}

// The whole text as one decimal number; nothing else (an empty text, a lone sign, two points).
bool ReadLimit(const QLineEdit& edit, double& value)
{
    bool ok = false;
    value = edit.text().toDouble(&ok);
    return ok;
}

} // namespace

uiDlgOptSettings::uiDlgOptSettings(QWidget* owner) : QDialog(owner)
{
    auto* layout = new QGridLayout(this);
    auto* restart = new QGroupBox(Utf8("三维动态指标"), this);
    auto* restartLayout = new QGridLayout(restart);
    m_oilPotentialCheck = new QCheckBox(Utf8("剩余油潜力"), restart);
    m_flowDynamicsCheck = new QCheckBox(Utf8("水动力学强度"), restart);
    m_scalarFieldCheck = new QCheckBox(Utf8("标量流场"), restart);
    m_oilPotLimitEdit = NumberEdit(restart);
    m_flowLimitEdit = NumberEdit(restart);
    restartLayout->addWidget(m_oilPotentialCheck, 0, 0);
    restartLayout->addWidget(m_flowDynamicsCheck, 0, 1);
    restartLayout->addWidget(m_scalarFieldCheck, 0, 2);
    restartLayout->addWidget(new QLabel(Utf8("剩余油潜力界限"), restart), 1, 0);
    restartLayout->addWidget(m_oilPotLimitEdit, 1, 1, 1, 2);
    restartLayout->addWidget(new QLabel(Utf8("水动力学强度界限"), restart), 2, 0);
    restartLayout->addWidget(m_flowLimitEdit, 2, 1, 1, 2);
    layout->addWidget(restart, 0, 0);

    auto* streamlines = new QGroupBox(Utf8("流线指标"), this);
    auto* streamlineLayout = new QGridLayout(streamlines);
    m_slnFlowsCheck = new QCheckBox(Utf8("流线束流量"), streamlines);
    m_slnOilPotentialCheck = new QCheckBox(Utf8("流线束潜力"), streamlines);
    m_slnOilCoefCheck = new QCheckBox(Utf8("流线束含油率"), streamlines);
    m_slnLorenzCheck = new QCheckBox(Utf8("流动非均质系数"), streamlines);
    m_flowTypeCombo = new QComboBox(streamlines);
    streamlineLayout->addWidget(m_slnFlowsCheck, 0, 0);
    streamlineLayout->addWidget(m_slnOilPotentialCheck, 0, 1);
    streamlineLayout->addWidget(m_slnOilCoefCheck, 1, 0);
    streamlineLayout->addWidget(m_slnLorenzCheck, 1, 1);
    streamlineLayout->addWidget(m_flowTypeCombo, 2, 0, 1, 2);
    layout->addWidget(streamlines, 1, 0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 2, 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgOptSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiDlgOptSettings::reject);
}

void uiDlgOptSettings::OnInitDialog()
{
    // Starting values that hold when there is no settings tree; with a tree, Offer replaces the
    // ticks below, while the two limits stay.
    m_oilPotentialCheck->setChecked(true);
    m_flowDynamicsCheck->setChecked(true);
    m_scalarFieldCheck->setChecked(true);
    m_oilPotLimitEdit->setText("5.0");
    m_flowLimitEdit->setText("-5.5");
    setWindowTitle(Utf8("优化指标计算"));
    if (!m_settings)
        return;

    const int id = m_settings->get<int>("model.id", 0);
    SelectModel(id);
    const tlvReservoirModel* model = g_resModelManager->FindModel(id);
    // The tests run from left to right and stop at the first failure, so a missing model or
    // solution is not dereferenced. Results without a single step count as absent.
    const bool restart = model && model->m_solution && model->m_solution->GetStepCount() > 0;
    const bool streamlines =
        model && model->m_streamLines && model->m_streamLines->m_steps && model->m_streamLines->m_steps->Size() > 0;
    Offer({m_oilPotentialCheck, m_flowDynamicsCheck, m_scalarFieldCheck}, restart);
    Offer({m_slnFlowsCheck, m_slnOilPotentialCheck, m_slnOilCoefCheck, m_slnLorenzCheck}, streamlines);

    m_flowTypeCombo->clear();
    // The box was just ticked or unticked by Offer, so here it tells whether the case has
    // streamline steps; without them the combo stays empty and disabled.
    m_flowTypeCombo->setEnabled(m_slnFlowsCheck->isChecked());
    if (!m_slnFlowsCheck->isChecked())
        return;
    std::vector<std::string> names;
    GetStreamLinePropertyNames(model, names);
    for (const std::string& name : names)
        if (const char* entry = FlowEntry(name))
            m_flowTypeCombo->addItem(Utf8(entry));
    if (m_flowTypeCombo->count() > 0)
        m_flowTypeCombo->setCurrentIndex(0);
}

void uiDlgOptSettings::accept()
{
    // Without a tree nothing is stored and the dialog stays open; Cancel still closes it.
    if (!m_settings)
        return;
    double oilPotentialLimit = 0.0;
    double flowLimit = 0.0;
    // Both limits must be numbers even if the boxes they belong to are unticked, since both are
    // written in any case.
    if (!ReadLimit(*m_oilPotLimitEdit, oilPotentialLimit) || !ReadLimit(*m_flowLimitEdit, flowLimit)) {
        platform::MessageBox(Utf8("界限值不是一个数，请重新输入"));
        return;
    }
    const struct {
        const char* key;
        const QCheckBox* box;
    } switches[] = {
        {"compute.oilpotential", m_oilPotentialCheck}, {"compute.flowdynamics", m_flowDynamicsCheck},
        {"compute.scalerfield", m_scalarFieldCheck},   {"compute.slnflows", m_slnFlowsCheck},
        {"compute.slnoilpotential", m_slnOilPotentialCheck}, {"compute.slnoilcoef", m_slnOilCoefCheck},
        {"compute.slnlorenz", m_slnLorenzCheck},
    };
    // Ticks are stored as 1 or 0, including those of disabled boxes, so a key left from an earlier
    // run is overwritten.
    for (const auto& entry : switches)
        m_settings->put(entry.key, entry.box->isChecked() ? 1 : 0);
    // The parent key already holds the tick as its own value; a ptree node can carry a value and
    // children together, so adding the limits below it does not disturb that value.
    m_settings->put("compute.scalerfield.oilpotlimit", oilPotentialLimit);
    m_settings->put("compute.scalerfield.flowlimit", flowLimit);

    // Stays -1 when streamline flows are not wanted, when the combo has no entry or when the entry
    // has no leading number.
    int type = -1;
    if (m_slnFlowsCheck->isChecked() && m_flowTypeCombo->currentIndex() >= 0) {
        const QString entry = m_flowTypeCombo->currentText();
        bool ok = false;
        // For "2.地层流体总流量" the point is at position 1, the text left of it is "2", and the type
        // becomes 1.
        const int number = entry.left(entry.indexOf('.')).toInt(&ok);
        type = ok ? number - 1 : -1;
    }
    m_settings->put("compute.slnflows.type", type);
    // Comes last, so a caller that sees the dialog accepted finds all the keys in place.
    QDialog::accept();
}
