/*
 * Lets the user edit the quick access toolbar and choose which ribbon tabs show. The constructor
 * copies the toolbar's commands into m_quickAccess and builds two pages, one with a tree of the
 * ribbon, the other with the toolbar list. Edits touch only that copy and the tree's check marks,
 * so Cancel leaves the ribbon as it was. Accepting writes both back and then lays the ribbon out
 * again.
 */
#include "kit/RibbonCustomizeDialog.h"

#include "kit/RibbonBar.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kit {

namespace {
// Item data role that holds the command id, so buttons work from the id and not from the label,
// which may not be unique.
constexpr int kIdRole = Qt::UserRole + 1;
}

RibbonCustomizeDialog::RibbonCustomizeDialog(RibbonBar& ribbon, std::vector<CommandCategory> categories,
                                             int initialPage, QWidget* parent)
    : QDialog(parent), m_ribbon(ribbon), m_categories(std::move(categories)),
      m_quickAccess(ribbon.GetQuickAccessCommands()), m_navigation(new QListWidget(this)),
      m_pages(new QStackedWidget(this))
{
    setWindowTitle("Options");
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    m_navigation->addItems({"Customize", "Quick Access Toolbar"});
    m_navigation->setFixedWidth(150);
    body->addWidget(m_navigation);
    // Pages go in the order of the navigation rows, because the row number is used directly as the
    // page index: 0 is the ribbon, 1 the quick access toolbar.
    m_pages->addWidget(BuildRibbonPage());
    m_pages->addWidget(BuildQuickAccessPage());
    body->addWidget(m_pages, 1);
    layout->addLayout(body, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_navigation, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    // Comes after the connection above, since selecting the row is what switches the page.
    SetActivePage(initialPage);
    resize(720, 480);
}

int RibbonCustomizeDialog::GetActivePage() const
{
    return m_pages->currentIndex();
}

void RibbonCustomizeDialog::SetActivePage(int page)
{
    // Out-of-range pages go to the nearest one: 5 becomes 1 and -3 becomes 0. Setting the row and
    // not the page keeps the two in step.
    m_navigation->setCurrentRow(std::clamp(page, 0, 1));
}

QStringList RibbonCustomizeDialog::GetCategoryNames() const
{
    QStringList names;
    for (const CommandCategory& category : m_categories)
        names << category.name;
    return names;
}

// The first category with that name wins; an unknown name gives an empty list.
std::vector<int> RibbonCustomizeDialog::GetCategoryCommands(const QString& name) const
{
    for (const CommandCategory& category : m_categories)
        if (category.name == name)
            return category.ids;
    return {};
}

QString RibbonCustomizeDialog::CommandLabel(int id) const
{
    QString label;
    if (const RibbonElementInfo* info = m_ribbon.FindCommandInfo(id))
        label = info->label;
    // Covers both an unknown id and a command without a label: id 42 then reads "Command 42".
    if (label.isEmpty())
        label = QString("Command %1").arg(id);
    // Takes out the menu mnemonic marks, so "&Open" is listed as "Open".
    return label.remove('&');
}

void RibbonCustomizeDialog::FillCommandList(QListWidget* list, int categoryIndex) const
{
    list->clear();
    // A combo box reports -1 when it has no current item; the list then just stays empty.
    if (categoryIndex < 0 || categoryIndex >= static_cast<int>(m_categories.size()))
        return;
    for (int id : m_categories[static_cast<size_t>(categoryIndex)].ids) {
        auto* item = new QListWidgetItem(CommandLabel(id), list);
        item->setData(kIdRole, id);
        if (const RibbonElementInfo* info = m_ribbon.FindCommandInfo(id))
            item->setIcon(RibbonIcon(info->icon));
    }
}

QListWidget* RibbonCustomizeDialog::AddCommandChooser(QWidget* page, QHBoxLayout* layout)
{
    auto* left = new QVBoxLayout;
    auto* chooser = new QComboBox(page);
    // Names are added in the order of m_categories, so the chooser's index can be used as an index
    // into that vector.
    chooser->addItems(GetCategoryNames());
    auto* commands = new QListWidget(page);
    left->addWidget(new QLabel("Choose commands from:", page));
    left->addWidget(chooser);
    left->addWidget(commands, 1);
    layout->addLayout(left, 1);
    connect(chooser, &QComboBox::currentIndexChanged, this, [this, commands](int index) { FillCommandList(commands, index); });
    // The chooser picked its first entry before the signal was connected, so the first fill is
    // made by hand.
    FillCommandList(commands, 0);
    return commands;
}

QWidget* RibbonCustomizeDialog::BuildRibbonPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    AddCommandChooser(page, layout);

    // The ribbon as it stands: categories (checked while shown), panels, elements.
    m_ribbonTree = new QTreeWidget(page);
    m_ribbonTree->setHeaderLabel("Main Tabs");
    for (int c = 0; c < m_ribbon.GetCategoryCount(); ++c) {
        RibbonCategory* category = m_ribbon.GetCategory(c);
        // Context categories are left out, as their tabs follow their context and not a check
        // mark.
        if (category->GetContextID() != 0)
            continue;
        auto* categoryItem = new QTreeWidgetItem(m_ribbonTree, {category->GetName()});
        // The mark reads the category's own flag, not whether its page is on screen, so tabs in
        // the background are checked too.
        categoryItem->setCheckState(0, category->IsVisible() ? Qt::Checked : Qt::Unchecked);
        for (int p = 0; p < category->GetPanelCount(); ++p) {
            RibbonPanel* panel = category->GetPanel(p);
            auto* panelItem = new QTreeWidgetItem(categoryItem, {panel->GetName()});
            // Elements with id 0 have no command to name and get no row.
            for (int e = 0; e < panel->GetCount(); ++e)
                if (panel->GetElement(e)->GetID() != 0)
                    new QTreeWidgetItem(panelItem, {CommandLabel(panel->GetElement(e)->GetID())});
        }
    }
    layout->addWidget(m_ribbonTree, 1);
    return page;
}

