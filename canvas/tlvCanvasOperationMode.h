#pragma once

namespace talven::canvas {

// State of one mouse gesture: whether it runs, in which viewport, and its points.
class tlvCanvasOperationMode {
public:
    virtual ~tlvCanvasOperationMode() = default;

    void Reset()
    {
        m_active = 0;
        m_viewportIndex = -1;
    }

    int m_active = 0;
    int m_viewportIndex = -1;
    int m_startX = 0;
    int m_startY = 0;
    int m_currentX = 0;
    int m_currentY = 0;
};

} // namespace talven::canvas
