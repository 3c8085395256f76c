#pragma once

#include <QDialog>

#include <vector>

class QComboBox;
class QHBoxLayout;
class QListWidget;
class QStackedWidget;
class QTreeWidget;

namespace kit {

class CommandRegistry;
class RibbonBar;

// A named list of commands offered by the customisation pages.
struct CommandCategory {
    QString name;
    std::vector<int> ids;
};

// The options sheet: a navigation list on the left and two pages, the ribbon customisation
// (page 0: which categories show) and the quick access toolbar (page 1: which commands it
// holds), each offering the commands by category. OK applies both; Cancel changes nothing.
class RibbonCustomizeDialog : public QDialog {
public:
    enum Page { RibbonPage = 0, QuickAccessPage = 1 };

    RibbonCustomizeDialog(RibbonBar& ribbon, std::vector<CommandCategory> categories, int initialPage,
                          QWidget* parent = nullptr);

    int GetActivePage() const;
    void SetActivePage(int page);
    QStringList GetCategoryNames() const;
    // The commands a category offers, as listed.
    std::vector<int> GetCategoryCommands(const QString& category) const;
    std::vector<int> GetQuickAccessSelection() const { return m_quickAccess; }
    bool AddToQuickAccess(int id);
    bool RemoveFromQuickAccess(int id);
    // The text a command is listed under.
    QString CommandLabel(int id) const;

    void accept() override;

private:
    // The category selector and the command list it fills, at the left of a page.
    QListWidget* AddCommandChooser(QWidget* page, QHBoxLayout* layout);
    QWidget* BuildRibbonPage();
    QWidget* BuildQuickAccessPage();
    void FillCommandList(QListWidget* list, int categoryIndex) const;
    void FillQuickAccessList();

    RibbonBar& m_ribbon;
    std::vector<CommandCategory> m_categories;
    std::vector<int> m_quickAccess;
    QListWidget* m_navigation;
    QStackedWidget* m_pages;
    QTreeWidget* m_ribbonTree = nullptr;
    QListWidget* m_quickAccessList = nullptr;
};

} // namespace kit
