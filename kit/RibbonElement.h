#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace kit {

class CommandRegistry;
class RibbonComboBox;

enum class RibbonElementKind { Button, CheckBox, ComboBox, Separator };

// One element as the ribbon file defines it.
struct RibbonElementInfo {
    RibbonElementKind kind = RibbonElementKind::Button;
    int id = 0;          // command id; 0 for a separator
    QString name;        // the command's symbolic name, for readers of the file and for tests
    QString label;
    QString icon;        // a freedesktop icon name
    QString tooltip;
    bool large = false;  // a large button takes a whole column of its panel
    int width = 0;       // combo box edit width in pixels, 0 for the default
};

// An element placed in a panel: its description and its widget. The widget goes with it.
class RibbonElement {
public:
    RibbonElement(const RibbonElementInfo& info, CommandRegistry& registry, QWidget* parent);
    ~RibbonElement();
    RibbonElement(const RibbonElement&) = delete;
    RibbonElement& operator=(const RibbonElement&) = delete;

    const RibbonElementInfo& Info() const { return m_info; }
    int GetID() const { return m_info.id; }
    RibbonElementKind GetKind() const { return m_info.kind; }
    QString GetText() const { return m_info.label; }
    QWidget* Widget() const { return m_widget; }
    // The combo box of a combo element, null for the other kinds.
    RibbonComboBox* ComboBox() const;
    // Takes the look of the command's shared action: enabled and checked.
    bool IsEnabled() const;
    bool IsChecked() const;

private:
    RibbonElementInfo m_info;
    QPointer<QWidget> m_widget;
    CommandRegistry& m_registry;
};

// The icon of a freedesktop name, empty when the theme has none.
QIcon RibbonIcon(const QString& name);

} // namespace kit
