/*
 * Builds the ribbon from an XML description and keeps its tabs, main menu, quick access toolbar
 * and recent files in step with it. LoadFromXml empties the old content, lets the Read methods
 * fill categories, menu and catalogue, and then rebuilds the visible parts. m_categories owns the
 * categories, while m_tabCategories lists the ones that have a tab, in tab order, so a tab index
 * is valid for that list alone. Commands are tied to the registry's shared actions, and the
 * catalogue keeps one description per command id for the toolbar and for lists of commands.
 */
#include "kit/RibbonBar.h"

#include "kit/CommandRegistry.h"

#include <QAction>
#include <QDataStream>
#include <QIODevice>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <algorithm>

namespace kit {

namespace {

constexpr int kPageHeight = 96;
// Stands at the head of the saved state, so that RestoreState can reject bytes that SaveState did
// not write.
constexpr quint32 kStateMagic = 0x52424e31; // "RBN1"

} // namespace

RibbonBar::RibbonBar(CommandRegistry& registry, QWidget* parent)
    : QWidget(parent), m_registry(registry), m_mainButton(new QToolButton(this)), m_mainMenu(new QMenu(this)),
      m_quickAccessBar(new QToolBar(this)), m_tabs(new QTabBar(this)), m_pages(new QStackedWidget(this))
{
    setObjectName("RibbonBar");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 0);
    top->setSpacing(4);
    m_mainButton->setPopupMode(QToolButton::InstantPopup);
    m_mainButton->setMenu(m_mainMenu);
    m_mainButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_mainButton->setStyleSheet("QToolButton { background: #2b579a; color: white; padding: 3px 12px; }"
                                "QToolButton::menu-indicator { image: none; }");
    top->addWidget(m_mainButton);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    top->addWidget(m_tabs);
    top->addStretch(1);
    m_quickAccessBar->setIconSize(QSize(16, 16));
    m_quickAccessBar->setObjectName("QuickAccessToolbar");
    top->addWidget(m_quickAccessBar);
    layout->addLayout(top);

    m_pages->setFixedHeight(kPageHeight);
    m_pages->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_pages);

    // Tab indexes count visible categories, so the page is looked up in m_tabCategories. The index
    // is -1 when the last tab goes, hence the range check.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(m_tabCategories.size()))
            m_pages->setCurrentWidget(m_tabCategories[static_cast<size_t>(index)]);
        emit activeCategoryChanged();
    });

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        QMenu menu(this);
        menu.addAction("Customize Quick Access Toolbar...", this, [this] { emit customizeRequested(0); });
        menu.addAction("Customize the Ribbon...", this, [this] { emit customizeRequested(1); });
        menu.exec(mapToGlobal(point));
    });
}

// The categories are also child widgets of m_pages. Destroying them here takes them out of it
// before the QWidget destructor deletes the remaining children, so they are not deleted twice.
RibbonBar::~RibbonBar()
{
    m_tabCategories.clear();
    m_categories.clear();
}

// m_tabCategories points into m_categories and therefore goes first. The tab bar itself is left
// alone, so a caller must run RebuildTabs afterwards. m_recentFiles is kept for the next load.
void RibbonBar::Clear()
{
    m_tabCategories.clear();
    m_categories.clear();
    m_catalogue.clear();
    m_catalogueOrder.clear();
    m_mainMenuIds.clear();
    m_quickAccess.clear();
    m_defaultQuickAccess.clear();
    // This deletes the actions the menu owns, the recent files and their heading among them, so
    // the pointers to them are dropped right after.
    m_mainMenu->clear();
    m_recentAnchor = nullptr;
    m_recentActions.clear();
}

// The first description of an id wins: a command described in a panel keeps that label when the
// quick access part names it again. Separators normally have id 0 and are passed over.
// m_catalogueOrder keeps the order of first appearance.
void RibbonBar::Remember(const RibbonElementInfo& info)
{
    if (info.id == 0 || m_catalogue.count(info.id))
        return;
    m_catalogue[info.id] = info;
    m_catalogueOrder.push_back(info.id);
}

