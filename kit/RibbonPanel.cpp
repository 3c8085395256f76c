/*
 * Keeps a panel's elements in order and lays them out in a grid above the caption. Add and
 * RemoveElement change only the list and its widgets; RecalcLayout has to follow to assign the
 * cells anew. The widgets are children of m_content, but each is deleted by its element.
 */
#include "kit/RibbonPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kit {

namespace {
constexpr int kSmallPerColumn = 3;
}

RibbonPanel::RibbonPanel(const QString& name, CommandRegistry& registry, QWidget* parent)
    : QFrame(parent), m_name(name), m_registry(registry), m_content(new QWidget(this)),
      m_caption(new QLabel(name, this))
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 1);
    layout->setSpacing(1);
    layout->addWidget(m_content, 1);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet("color: #555;");
    layout->addWidget(m_caption);
    RecalcLayout();
}

RibbonPanel::~RibbonPanel()
{
    // The elements delete their widgets while m_content still exists; the QWidget base deletes
    // m_content afterwards.
    m_elements.clear();
}

RibbonElement* RibbonPanel::GetElement(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_elements[static_cast<size_t>(index)].get();
}

RibbonElement* RibbonPanel::FindByID(int id) const
{
    // Separators have id 0, so a search for 0 finds nothing.
    for (const auto& element : m_elements)
        if (element->GetID() == id && id != 0)
            return element.get();
    return nullptr;
}

RibbonElement* RibbonPanel::Add(const RibbonElementInfo& info)
{
    m_elements.push_back(std::make_unique<RibbonElement>(info, m_registry, m_content));
    return m_elements.back().get();
}

bool RibbonPanel::RemoveElement(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_elements.erase(m_elements.begin() + index);
    return true;
}

void RibbonPanel::RecalcLayout()
{
    // A grid layout cannot be emptied cell by cell reliably; a new one is cheap.
    delete m_grid;
    // A widget holds one layout at a time, so the old grid must be gone first. Deleting a layout
    // leaves its widgets alive.
    m_grid = new QGridLayout(m_content);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(2);
    m_grid->setVerticalSpacing(1);
    int column = 0;
    int row = 0;
    for (const auto& element : m_elements) {
        const RibbonElementInfo& info = element->Info();
        const bool wholeColumn = info.large || info.kind == RibbonElementKind::Separator;
        if (wholeColumn) {
            // A partly filled column is closed first. Small, small, large, small gives row 0 and
            // row 1 of column 0, all of column 1, then row 0 of column 2.
            if (row > 0) {
                ++column;
                row = 0;
            }
            m_grid->addWidget(element->Widget(), 0, column, kSmallPerColumn, 1);
            ++column;
            continue;
        }
        m_grid->addWidget(element->Widget(), row, column);
        if (++row == kSmallPerColumn) {
            row = 0;
            ++column;
        }
    }
    for (int r = 0; r < kSmallPerColumn; ++r)
        m_grid->setRowStretch(r, 1);
}

} // namespace kit
