#pragma once

#include "kit/DockingPane.h"

namespace kit {
class ExtendedTree;
}

// The feature-model tree pane ("数模模型"): the feature models opened from decks. The tree is
// filled by the feature-model commands.
class CWorkSpaceBar2 : public kit::DockingPane {
public:
    explicit CWorkSpaceBar2(QWidget* parent = nullptr);

    kit::ExtendedTree* GetTree() const { return m_wndTree; }

private:
    kit::ExtendedTree* m_wndTree;
};