// Reads one element and leaves the reader on its end tag, so that the caller's loop goes on with
// the next sibling. A tag that is not one of the three below keeps the default kind. Errors are
// raised on the reader, and callers must check hasError before they use the result.
RibbonElementInfo RibbonBar::ReadElementInfo(QXmlStreamReader& xml)
{
    const auto attributes = xml.attributes();
    RibbonElementInfo info;
    const auto tag = xml.name();
    if (tag == QLatin1String("checkbox"))
        info.kind = RibbonElementKind::CheckBox;
    else if (tag == QLatin1String("combo"))
        info.kind = RibbonElementKind::ComboBox;
    else if (tag == QLatin1String("separator"))
        info.kind = RibbonElementKind::Separator;
    info.id = attributes.value("id").toInt();
    info.name = attributes.value("name").toString();
    info.label = attributes.value("label").toString();
    info.icon = attributes.value("icon").toString();
    info.tooltip = attributes.value("tooltip").toString();
    info.large = attributes.value("size") == QLatin1String("large");
    info.width = attributes.value("width").toInt();
    // A missing or non-numeric id reads as 0 and is an error, because a command could not be found
    // without one. Separators need none.
    if (info.kind != RibbonElementKind::Separator && info.id <= 0)
        xml.raiseError(QString("element \"%1\" has no command id").arg(info.label));
    xml.skipCurrentElement();
    return info;
}

bool RibbonBar::ReadPanel(QXmlStreamReader& xml, RibbonCategory& category)
{
    RibbonPanel* panel = category.AddPanel(xml.attributes().value("name").toString());
    while (xml.readNextStartElement()) {
        const RibbonElementInfo info = ReadElementInfo(xml);
        if (xml.hasError())
            return false;
        Remember(info);
        panel->Add(info);
    }
    return !xml.hasError();
}

bool RibbonBar::ReadCategory(QXmlStreamReader& xml, int contextId, const QString& contextCaption, const QColor& color)
{
    const QString name = xml.attributes().value("name").toString();
    // The category is stored before its content is read. If reading fails halfway, LoadFromXml
    // removes it with the rest through Clear.
    m_categories.push_back(std::make_unique<RibbonCategory>(name, contextId, contextCaption, color, m_registry, m_pages));
    RibbonCategory& category = *m_categories.back();
    category.setObjectName(name);
    m_pages->addWidget(&category);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("panel")) {
            if (!ReadPanel(xml, category))
                return false;
        } else {
            // Unknown tags are skipped with everything inside them, so they do not stop the load.
            xml.skipCurrentElement();
        }
    }
    return !xml.hasError();
}

bool RibbonBar::ReadContext(QXmlStreamReader& xml)
{
    const auto attributes = xml.attributes();
    const int contextId = attributes.value("id").toInt();
    const QString caption = attributes.value("caption").toString();
    const QColor color(attributes.value("color").toString());
    // 0 marks a category that belongs to no context, so a context must have an id above it.
    if (contextId <= 0) {
        xml.raiseError("context without an id");
        return false;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("category")) {
            if (!ReadCategory(xml, contextId, caption, color))
                return false;
        } else {
            xml.skipCurrentElement();
        }
    }
    return !xml.hasError();
}

bool RibbonBar::ReadMain(QXmlStreamReader& xml)
{
    m_mainButton->setText(xml.attributes().value("label").toString());
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("recent")) {
            // The heading is remembered because RebuildRecentFiles puts the file entries behind
            // it.
            m_recentAnchor = m_mainMenu->addSection(xml.attributes().value("label").toString());
            xml.skipCurrentElement();
            continue;
        }
        const RibbonElementInfo info = ReadElementInfo(xml);
        if (xml.hasError())
            return false;
        if (info.kind == RibbonElementKind::Separator) {
            m_mainMenu->addSeparator();
            continue;
        }
        Remember(info);
        m_mainMenuIds.push_back(info.id);
        QAction* action = m_registry.Action(info.id);
        // The action is shared with other widgets, so a text that was set before is kept, and the
        // icon with it.
        if (action->text().isEmpty()) {
            action->setText(info.label);
            action->setIcon(RibbonIcon(info.icon));
        }
        m_mainMenu->addAction(action);
    }
    return !xml.hasError();
}

