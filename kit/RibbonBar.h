#pragma once

#include "kit/RibbonCategory.h"
#include "kit/RibbonComboBox.h"

#include <QByteArray>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class QXmlStreamReader;

namespace kit {

// The ribbon: a main-panel menu, a quick access toolbar, the categories as tabs, and context
// categories that show only while their context is shown. It is built from a ribbon file of
// the program's own (see res/ribbon.xml); its elements run commands of the registry.
class RibbonBar : public QWidget {
    Q_OBJECT
public:
    RibbonBar(CommandRegistry& registry, QWidget* parent = nullptr);
    ~RibbonBar() override;

    // Builds the ribbon from the file's text; false with a reason when the text is not a ribbon.
    bool LoadFromXml(const QByteArray& xml, QString* error = nullptr);

    // Categories in tab order, the context categories after the others.
    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    RibbonCategory* GetCategory(int index) const;
    // A category by name: the always-present ones with context 0, else that context's.
    RibbonCategory* FindCategory(const QString& name, int contextId = 0) const;
    std::vector<RibbonCategory*> GetContextCategories(int contextId) const;
    // The element of a command in any category, null when none is placed (removed ones too).
    RibbonElement* FindByID(int id) const;
    RibbonComboBox* FindComboBox(int id) const;

    void ShowContextCategories(int contextId, bool show);
    bool ActivateContextCategory(int contextId);
    bool IsContextShown(int contextId) const;
    void SetActiveCategory(RibbonCategory* category);
    RibbonCategory* GetActiveCategory() const;
    // Names of the tabs shown now, in order.
    QStringList GetVisibleTabNames() const;
    // Re-places the elements of every panel and the tabs.
    void RecalcLayout();

    // Every command the ribbon file defines, in the order of the file; with hiddenOnly, those
    // that have no place in the ribbon now (removed from it).
    std::vector<int> GetItemIDsList(bool hiddenOnly) const;
    // The file's description of a command, null for an unknown id.
    const RibbonElementInfo* FindCommandInfo(int id) const;
    bool IsInMainMenu(int id) const;

    std::vector<int> GetQuickAccessCommands() const { return m_quickAccess; }
    std::vector<int> GetDefaultQuickAccessCommands() const { return m_defaultQuickAccess; }
    void SetQuickAccessCommands(const std::vector<int>& ids);
    // The customisation the user made (the quick access toolbar), for the workspace settings.
    QByteArray SaveState() const;
    bool RestoreState(const QByteArray& state);

    void SetRecentFiles(const QStringList& files);
    QMenu* MainMenu() const { return m_mainMenu; }

signals:
    // 0 asks for the quick access toolbar page, another value for the ribbon page.
    void customizeRequested(int wParam);
    void recentFileChosen(int index);
    void activeCategoryChanged();

private:
    void Clear();
    bool ReadMain(QXmlStreamReader& xml);
    bool ReadQuickAccess(QXmlStreamReader& xml);
    bool ReadCategory(QXmlStreamReader& xml, int contextId, const QString& contextCaption, const QColor& color);
    bool ReadPanel(QXmlStreamReader& xml, RibbonCategory& category);
    bool ReadContext(QXmlStreamReader& xml);
    RibbonElementInfo ReadElementInfo(QXmlStreamReader& xml);
    void Remember(const RibbonElementInfo& info);
    void RebuildTabs();
    void RebuildQuickAccess();
    void RebuildRecentFiles();

    CommandRegistry& m_registry;
    QToolButton* m_mainButton;
    QMenu* m_mainMenu;
    QAction* m_recentAnchor = nullptr;
    std::vector<QAction*> m_recentActions;
    QStringList m_recentFiles;
    QToolBar* m_quickAccessBar;
    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    std::vector<std::unique_ptr<RibbonCategory>> m_categories;
    std::vector<RibbonCategory*> m_tabCategories;
    std::map<int, RibbonElementInfo> m_catalogue;
    std::vector<int> m_catalogueOrder;
    std::vector<int> m_mainMenuIds;
    std::vector<int> m_quickAccess;
    std::vector<int> m_defaultQuickAccess;
};

} // namespace kit
