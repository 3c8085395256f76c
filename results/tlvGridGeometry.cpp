#include "results/tlvGridGeometry.h"

tlvGridGeometry::tlvGridGeometry()
    : m_cells(std::make_shared<std::vector<tlvCellGeometry>>()), m_transform(std::make_shared<tlvTransform2D>())
{
}

tlvCellGeometry* tlvGridGeometry::AddCell(int pointCount)
{
    m_cells->emplace_back(pointCount);
    return &m_cells->back();
}

void tlvGridGeometry::Resize(std::size_t cellCount, int pointCount)
{
    // A fresh vector, not a resize of the old one, so that the old cells' memory goes back.
    auto cells = std::make_shared<std::vector<tlvCellGeometry>>();
    cells->reserve(cellCount);
    for (std::size_t n = 0; n < cellCount; ++n)
        cells->emplace_back(pointCount);
    m_cells = std::move(cells);
}

void tlvGridGeometry::ComputeCornerPoints(int32_t nx, int32_t ny, int32_t i, int32_t j, int32_t k, const float* coord,
                                          const float* zcorn, const tlvTransform2D& transform, tlvPoint3f corners[8])
{
    const std::size_t layer = 8 * std::size_t(nx) * std::size_t(ny) * std::size_t(k);
    const std::size_t surface = 4 * std::size_t(nx) * std::size_t(ny);
    for (int jb = 0; jb < 2; ++jb) {
        for (int ib = 0; ib < 2; ++ib) {
            const float* pillar = coord + 6 * ((std::size_t(j) + jb) * (std::size_t(nx) + 1) + std::size_t(i) + ib);
            const float xt = pillar[0], yt = pillar[1], zt = pillar[2];
            const float xb = pillar[3], yb = pillar[4], zb = pillar[5];
            for (int kb = 0; kb < 2; ++kb) {
                // ZCORN runs fastest along i; a cell's two corners along j are 2·nx apart and its
                // bottom surface follows the top one of the same layer.
                const float z = zcorn[layer + surface * kb + 2 * std::size_t(nx) * (2 * std::size_t(j) + jb) +
                                      2 * std::size_t(i) + ib];
                float x = xt, y = yt;
                // A vertical pillar, and a slanted one of no length in depth, give the top point.
                if (!(xt == xb && yt == yb) && zb != zt) {
                    const float t = (z - zt) / (zb - zt);
                    x = t * xb + (1.0f - t) * xt;
                    y = t * yb + (1.0f - t) * yt;
                }
                tlvPoint3f& corner = corners[ib + 2 * jb + 4 * kb];
                transform.Transform(x, y, corner.x, corner.y);
                corner.z = -z;
            }
        }
    }
}
