#pragma once

#include <vector>

namespace talven::canvas {

// A selection in a viewport: the object index and the selected indices (a grid map's hit test
// puts the hit cell first).
class tlvPlotSelectionInfo {
public:
    virtual ~tlvPlotSelectionInfo() = default;

    int m_objectIndex = -1;
    std::vector<int> m_indices;
};

} // namespace talven::canvas
