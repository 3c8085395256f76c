#include "results/tlvCellGeometry.h"

void tlvCellGeometry::ComputeCentroid()
{
    m_centroidX = m_centroidY = m_centroidZ = 0.0f;
    if (m_points.empty())
        return;
    float sx = 0.0f, sy = 0.0f, sz = 0.0f;
    for (const tlvPoint3f& p : m_points) {
        sx += p.x;
        sy += p.y;
        sz += p.z;
    }
    const float n = float(m_points.size());
    m_centroidX = sx / n;
    m_centroidY = sy / n;
    m_centroidZ = sz / n;
}
