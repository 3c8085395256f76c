#pragma once

#include <cstdint>

namespace talven::canvas {

// Root of the canvas elements: an id and a virtual destructor.
class tlvCanvasBase {
public:
    explicit tlvCanvasBase(std::int64_t id = 0) : m_id(id) {}
    virtual ~tlvCanvasBase() = default;

    std::int64_t GetId() const { return m_id; }

    std::int64_t m_id = 0;
};

} // namespace talven::canvas
