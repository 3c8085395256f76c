/*
 * Turns the raw COORD values, six per pillar, into records that CellCorners can use without
 * repeated work.
 */
#include "results/tlvPillarTable.h"

tlvPillarTable::tlvPillarTable(int32_t nx, int32_t ny, const float* coord, const tlvTransform2D& transform)
    : m_nx(nx), m_ny(ny), m_transform(transform)
{
    const std::size_t count = (std::size_t(nx) + 1) * (std::size_t(ny) + 1);
    m_pillars.reserve(count);
    for (std::size_t p = 0; p < count; ++p) {
        const float* v = coord + 6 * p;
        Pillar pillar{v[0], v[1], v[2], v[3], v[4], v[5], 0.0f, 0.0f, false};
        // Compared exactly: the depth test keeps Corner from dividing by a zero zb - zt.
        pillar.onTop = (pillar.xt == pillar.xb && pillar.yt == pillar.yb) || pillar.zb == pillar.zt;
        transform.Transform(pillar.xt, pillar.yt, pillar.mapX, pillar.mapY);
        m_pillars.push_back(pillar);
    }
}
