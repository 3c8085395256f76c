#pragma once

#include "kit/RibbonPanel.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <vector>

class QHBoxLayout;

namespace kit {

// One tab of the ribbon. A context category belongs to a context id and shows only while that
// context is shown.
class RibbonCategory : public QWidget {
public:
    RibbonCategory(const QString& name, int contextId, const QString& contextCaption, const QColor& contextColor,
                   CommandRegistry& registry, QWidget* parent);
    ~RibbonCategory() override;

    QString GetName() const { return m_name; }
    int GetContextID() const { return m_contextId; }
    QString GetContextCaption() const { return m_contextCaption; }
    QColor GetContextColor() const { return m_contextColor; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    int GetPanelCount() const { return static_cast<int>(m_panels.size()); }
    RibbonPanel* GetPanel(int index) const;
    RibbonPanel* FindPanel(const QString& name) const;
    RibbonPanel* AddPanel(const QString& name);
    // Deletes the panel with its elements; false when there is none at that index.
    bool RemovePanel(int index);
    RibbonElement* FindByID(int id) const;
    void RecalcLayout();

private:
    QString m_name;
    int m_contextId;
    QString m_contextCaption;
    QColor m_contextColor;
    bool m_visible;
    CommandRegistry& m_registry;
    std::vector<std::unique_ptr<RibbonPanel>> m_panels;
    QHBoxLayout* m_layout;
};

} // namespace kit
