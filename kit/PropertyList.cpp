/*
 * Shows named values in a two-column tree, with a strip of command links and a description label
 * below it. What sets a property apart from a group is the kind stored with its value cell: the
 * delegate picks the editor by it, and searches use it to pass over groups. Choices and
 * description lie in the same cell under further roles, so the tree items carry the property data
 * and no second model has to be kept in step. Links and menu items are reported by their index in
 * the order they were added.
 */
#include "kit/PropertyList.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace kit {

namespace {

// These roles are written to column 1 by AddProperty and must be read from that column; column 0
// holds just the name.
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kOptionsRole = Qt::UserRole + 2;
constexpr int kDescriptionRole = Qt::UserRole + 3;

// A cell without a kind gives 0, which is Kind::Text, so it gets the standard editor.
PropertyList::Kind KindOf(const QModelIndex& index)
{
    return static_cast<PropertyList::Kind>(index.data(kKindRole).toInt());
}

// Editors by the kind of the property: a choice list, a number, a date or a time; text for the
// rest (a colour by its name, a font by its family, a path).
class PropertyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        switch (KindOf(index)) {
        case PropertyList::Kind::Bool:
        // A Bool is edited as a choice between the two texts AddProperty stored as its options.
        case PropertyList::Kind::Options: {
            auto* combo = new QComboBox(parent);
            combo->addItems(index.data(kOptionsRole).toStringList());
            return combo;
        }
        case PropertyList::Kind::Number: {
            auto* spin = new QSpinBox(parent);
            // QSpinBox holds its value within this range, so a larger number, say 2000000, opens
            // as 1000000.
            spin->setRange(-1000000, 1000000);
            return spin;
        }
        case PropertyList::Kind::Date: return new QDateEdit(parent);
        case PropertyList::Kind::Time: return new QTimeEdit(parent);
        default: return QStyledItemDelegate::createEditor(parent, option, index);
        }
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The combo is set by text, not by index. A text that is not among the options leaves it
        // on its first entry.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentText(index.data(Qt::DisplayRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The chosen text is stored, so for a Bool the cell goes on holding "True" or "False".
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

PropertyList::PropertyList(QWidget* parent)
    : QWidget(parent), m_tree(new QTreeWidget(this)), m_commandStrip(new QWidget(this)),
      m_commandLayout(new QHBoxLayout(m_commandStrip)), m_description(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_tree->setColumnCount(2);
    m_tree->setAlternatingRowColors(true);
    // The delegate serves the value column alone; names are drawn by the tree's default delegate.
    m_tree->setItemDelegateForColumn(1, new PropertyDelegate(m_tree));
    m_tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_tree->setColumnWidth(0, 130);
    layout->addWidget(m_tree, 1);
    m_commandLayout->setContentsMargins(4, 0, 4, 0);
    // This stretch stays the last entry of the strip and pushes the links to the left.
    m_commandLayout->addStretch(1);
    // The strip takes no room until AddCommand adds the first link.
    m_commandStrip->hide();
    layout->addWidget(m_commandStrip);
    m_description->setWordWrap(true);
    m_description->setMinimumHeight(40);
    m_description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_description->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_description);
    SetHeader("Property", "Value");

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The item is null when nothing is current, which empties the label. Both texts are filled
        // in by one arg call, so a name that contains "%2" is not replaced by the description.
        m_description->setText(item ? QString("<b>%1</b><br>%2").arg(item->text(0), item->data(1, kDescriptionRole).toString())
                                    : QString());
    });
    // Only the value column of a property is editable.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 1 && item->data(1, kKindRole).isValid())
            m_tree->editItem(item, 1);
    });
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (m_menuItems.isEmpty())
            return;
        QMenu menu(this);
        // The index is captured by value and matches the order of the AddMenuItem calls.
        for (int i = 0; i < m_menuItems.size(); ++i)
            menu.addAction(m_menuItems[i], this, [this, i] { emit menuItemSelected(i); });
        menu.exec(m_tree->viewport()->mapToGlobal(point));
    });
}

void PropertyList::SetHeader(const QString& nameHeading, const QString& valueHeading)
{
    m_tree->setHeaderLabels({nameHeading, valueHeading});
}

QTreeWidgetItem* PropertyList::AddGroup(const QString& name, QTreeWidgetItem* parent)
{
    // The item is created inside the tree because spanning and expanding have no effect on an item
    // that has no view yet.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, name);
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    // A top-level group heading runs across both columns; a nested group keeps the normal two
    // cells.
    item->setFirstColumnSpanned(!parent);
    item->setExpanded(true);
    return item;
}

QTreeWidgetItem* PropertyList::AddProperty(QTreeWidgetItem* group, const QString& name, const QVariant& value,
                                           const QString& description, Kind kind, const QStringList& options)
{
    auto* item = group ? new QTreeWidgetItem(group) : new QTreeWidgetItem(m_tree);
    item->setText(0, name);
    // A Bool is kept as text, so GetValue gives the string "True" or "False" for it; other kinds
    // keep the variant they were given.
    item->setData(1, Qt::EditRole, kind == Kind::Bool ? QVariant(value.toBool() ? "True" : "False") : value);
    // Without this role the item would count as a group, and FindProperty would not find it.
    item->setData(1, kKindRole, static_cast<int>(kind));
    item->setData(1, kOptionsRole, kind == Kind::Bool ? QStringList{"True", "False"} : options);
    item->setData(1, kDescriptionRole, description);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

void PropertyList::AddCommand(const QString& text)
{
    // The size before the append is the new command's index: 0 for the first, 1 for the second.
    const int index = static_cast<int>(m_commands.size());
    m_commands << text;
    auto* link = new QLabel(QString("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), m_commandStrip);
    connect(link, &QLabel::linkActivated, this, [this, index] { emit commandClicked(index); });
    // Inserts before the stretch. The first link sees a count of 1 and goes to 0, the second sees
    // 2 and goes to 1.
    m_commandLayout->insertWidget(m_commandLayout->count() - 1, link);
    m_commandStrip->show();
}

void PropertyList::AddMenuItem(const QString& text)
{
    m_menuItems << text;
}

// Goes through nested groups too and gives the first match from the top, so equal names in two
// groups yield the upper property. Null when there is none.
QTreeWidgetItem* PropertyList::FindProperty(const QString& name) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->text(0) == name && (*it)->data(1, kKindRole).isValid())
            return *it;
    return nullptr;
}

QVariant PropertyList::GetValue(const QTreeWidgetItem* item) const
{
    return item ? item->data(1, Qt::EditRole) : QVariant();
}

// Lists the top level alone: nested groups are left out, while a property added without a group
// appears here as well.
QStringList PropertyList::GetGroupNames() const
{
    QStringList names;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        names << m_tree->topLevelItem(i)->text(0);
    return names;
}

} // namespace kit
