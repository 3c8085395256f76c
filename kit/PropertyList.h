/*
 * Declares the list widget that callers fill from top to bottom: groups first, then properties
 * under the item AddGroup returned, then links and menu items. The returned items belong to the
 * tree and serve as handles for later calls.
 */
#pragma once

#include <QStringList>
#include <QVariant>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QHBoxLayout;

namespace kit {

// A two-column list of named values in collapsible groups, with a description area under it
// that explains the selected property, and optional command links and context-menu items.
class PropertyList : public QWidget {
    Q_OBJECT
public:
    // Text must stay first, because a cell without a stored kind reads as 0. The options argument
    // of AddProperty is ignored for Bool, which brings its own two.
    enum class Kind { Text, Bool, Options, Number, Color, Font, File, Folder, Date, Time };

    explicit PropertyList(QWidget* parent = nullptr);

    void SetHeader(const QString& nameHeading, const QString& valueHeading);
    QTreeWidgetItem* AddGroup(const QString& name, QTreeWidgetItem* parent = nullptr);
    QTreeWidgetItem* AddProperty(QTreeWidgetItem* group, const QString& name, const QVariant& value,
                                 const QString& description, Kind kind = Kind::Text,
                                 const QStringList& options = {});
    void AddCommand(const QString& text);
    void AddMenuItem(const QString& text);

    QTreeWidgetItem* FindProperty(const QString& name) const;
    // Gives an invalid variant for a null item, so the result of FindProperty can be passed
    // straight in.
    QVariant GetValue(const QTreeWidgetItem* item) const;
    QStringList GetGroupNames() const;
    QStringList GetCommands() const { return m_commands; }
    QStringList GetMenuItems() const { return m_menuItems; }
    QTreeWidget* Tree() const { return m_tree; }

signals:
    void commandClicked(int index);
    void menuItemSelected(int index);

private:
    QTreeWidget* m_tree;
    QWidget* m_commandStrip;
    QHBoxLayout* m_commandLayout;
    QLabel* m_description;
    // The positions in these two lists are the indexes the signals carry.
    QStringList m_commands;
    QStringList m_menuItems;
};

} // namespace kit
