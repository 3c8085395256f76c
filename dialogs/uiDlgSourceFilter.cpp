/*
 * Keeps a searchable list of check boxes in step with m_sources, which holds the real state; the
 * rows are only a view that every search rebuilds. A tick, by hand or by a button, travels through
 * the list's itemChanged signal to OnItemChanged and UpdateFlag, which finds the source by its
 * text. Names hidden by the search keep their flags, since only rows that exist can report a
 * change. The settings tree is read in OnInitDialog and written in accept.
 */
#include "dialogs/uiDlgSourceFilter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

uiDlgSourceFilter::uiDlgSourceFilter(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QString::fromUtf8("过滤器"));
    auto* layout = new QGridLayout(this);
    m_searchEdit = new QLineEdit(this);
    m_searchButton = new QPushButton(QString::fromUtf8("搜索"), this);
    m_resetButton = new QPushButton(QString::fromUtf8("重置"), this);
    m_checkList = new QListWidget(this);
    m_allButton = new QPushButton(QString::fromUtf8("全选"), this);
    m_noneButton = new QPushButton(QString::fromUtf8("清空"), this);
    m_invertButton = new QPushButton(QString::fromUtf8("反选"), this);
    m_useFilterCheck = new QCheckBox(QString::fromUtf8("使用过滤器"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_searchEdit, 0, 0, 1, 2);
    layout->addWidget(m_searchButton, 0, 2);
    layout->addWidget(m_resetButton, 0, 3);
    layout->addWidget(m_checkList, 1, 0, 4, 3);
    layout->addWidget(m_allButton, 1, 3);
    layout->addWidget(m_noneButton, 2, 3);
    layout->addWidget(m_invertButton, 3, 3);
    layout->addWidget(m_useFilterCheck, 5, 0, 1, 2);
    layout->addWidget(buttons, 6, 0, 1, 4);

    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgSourceFilter::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiDlgSourceFilter::reject);
    connect(m_searchButton, &QPushButton::clicked, this, &uiDlgSourceFilter::OnSearch);
    connect(m_resetButton, &QPushButton::clicked, this, &uiDlgSourceFilter::OnReset);
    connect(m_allButton, &QPushButton::clicked, this, [this] { SetAllShown(true); });
    connect(m_noneButton, &QPushButton::clicked, this, [this] { SetAllShown(false); });
    connect(m_invertButton, &QPushButton::clicked, this, &uiDlgSourceFilter::ToggleAllShown);
    connect(m_checkList, &QListWidget::itemChanged, this, &uiDlgSourceFilter::OnItemChanged);
}

void uiDlgSourceFilter::OnInitDialog()
{
    // Without a settings tree, or without the entry in it, the box starts unticked.
    m_useFilterCheck->setChecked(m_filterSettings && m_filterSettings->get<bool>("filter.use", false));
    m_searchEdit->clear();
    OnSearch();
}

void uiDlgSourceFilter::accept()
{
    if (m_filterSettings)
        m_filterSettings->put("filter.use", m_useFilterCheck->isChecked());
    QDialog::accept();
}

void uiDlgSourceFilter::OnSearch()
{
    const std::string text = m_searchEdit->text().toStdString();
    // Setting the flags of an item already in the list makes the list report a change while the
    // row still counts as unchecked. Unblocked, UpdateFlag would clear the source's flag, and
    // since checked refers to that same flag, the tick would be lost before it reached the row.
    const QSignalBlocker quiet(m_checkList);
    m_checkList->clear();
    for (const auto& [name, checked] : m_sources) {
        // The match is case-sensitive and may sit anywhere in the name: "P1" finds "P12" and "XP1"
        // but not "p1".
        if (!text.empty() && name.find(text) == std::string::npos)
            continue;
        auto* item = new QListWidgetItem(QString::fromStdString(name), m_checkList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

void uiDlgSourceFilter::OnReset()
{
    m_searchEdit->clear();
    OnSearch();
}

void uiDlgSourceFilter::SetAllShown(bool checked)
{
    // Signals stay on here, as the change report of a row is what carries its new state into
    // m_sources.
    for (int i = 0; i < m_checkList->count(); ++i)
        m_checkList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void uiDlgSourceFilter::ToggleAllShown()
{
    for (int i = 0; i < m_checkList->count(); ++i) {
        QListWidgetItem* item = m_checkList->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void uiDlgSourceFilter::OnItemChanged(QListWidgetItem* item)
{
    if (item)
        UpdateFlag(*item);
}

void uiDlgSourceFilter::UpdateFlag(const QListWidgetItem& item)
{
    const std::string name = item.text().toStdString();
    for (auto& source : m_sources)
        if (source.first == name) {
            source.second = item.checkState() == Qt::Checked;
            return;
        }
}
