#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The neighbours of one cell (0-based global cell indices, in the order found). Copies share
// one list.
class tlvCellConnections {
public:
    tlvCellConnections() : m_neighbours(std::make_shared<std::vector<int32_t>>()) {}
    virtual ~tlvCellConnections() = default;

    std::shared_ptr<std::vector<int32_t>> m_neighbours;
};