QWidget* RibbonCustomizeDialog::BuildQuickAccessPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    QListWidget* commands = AddCommandChooser(page, layout);

    auto* middle = new QVBoxLayout;
    auto* add = new QPushButton("Add >>", page);
    auto* remove = new QPushButton("<< Remove", page);
    auto* reset = new QPushButton("Reset", page);
    middle->addStretch(1);
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addWidget(reset);
    middle->addStretch(1);
    layout->addLayout(middle);

    m_quickAccessList = new QListWidget(page);
    layout->addWidget(m_quickAccessList, 1);
    FillQuickAccessList();

    connect(add, &QPushButton::clicked, this, [this, commands] {
        // The id is read out as a plain int before the call. For the remove button this matters,
        // because refilling the list deletes the very item it came from.
        if (QListWidgetItem* item = commands->currentItem())
            AddToQuickAccess(item->data(kIdRole).toInt());
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = m_quickAccessList->currentItem())
            RemoveFromQuickAccess(item->data(kIdRole).toInt());
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        // Reset replaces only the working copy; the toolbar itself changes on accept.
        m_quickAccess = m_ribbon.GetDefaultQuickAccessCommands();
        FillQuickAccessList();
    });
    return page;
}

void RibbonCustomizeDialog::FillQuickAccessList()
{
    // The list is rebuilt from m_quickAccess after each edit, so its rows follow the vector's
    // order; the current selection is lost.
    m_quickAccessList->clear();
    for (int id : m_quickAccess) {
        auto* item = new QListWidgetItem(CommandLabel(id), m_quickAccessList);
        item->setData(kIdRole, id);
    }
}

bool RibbonCustomizeDialog::AddToQuickAccess(int id)
{
    // Takes positive ids only, each once: with 3 and 7 in the list, adding 7 returns false, while
    // 9 goes to the end.
    if (id <= 0 || std::find(m_quickAccess.begin(), m_quickAccess.end(), id) != m_quickAccess.end())
        return false;
    m_quickAccess.push_back(id);
    FillQuickAccessList();
    return true;
}

bool RibbonCustomizeDialog::RemoveFromQuickAccess(int id)
{
    auto it = std::find(m_quickAccess.begin(), m_quickAccess.end(), id);
    if (it == m_quickAccess.end())
        return false;
    m_quickAccess.erase(it);
    FillQuickAccessList();
    return true;
}

void RibbonCustomizeDialog::accept()
{
    m_ribbon.SetQuickAccessCommands(m_quickAccess);
    for (int i = 0; i < m_ribbonTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_ribbonTree->topLevelItem(i);
        // Looked up by the name shown in the tree and with the default context 0, so a context
        // category of the same name is not touched. A name no longer found is skipped.
        if (RibbonCategory* category = m_ribbon.FindCategory(item->text(0)))
            category->SetVisible(item->checkState(0) == Qt::Checked);
    }
    // SetVisible only stores a flag, so the layout pass must follow the loop for the tabs to
    // change.
    m_ribbon.RecalcLayout();
    QDialog::accept();
}

} // namespace kit
