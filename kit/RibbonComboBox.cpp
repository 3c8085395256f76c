/*
 * Pairs a label with a QComboBox and ties both to one command: a user's choice executes it, and
 * the command's action decides whether the widget is enabled.
 */
#include "kit/RibbonComboBox.h"

#include "kit/CommandRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace kit {

RibbonComboBox::RibbonComboBox(const RibbonElementInfo& info, CommandRegistry& registry, QWidget* parent)
    : QWidget(parent), m_id(info.id), m_caption(new QLabel(info.label, this)), m_combo(new QComboBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    layout->addWidget(m_caption);
    layout->addWidget(m_combo, 1);
    m_combo->setMinimumWidth(info.width > 0 ? info.width : 80);
    m_combo->setToolTip(info.tooltip);
    const int id = info.id;
    // Qt emits activated only for a user's choice, so AddItem and SelectItem never execute the
    // command. The registry is captured by reference and must outlive this widget.
    QObject::connect(m_combo, &QComboBox::activated, this, [&registry, id](int) { registry.Execute(id); });
    QAction* action = registry.Action(id);
    QObject::connect(action, &QAction::changed, this, [this, action] { setEnabled(action->isEnabled()); });
    // The signal reports later changes only, so the starting state is copied once.
    setEnabled(action->isEnabled());
}

void RibbonComboBox::RemoveAllItems()
{
    m_combo->clear();
}

int RibbonComboBox::AddItem(const QString& text)
{
    m_combo->addItem(text);
    return m_combo->count() - 1;
}

int RibbonComboBox::GetCount() const
{
    return m_combo->count();
}

QString RibbonComboBox::GetItem(int index) const
{
    return m_combo->itemText(index);
}

void RibbonComboBox::SelectItem(int index)
{
    // An index outside the list clears the selection: with 3 items, 3 becomes -1.
    m_combo->setCurrentIndex(index >= 0 && index < m_combo->count() ? index : -1);
}

int RibbonComboBox::GetCurSel() const
{
    return m_combo->currentIndex();
}

QString RibbonComboBox::GetCaption() const
{
    return m_caption->text();
}

} // namespace kit
