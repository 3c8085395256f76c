#pragma once

#include "kit/DockingPane.h"

#include <QColor>

namespace kit {
class PropertyList;
}

// The properties pane: a property list with a fixed set of sample properties. Nothing else in
// the program reads or changes them, and its notifications are ignored.
class CBCGPPropBar : public kit::DockingPane {
public:
    explicit CBCGPPropBar(QWidget* parent = nullptr);

    kit::PropertyList* GetPropList() const { return m_wndPropList; }

private:
    void InitPropList();

    kit::PropertyList* m_wndPropList;
    QColor m_BorderColor;
    QColor m_BackgroundGradientFrom;
    QColor m_BackgroundGradientTo;
    double m_BackgroundOpacity;
    QColor m_TextColor;
};
