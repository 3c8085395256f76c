/*
 * Fills a docking pane with a property list whose contents are fixed when the pane is built. The
 * constructor sets the sample colours, makes the list the pane's widget and then runs
 * InitPropList, which adds the commands, the menu items and the groups with their properties. The
 * groups come back as tree items, and these serve as parents for the properties and for nested
 * groups.
 */
#include "app/CBCGPPropBar.h"

#include "app/Resource.h"
#include "kit/PropertyList.h"

#include <QDate>
#include <QDir>
#include <QTime>

// The colours are set in the initialiser list because InitPropList, called from the body, turns
// them into text. A colour changed later would not alter the rows already added.
CBCGPPropBar::CBCGPPropBar(QWidget* parent)
    : kit::DockingPane(ID_VIEW_PROPERTIES, QString::fromUtf8("属性"), parent), m_wndPropList(new kit::PropertyList(this)),
      m_BorderColor(255, 165, 0), m_BackgroundGradientFrom(176, 196, 222), m_BackgroundGradientTo(255, 255, 255),
      m_BackgroundOpacity(0.75), m_TextColor(70, 130, 180)
{
    setWidget(m_wndPropList);
    // Focus given to the pane passes to the list, so keyboard input lands there.
    setFocusProxy(m_wndPropList);
    InitPropList();
}

void CBCGPPropBar::InitPropList()
{
    using Kind = kit::PropertyList::Kind;
    kit::PropertyList& list = *m_wndPropList;
    list.SetHeader("Property", "Value");
    list.AddCommand("Command 1...");
    list.AddCommand("Command 2...");
    list.AddMenuItem("Custom menu item 1");
    list.AddMenuItem("Custom menu item 2");
    list.AddMenuItem("Custom menu item 3");

    QTreeWidgetItem* appearance = list.AddGroup("Appearance");
    list.AddProperty(appearance, "3D Look", false, "Specifies the window's font will be non-bold and controls will have a 3D border",
                     Kind::Bool);
    list.AddProperty(appearance, "Border", "Dialog Frame", "One of: None, Thin, Resizable, Dialog Frame or Caption",
                     Kind::Options, {"None", "Thin", "Resizable", "Dialog Frame", "Caption"});
    QTreeWidgetItem* size = list.AddGroup("Window Size");
    list.AddProperty(size, "Height", 250, "Specifies the window's height", Kind::Number);
    list.AddProperty(size, "Width", 150, "Specifies the window's width", Kind::Number);

    QTreeWidgetItem* font = list.AddGroup("Font");
    list.AddProperty(font, "Font", "Arial", "Specifies the default font for the window", Kind::Font);
    list.AddProperty(font, "Use System Font", true, "Specifies that the window uses the system font", Kind::Bool);

    QTreeWidgetItem* brushes = list.AddGroup("Brushes");
    // QColor::name gives #rrggbb, so the border colour (255, 165, 0) is listed as #ffa500.
    list.AddProperty(brushes, "Border Color", m_BorderColor.name(), "Specifies the border colour (Other..., Default)",
                     Kind::Color);
    // The first arg call fills both colours in one pass and the second adds the opacity, which
    // gives "#b0c4de - #ffffff, 0.75".
    list.AddProperty(brushes, "Background",
                     QString("%1 - %2, %3").arg(m_BackgroundGradientFrom.name(), m_BackgroundGradientTo.name()).arg(m_BackgroundOpacity),
                     "Specifies the background brush: a gradient", Kind::Color);
    list.AddProperty(brushes, "Foreground", m_TextColor.name(), "Specifies the foreground brush", Kind::Color);

    QTreeWidgetItem* misc = list.AddGroup("Misc");
    list.AddProperty(misc, "(Name)", "Application", "The name of the object", Kind::Text);
    list.AddProperty(misc, "Icon", "", "Specifies the window icon (Icon Files (*.ico)|*.ico|All Files (*.*)|*.*||)",
                     Kind::File);
    // The folder, date and time are read once, while the pane is being built, and do not follow
    // later changes.
    list.AddProperty(misc, "Folder", QDir::currentPath(), "Specifies a folder", Kind::Folder);
    list.AddProperty(misc, "Date", QDate::currentDate(), "Specifies a date", Kind::Date);
    list.AddProperty(misc, "Time", QTime::currentTime(), "Specifies a time", Kind::Time);

    QTreeWidgetItem* hierarchy = list.AddGroup("Hierarchy");
    // Passing a group as the second argument nests the new one below it, so the three items end up
    // two levels under Hierarchy.
    QTreeWidgetItem* first = list.AddGroup("First sub-level", hierarchy);
    QTreeWidgetItem* second = list.AddGroup("Second sub-level", first);
    list.AddProperty(second, "Item 1", "Value 1", "This is a description", Kind::Text);
    list.AddProperty(second, "Item 2", "Value 2", "This is a description", Kind::Text);
    list.AddProperty(second, "Item 3", "Value 3", "This is a description", Kind::Text);
}
