#pragma once

#include "kit/RibbonElement.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace kit {

// A ribbon combo box with its caption. Choosing an item runs the command; filling it from code
// does not.
class RibbonComboBox : public QWidget {
public:
    RibbonComboBox(const RibbonElementInfo& info, CommandRegistry& registry, QWidget* parent);

    int GetID() const { return m_id; }
    void RemoveAllItems();
    int AddItem(const QString& text);
    int GetCount() const;
    QString GetItem(int index) const;
    // -1 clears the selection.
    void SelectItem(int index);
    int GetCurSel() const;
    QString GetCaption() const;
    QComboBox* Combo() const { return m_combo; }

private:
    int m_id;
    QLabel* m_caption;
    QComboBox* m_combo;
};

} // namespace kit
