/*
 * Keeps one ribbon tab's panels in a vector that owns them and in a horizontal layout that shows
 * them in the same order, packed left against a trailing stretch. Lookups and layout passes walk
 * the vector.
 */
#include "kit/RibbonCategory.h"

#include <QHBoxLayout>

namespace kit {

RibbonCategory::RibbonCategory(const QString& name, int contextId, const QString& contextCaption,
                               const QColor& contextColor, CommandRegistry& registry, QWidget* parent)
    : QWidget(parent), m_name(name), m_contextId(contextId), m_contextCaption(contextCaption),
      m_contextColor(contextColor), m_visible(contextId == 0), m_registry(registry), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
}

RibbonCategory::~RibbonCategory()
{
    // Deleted here, before the QWidget base destructor deletes the children still left, so no
    // panel is deleted twice.
    m_panels.clear();
}

RibbonPanel* RibbonCategory::GetPanel(int index) const
{
    if (index < 0 || index >= GetPanelCount())
        return nullptr;
    return m_panels[static_cast<size_t>(index)].get();
}

RibbonPanel* RibbonCategory::FindPanel(const QString& name) const
{
    for (const auto& panel : m_panels)
        if (panel->GetName() == name)
            return panel.get();
    return nullptr;
}

RibbonPanel* RibbonCategory::AddPanel(const QString& name)
{
    m_panels.push_back(std::make_unique<RibbonPanel>(name, m_registry, this));
    // The stretch must stay last: with two panels the count is 3, so the new one goes in at 2.
    m_layout->insertWidget(m_layout->count() - 1, m_panels.back().get());
    return m_panels.back().get();
}

bool RibbonCategory::RemovePanel(int index)
{
    if (index < 0 || index >= GetPanelCount())
        return false;
    // Erasing deletes the widget, which also takes it out of the layout; later panels move down
    // one index.
    m_panels.erase(m_panels.begin() + index);
    return true;
}

RibbonElement* RibbonCategory::FindByID(int id) const
{
    for (const auto& panel : m_panels)
        if (RibbonElement* element = panel->FindByID(id))
            return element;
    return nullptr;
}

void RibbonCategory::RecalcLayout()
{
    for (const auto& panel : m_panels)
        panel->RecalcLayout();
}

} // namespace kit