bool RibbonBar::ReadQuickAccess(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement()) {
        // A command that has no place elsewhere is described here.
        const RibbonElementInfo info = ReadElementInfo(xml);
        if (xml.hasError())
            return false;
        Remember(info);
        // Collected apart from m_quickAccess, which takes over this list only after the whole text
        // has been read without an error.
        m_defaultQuickAccess.push_back(info.id);
    }
    return !xml.hasError();
}

// Replaces the whole content. The Read methods return false only after an error was raised on the
// reader, so hasError alone decides between success and failure below. The error text names the
// line the reader had reached.
bool RibbonBar::LoadFromXml(const QByteArray& text, QString* error)
{
    Clear();
    QXmlStreamReader xml(text);
    bool ok = xml.readNextStartElement() && xml.name() == QLatin1String("ribbon");
    // A well-formed text with another root element is turned into a reader error too, and so takes
    // the same way out as broken XML.
    if (!ok && !xml.hasError())
        xml.raiseError("the file is not a ribbon");
    while (ok && xml.readNextStartElement()) {
        const auto tag = xml.name();
        if (tag == QLatin1String("main"))
            ok = ReadMain(xml);
        else if (tag == QLatin1String("quickaccess"))
            ok = ReadQuickAccess(xml);
        else if (tag == QLatin1String("category"))
            ok = ReadCategory(xml, 0, QString(), QColor());
        else if (tag == QLatin1String("context"))
            ok = ReadContext(xml);
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError()) {
        if (error)
            *error = QString("ribbon file, line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        Clear();
        // The old tabs belong to categories that Clear has destroyed, so the tab bar must be
        // emptied as well.
        RebuildTabs();
        return false;
    }
    // Context categories come last, whatever order the file has them in.
    std::stable_partition(m_categories.begin(), m_categories.end(),
                          [](const auto& category) { return category->GetContextID() == 0; });
    m_quickAccess = m_defaultQuickAccess;
    RebuildQuickAccess();
    // The file list outlives Clear, so files set before this load appear under the new heading.
    RebuildRecentFiles();
    // Comes after the sorting, since the tabs are built in the order of m_categories.
    RecalcLayout();
    return true;
}

RibbonCategory* RibbonBar::GetCategory(int index) const
{
    if (index < 0 || index >= GetCategoryCount())
        return nullptr;
    return m_categories[static_cast<size_t>(index)].get();
}

// The name alone is not enough, as two contexts may have a tab of the same name; contextId 0 looks
// among the ordinary categories.
RibbonCategory* RibbonBar::FindCategory(const QString& name, int contextId) const
{
    for (const auto& category : m_categories)
        if (category->GetName() == name && category->GetContextID() == contextId)
            return category.get();
    return nullptr;
}

// Id 0 gives an empty list, so ShowContextCategories(0, false) cannot hide the ordinary
// categories.
std::vector<RibbonCategory*> RibbonBar::GetContextCategories(int contextId) const
{
    std::vector<RibbonCategory*> found;
    for (const auto& category : m_categories)
        if (contextId != 0 && category->GetContextID() == contextId)
            found.push_back(category.get());
    return found;
}

// Asks the categories in order, without leaving out hidden ones, and gives the first element
// found.
RibbonElement* RibbonBar::FindByID(int id) const
{
    for (const auto& category : m_categories)
        if (RibbonElement* element = category->FindByID(id))
            return element;
    return nullptr;
}

RibbonComboBox* RibbonBar::FindComboBox(int id) const
{
    RibbonElement* element = FindByID(id);
    return element ? element->ComboBox() : nullptr;
}

void RibbonBar::ShowContextCategories(int contextId, bool show)
{
    bool changed = false;
    for (RibbonCategory* category : GetContextCategories(contextId)) {
        // The old visibility must be compared before SetVisible changes it. The tabs are rebuilt
        // only if some category really changed.
        changed = changed || category->IsVisible() != show;
        category->SetVisible(show);
    }
    if (changed)
        RebuildTabs();
}

// Takes the first visible category of the context, so ShowContextCategories has to come first;
// false when none is shown.
bool RibbonBar::ActivateContextCategory(int contextId)
{
    for (RibbonCategory* category : GetContextCategories(contextId))
        if (category->IsVisible()) {
            SetActiveCategory(category);
            return true;
        }
    return false;
}

bool RibbonBar::IsContextShown(int contextId) const
{
    for (RibbonCategory* category : GetContextCategories(contextId))
        if (category->IsVisible())
            return true;
    return false;
}

// A category without a tab, such as one of a hidden context, is ignored and the active tab stays.
void RibbonBar::SetActiveCategory(RibbonCategory* category)
{
    auto it = std::find(m_tabCategories.begin(), m_tabCategories.end(), category);
    if (it != m_tabCategories.end())
        m_tabs->setCurrentIndex(static_cast<int>(it - m_tabCategories.begin()));
}

RibbonCategory* RibbonBar::GetActiveCategory() const
{
    const int index = m_tabs->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_tabCategories.size()))
        return nullptr;
    return m_tabCategories[static_cast<size_t>(index)];
}

