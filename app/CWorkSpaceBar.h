#pragma once

#include "kit/DockingPane.h"

namespace kit {
class ExtendedTree;
}

// The results tree pane ("模拟结果"): one node per loaded case with its branches. The tree is
// filled by the loading and tree-building code.
class CWorkSpaceBar : public kit::DockingPane {
public:
    explicit CWorkSpaceBar(QWidget* parent = nullptr);

    kit::ExtendedTree* GetTree() const { return m_wndTree; }

private:
    kit::ExtendedTree* m_wndTree;
};
