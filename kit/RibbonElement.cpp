/*
 * Turns a RibbonElementInfo into a widget bound to a command. The RibbonElement constructor
 * fetches the command's action from the registry, fills in its look if it has no text yet, and
 * passes it to the maker for the element's kind. From then on the action drives buttons and check
 * boxes, while IsEnabled and IsChecked ask the registry.
 */
#include "kit/RibbonElement.h"

#include "kit/CommandRegistry.h"
#include "kit/RibbonComboBox.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QToolButton>

namespace kit {

QIcon RibbonIcon(const QString& name)
{
    if (name.isEmpty())
        return {};
    return QIcon::fromTheme(name);
}

namespace {

QWidget* MakeButton(const RibbonElementInfo& info, QAction* action, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    // The default action supplies text, icon, tooltip, enabled and checked state, so only the size
    // and style come from info.
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    if (info.large) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
        button->setMinimumWidth(52);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(16, 16));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    return button;
}

QWidget* MakeCheckBox(const RibbonElementInfo& info, QAction* action, CommandRegistry& registry, QWidget* parent)
{
    auto* box = new QCheckBox(info.label, parent);
    box->setToolTip(info.tooltip);
    const int id = info.id;
    // The command decides the state; the box only shows what the update rule says.
    QObject::connect(box, &QCheckBox::clicked, box, [box, action, &registry, id] {
        // Qt has already flipped the box when clicked arrives, so the state is read back after
        // Execute. If the command leaves its action unchecked, the box returns to unchecked.
        registry.Execute(id);
        box->setChecked(action->isChecked());
    });
    // setChecked does not emit clicked, so syncing never runs the command again.
    auto sync = [box, action] {
        box->setEnabled(action->isEnabled());
        box->setChecked(action->isChecked());
    };
    // The box is the context object, so the connection ends with it even if the action lives on.
    QObject::connect(action, &QAction::changed, box, sync);
    sync();
    return box;
}

QWidget* MakeSeparator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

RibbonElement::RibbonElement(const RibbonElementInfo& info, CommandRegistry& registry, QWidget* parent)
    : m_info(info), m_registry(registry)
{
    QAction* action = info.id != 0 ? registry.Action(info.id) : nullptr;
    // An action that already has text keeps its look, so a second element with the same id does
    // not overwrite it.
    if (action && action->text().isEmpty()) {
        action->setText(info.label);
        action->setIcon(RibbonIcon(info.icon));
        action->setToolTip(info.tooltip.isEmpty() ? info.label : info.tooltip);
    }
    switch (info.kind) {
    case RibbonElementKind::Button: m_widget = MakeButton(info, action, parent); break;
    case RibbonElementKind::CheckBox: m_widget = MakeCheckBox(info, action, registry, parent); break;
    case RibbonElementKind::ComboBox: m_widget = new RibbonComboBox(info, registry, parent); break;
    case RibbonElementKind::Separator: m_widget = MakeSeparator(parent); break;
    }
    m_widget->setObjectName(info.name);
}

RibbonElement::~RibbonElement()
{
    // The panel goes before its QWidget base deletes the children, so this is the only owner.
    delete m_widget.data();
}

RibbonComboBox* RibbonElement::ComboBox() const
{
    // The cast holds because the constructor chose the widget's class by this same kind.
    return m_info.kind == RibbonElementKind::ComboBox ? static_cast<RibbonComboBox*>(m_widget.data()) : nullptr;
}

bool RibbonElement::IsEnabled() const
{
    return m_info.id != 0 && m_registry.State(m_info.id).enabled;
}

bool RibbonElement::IsChecked() const
{
    return m_info.id != 0 && m_registry.State(m_info.id).checked;
}

} // namespace kit