QStringList RibbonBar::GetVisibleTabNames() const
{
    QStringList names;
    for (RibbonCategory* category : m_tabCategories)
        names << category->GetName();
    return names;
}

void RibbonBar::RebuildTabs()
{
    // Must be read before the lists are emptied, because it is found through the current tab
    // index.
    RibbonCategory* active = GetActiveCategory();
    // Removing and adding tabs would otherwise run the currentChanged handler while
    // m_tabCategories does not match the tab bar. For the same reason activeCategoryChanged is not
    // emitted by a rebuild.
    const QSignalBlocker blocker(m_tabs);
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    m_tabCategories.clear();
    for (const auto& category : m_categories) {
        if (!category->IsVisible())
            continue;
        const int index = m_tabs->addTab(category->GetName());
        if (category->GetContextID() != 0) {
            // A context tab carries its context's colour and caption, so two "设置" tabs of
            // different contexts can be told apart.
            QPixmap mark(10, 10);
            mark.fill(category->GetContextColor());
            m_tabs->setTabIcon(index, QIcon(mark));
            m_tabs->setTabTextColor(index, category->GetContextColor().darker(130));
            m_tabs->setTabToolTip(index, category->GetContextCaption());
        }
        m_tabCategories.push_back(category.get());
    }
    // Keep the tab that was active when it is still there; else the first one.
    auto it = std::find(m_tabCategories.begin(), m_tabCategories.end(), active);
    // With Home, View and a context tab active, hiding that context leaves Home and View; the old
    // tab is not found, so index 0, Home, becomes current.
    const int current = it != m_tabCategories.end() ? static_cast<int>(it - m_tabCategories.begin()) : 0;
    if (!m_tabCategories.empty()) {
        m_tabs->setCurrentIndex(current);
        // The handler that normally switches the page is blocked, so the page is set by hand.
        m_pages->setCurrentWidget(m_tabCategories[static_cast<size_t>(current)]);
    }
}

void RibbonBar::RecalcLayout()
{
    for (const auto& category : m_categories)
        category->RecalcLayout();
    RebuildTabs();
}

// With hiddenOnly it gives commands that have neither a ribbon element nor a main menu entry. If a
// panel holds 1, the main menu 2, and the quick access part describes 1 and 3, the result is just
// 3.
std::vector<int> RibbonBar::GetItemIDsList(bool hiddenOnly) const
{
    if (!hiddenOnly)
        return m_catalogueOrder;
    std::vector<int> hidden;
    for (int id : m_catalogueOrder)
        if (!FindByID(id) && !IsInMainMenu(id))
            hidden.push_back(id);
    return hidden;
}

// The pointer leads into the catalogue, which the next load empties, so it must not be kept. Null
// for an unknown id.
const RibbonElementInfo* RibbonBar::FindCommandInfo(int id) const
{
    auto it = m_catalogue.find(id);
    return it == m_catalogue.end() ? nullptr : &it->second;
}

bool RibbonBar::IsInMainMenu(int id) const
{
    return std::find(m_mainMenuIds.begin(), m_mainMenuIds.end(), id) != m_mainMenuIds.end();
}

