// Bulk volumes of the source cells.

#include "deck/featuremodel/tlvEclDatafile.h"

#include "geometry/cellVolumeAndHull.h"

#include <array>

// The corners are worked out again here in double precision from COORD and ZCORN: the model's
// corners are single-precision map positions, which at map coordinates keep a few centimetres,
// too coarse for the volume of a thin cell. MAPAXES only moves and turns the grid, so the volumes
// are taken in the deck's own axes, as the simulator takes them.
void tlvEclDatafile::ComputeBulkVolumes(const std::vector<double>& coord, const std::vector<double>& zcorn)
{
    std::vector<double>& bulk = FindOrAddProperty(m_doubleProps, "BULKV", GetCellCount());
    const std::vector<int>* actnum = m_intProps.Find("ACTNUM");
    m_activeBulkVolume = 0.0;
    const std::size_t nx = std::size_t(m_dims[0]), ny = std::size_t(m_dims[1]), nz = std::size_t(m_dims[2]);
    if (coord.size() != 6 * (nx + 1) * (ny + 1) || zcorn.size() != 8 * nx * ny * nz || bulk.size() != nx * ny * nz)
        return;
    const std::size_t surface = 4 * nx * ny;
    std::array<std::array<double, 3>, 8> corners;
    std::size_t c = 0;
    for (std::size_t k = 0; k < nz; ++k)
        for (std::size_t j = 0; j < ny; ++j)
            for (std::size_t i = 0; i < nx; ++i, ++c) {
                const double* top = zcorn.data() + 2 * surface * k + 4 * nx * j + 2 * i;
                for (std::size_t jb = 0; jb < 2; ++jb)
                    for (std::size_t ib = 0; ib < 2; ++ib) {
                        const double* pillar = coord.data() + 6 * ((j + jb) * (nx + 1) + i + ib);
                        const double* depth = top + 2 * nx * jb + ib;
                        for (std::size_t kb = 0; kb < 2; ++kb) {
                            const double z = depth[kb * surface];
                            // A pillar of no length in depth gives its top point.
                            const double span = pillar[5] - pillar[2];
                            const double t = span != 0 ? (z - pillar[2]) / span : 0.0;
                            corners[ib + 2 * jb + 4 * kb] = {pillar[0] + t * (pillar[3] - pillar[0]),
                                                             pillar[1] + t * (pillar[4] - pillar[1]), z};
                        }
                    }
                bulk[c] = talven::geometry::HexahedronVolume(corners);
                if (!actnum || (c < actnum->size() && (*actnum)[c] > 0))
                    m_activeBulkVolume += bulk[c];
            }
}
