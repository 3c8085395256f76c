#pragma once

#include "results/tlvCellGeometry.h"
#include "results/tlvTransform2D.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The pillars of a corner-point grid (COORD), each with what a corner on it needs, so that the
// corners of millions of cells are found without reading COORD again for each of them. A corner
// takes its pillar's top point when the pillar is vertical or of no length in depth; that point's
// map position is worked out once. Any other pillar is interpolated at the corner's depth.
class tlvPillarTable {
public:
    // The caller has checked that COORD holds 6·(nx+1)·(ny+1) values.
    tlvPillarTable(int32_t nx, int32_t ny, const float* coord, const tlvTransform2D& transform);

    // The eight corners of cell (i, j, k) (0-based), in single precision: corner ib + 2·jb + 4·kb,
    // map x and y through the transform, elevation = −depth. The caller has checked that ZCORN
    // holds 8·nx·ny·nz values.
    void CellCorners(int32_t i, int32_t j, int32_t k, const float* zcorn, tlvPoint3f corners[8]) const
    {
        const std::size_t nx = std::size_t(m_nx);
        const std::size_t surface = 4 * nx * std::size_t(m_ny);
        // ZCORN runs fastest along i; a cell's two corners along j are 2·nx apart and its bottom
        // surface follows the top one of the same layer.
        const float* top = zcorn + 2 * surface * std::size_t(k) + 4 * nx * std::size_t(j) + 2 * std::size_t(i);
        const Pillar* row = m_pillars.data() + std::size_t(j) * (nx + 1) + std::size_t(i);
        for (int jb = 0; jb < 2; ++jb)
            for (int ib = 0; ib < 2; ++ib) {
                const Pillar& pillar = row[std::size_t(jb) * (nx + 1) + std::size_t(ib)];
                const float* depth = top + 2 * nx * std::size_t(jb) + std::size_t(ib);
                corners[ib + 2 * jb] = Corner(pillar, depth[0]);
                corners[ib + 2 * jb + 4] = Corner(pillar, depth[surface]);
            }
    }

private:
    struct Pillar {
        float xt, yt, zt, xb, yb, zb;
        float mapX, mapY; // of the top point
        bool onTop;
    };

    tlvPoint3f Corner(const Pillar& pillar, float z) const
    {
        tlvPoint3f corner;
        if (pillar.onTop) {
            corner.x = pillar.mapX;
            corner.y = pillar.mapY;
        } else {
            const float t = (z - pillar.zt) / (pillar.zb - pillar.zt);
            const float x = t * pillar.xb + (1.0f - t) * pillar.xt;
            const float y = t * pillar.yb + (1.0f - t) * pillar.yt;
            m_transform.Transform(x, y, corner.x, corner.y);
        }
        corner.z = -z;
        return corner;
    }

    int32_t m_nx;
    int32_t m_ny;
    tlvTransform2D m_transform;
    std::vector<Pillar> m_pillars;
};
