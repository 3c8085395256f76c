/*
 * Edits the list of source layers at which the layers of a reduced model start. The rows come from
 * the model's present mapping, from a typed row count or from an even spacing, and each of these
 * goes through SetRows, which rebuilds the whole table. The edits live in the table alone until
 * accept, which checks the rows from top to bottom and replaces the model's mapping once all have
 * passed. The source layer count bounds both the choices offered and the values accepted.
 */
#include "dialogs/uiDlgKqConfig.h"

#include "deck/featuremodel/tlvEclDatafile.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Starts at "1". An empty text passes the validator, so the code that reads the box still checks
// the result of toInt.
QLineEdit* DigitsEdit(QWidget* parent)
{
    auto* edit = new QLineEdit("1", parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    return edit;
}

} // namespace

uiDlgKqConfig::uiDlgKqConfig(tlvEclDatafile* model, QWidget* owner) : QDialog(owner), m_model(model)
{
    setWindowTitle(Utf8("创建KQ模型设置"));
    // Stays 0 without a model or without three dimensions. The row combos then have no entries,
    // and accept refuses even a start of 1 as beyond the last layer.
    m_nz = model && model->m_dims.size() == 3 ? model->m_dims[2] : 0;
    auto* layout = new QGridLayout(this);
    m_layerCountEdit = DigitsEdit(this);
    m_rebuildButton = new QPushButton(Utf8("更新纵向个数"), this);
    layout->addWidget(new QLabel(Utf8("纵向层数"), this), 0, 0);
    layout->addWidget(m_layerCountEdit, 0, 1);
    layout->addWidget(m_rebuildButton, 0, 2);

    m_grid = new QTableWidget(0, 2, this);
    m_grid->setHorizontalHeaderLabels({Utf8("KQ模型层号"), Utf8("原模型起始层号")});
    m_grid->horizontalHeader()->setDefaultSectionSize(90);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->verticalHeader()->setFixedWidth(30);
    layout->addWidget(m_grid, 1, 0, 1, 3);

    m_intervalEdit = DigitsEdit(this);
    m_autoButton = new QPushButton(Utf8("自动设置"), this);
    layout->addWidget(new QLabel(Utf8("自动间隔"), this), 2, 0);
    layout->addWidget(m_intervalEdit, 2, 1);
    layout->addWidget(m_autoButton, 2, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 3, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgKqConfig::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_rebuildButton, &QPushButton::clicked, this, [this] { OnRebuildRows(); });
    connect(m_autoButton, &QPushButton::clicked, this, [this] { OnAutoFill(); });

    // The rows are filled from a copy of the mapping; an empty mapping gives an empty table.
    if (model)
        SetRows(std::vector<long long>(model->m_layerMap.begin(), model->m_layerMap.end()));
}

int uiDlgKqConfig::GetRowCount() const
{
    return m_grid->rowCount();
}

// Null when the cell holds no combo box, for instance for a row out of range; accept treats that
// as a bad row.
QComboBox* uiDlgKqConfig::RowCombo(int row) const
{
    return qobject_cast<QComboBox*>(m_grid->cellWidget(row, 1));
}

void uiDlgKqConfig::SetRows(const std::vector<long long>& starts)
{
    // Going through zero rows drops the old items and combo boxes, so nothing of the previous
    // table is left.
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(starts.size()));
    for (int row = 0; row < int(starts.size()); ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(row, 0, number);
        auto* combo = new QComboBox(m_grid);
        // The combo is editable so that a start can be typed, and so that a value outside the
        // entries, such as the 0 of a new row, can be shown. Typed text is not restricted here;
        // accept checks it.
        combo->setEditable(true);
        for (int k = 1; k <= m_nz; ++k)
            combo->addItem(QString::asprintf("%d", k));
        combo->setEditText(QString::asprintf("%lld", starts[std::size_t(row)]));
        // The table takes ownership of the combo box.
        m_grid->setCellWidget(row, 1, combo);
    }
}

void uiDlgKqConfig::OnRebuildRows()
{
    bool ok = false;
    const int count = m_layerCountEdit->text().toInt(&ok);
    if (!ok) {
        platform::MessageBox(Utf8("请输入层数！"));
        return;
    }
    // Both questions concern the mapping stored in the model: a model without one gets its new
    // rows straight away.
    if (m_model && !m_model->m_layerMap.empty()) {
        if (std::size_t(count) == m_model->m_layerMap.size()) {
            platform::MessageBox(Utf8("层数没有变化，无需处理！"));
            return;
        }
        if (platform::MessageBox(Utf8("重新修改会重置所有数据，是否继续？"), QString(), platform::Buttons::OkCancel) !=
            platform::Answer::Ok)
            return;
    }
    // New rows hold 0, which accept refuses, so each start has to be filled in before OK. The max
    // keeps a negative count from turning into a huge size in the cast.
    SetRows(std::vector<long long>(std::size_t(std::max(count, 0)), 0));
}

void uiDlgKqConfig::OnAutoFill()
{
    bool ok = false;
    const int interval = m_intervalEdit->text().toInt(&ok);
    if (!ok || interval == 0) {
        platform::MessageBox(Utf8("间隔层数不能为0"));
        return;
    }
    // A notice only: the question below still follows, and going on gives a single row starting at
    // layer 1.
    if (interval > m_nz)
        platform::MessageBox(Utf8("间隔层数大于原模型最大层数%1，请检查！").arg(m_nz));
    if (platform::MessageBox(Utf8("是否更新？"), QString(), platform::Buttons::OkCancel) != platform::Answer::Ok)
        return;
    std::vector<long long> starts;
    // With 10 source layers and interval 3 the starts are 1, 4, 7 and 10, so the last group may be
    // shorter than the others. The long long counter keeps the addition from overflowing for a
    // large interval.
    for (long long start = 1; start <= m_nz; start += interval)
        starts.push_back(start);
    SetRows(starts);
}

void uiDlgKqConfig::accept()
{
    const int rows = m_grid->rowCount();
    if (rows == 0) {
        platform::MessageBox(Utf8("请先设置KQ模型的层！"));
        return;
    }
    // Collected in a local vector so that a refusal at a later row leaves the model's mapping
    // alone.
    std::vector<std::int64_t> starts;
    for (int row = 0; row < rows; ++row) {
        const QComboBox* combo = RowCombo(row);
        bool ok = false;
        // Without a combo box ok stays false, so the row is refused by the test below.
        const long long value = combo ? combo->currentText().toLongLong(&ok) : 0;
        if (!ok || value == 0) {
            platform::MessageBox(Utf8("第%1层数据有错，请检查！").arg(row + 1));
            return;
        }
        // Starting at 1 ensures that no source layer lies above the first group.
        if (row == 0 && value != 1) {
            platform::MessageBox(Utf8("第一层的起始序号必须是1"));
            return;
        }
        if (value > m_nz) {
            platform::MessageBox(Utf8("第%1层编号大于原模型最大层数%2，请检查！").arg(row + 1).arg(m_nz));
            return;
        }
        // Starts must rise strictly, or a group would be empty: 1, 4, 4 is refused at the third
        // row. Since the first start is 1, this rules out negative numbers as well.
        if (row > 0 && value <= starts.back()) {
            platform::MessageBox(Utf8("第%1层数据有错，请检查！").arg(row));
            return;
        }
        starts.push_back(value);
    }
    if (m_model)
        m_model->m_layerMap = std::move(starts);
    QDialog::accept();
}
