#pragma once

#include "kit/RibbonElement.h"

#include <QFrame>

#include <memory>
#include <vector>

class QGridLayout;
class QLabel;

namespace kit {

// A captioned group of elements in a category. Large elements take a column each; small ones
// stack three to a column, as on a ribbon.
class RibbonPanel : public QFrame {
public:
    RibbonPanel(const QString& name, CommandRegistry& registry, QWidget* parent);
    ~RibbonPanel() override;

    QString GetName() const { return m_name; }
    int GetCount() const { return static_cast<int>(m_elements.size()); }
    RibbonElement* GetElement(int index) const;
    RibbonElement* FindByID(int id) const;
    RibbonElement* Add(const RibbonElementInfo& info);
    // Deletes the element at that index; false when there is none.
    bool RemoveElement(int index);
    // Places the elements again after a change.
    void RecalcLayout();

private:
    QString m_name;
    CommandRegistry& m_registry;
    std::vector<std::unique_ptr<RibbonElement>> m_elements;
    QWidget* m_content;
    QGridLayout* m_grid = nullptr;
    QLabel* m_caption;
};

} // namespace kit