// Keeps the given order but drops repeated ids and those not above 0: 5, 5, 0, 7 becomes 5, 7. The
// toolbar is rebuilt at once.
void RibbonBar::SetQuickAccessCommands(const std::vector<int>& ids)
{
    m_quickAccess.clear();
    for (int id : ids)
        if (id > 0 && std::find(m_quickAccess.begin(), m_quickAccess.end(), id) == m_quickAccess.end())
            m_quickAccess.push_back(id);
    RebuildQuickAccess();
}

void RibbonBar::RebuildQuickAccess()
{
    m_quickAccessBar->clear();
    for (int id : m_quickAccess) {
        QAction* action = m_registry.Action(id);
        // An id that is not in the catalogue still gets its shared action, with whatever text that
        // action has. A text that is already set is not overwritten.
        if (const RibbonElementInfo* info = FindCommandInfo(id); info && action->text().isEmpty()) {
            action->setText(info->label);
            action->setIcon(RibbonIcon(info->icon));
        }
        m_quickAccessBar->addAction(action);
    }
    // Clearing the bar removed this button too, so it is made anew and added last to stay at the
    // end.
    auto* customize = new QToolButton(m_quickAccessBar);
    customize->setText(QString::fromUtf8("\u25be"));
    customize->setToolTip("Customize Quick Access Toolbar");
    customize->setAutoRaise(true);
    connect(customize, &QToolButton::clicked, this, [this] { emit customizeRequested(0); });
    m_quickAccessBar->addWidget(customize);
}

// Writes the marker, the number of commands and the ids, 4 bytes each, so three commands take 8 +
// 12 = 20 bytes. Tabs and recent files are not part of it.
QByteArray RibbonBar::SaveState() const
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out << kStateMagic << static_cast<quint32>(m_quickAccess.size());
    for (int id : m_quickAccess)
        out << static_cast<qint32>(id);
    return state;
}

bool RibbonBar::RestoreState(const QByteArray& state)
{
    QDataStream in(state);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> count;
    // A count beyond what the bytes can hold is a damaged state, not a long toolbar.
    if (in.status() != QDataStream::Ok || magic != kStateMagic || count > static_cast<quint32>(state.size() / 4))
        return false;
    // The ids are collected in a local list, so a state that breaks off early returns false and
    // leaves the toolbar unchanged.
    std::vector<int> ids;
    for (quint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        in >> id;
        if (in.status() != QDataStream::Ok)
            return false;
        ids.push_back(id);
    }
    // Repeated or non-positive ids in the bytes are dropped there, so true does not mean that all
    // of them were taken.
    SetQuickAccessCommands(ids);
    return true;
}

// May be called before a ribbon is loaded; the list is stored and shown once a load brings a
// recent section.
void RibbonBar::SetRecentFiles(const QStringList& files)
{
    m_recentFiles = files;
    RebuildRecentFiles();
}

void RibbonBar::RebuildRecentFiles()
{
    // Old entries leave the menu first, so that the action found behind the heading is not one of
    // them. They are deleted later because this may run while one of them is still handling its
    // own click.
    for (QAction* action : m_recentActions) {
        m_mainMenu->removeAction(action);
        action->deleteLater();
    }
    m_recentActions.clear();
    if (!m_recentAnchor)
        return;
    // Recent files follow their section heading, before whatever comes after it.
    const QList<QAction*> actions = m_mainMenu->actions();
    const qsizetype anchor = actions.indexOf(m_recentAnchor);
    // Null when the heading is the last entry, and insertAction then appends.
    QAction* before = anchor + 1 < actions.size() ? actions[anchor + 1] : nullptr;
    for (qsizetype i = 0; i < m_recentFiles.size(); ++i) {
        // The number is the keyboard mnemonic: the first entry reads "&1" and the path. The path
        // is filled in last, so a "%" sequence inside it is not replaced.
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(m_recentFiles[i]), m_mainMenu);
        const int index = static_cast<int>(i);
        connect(action, &QAction::triggered, this, [this, index] { emit recentFileChosen(index); });
        // Inserting before the same action each time keeps the files in list order.
        m_mainMenu->insertAction(before, action);
        m_recentActions.push_back(action);
    }
}

} // namespace kit
