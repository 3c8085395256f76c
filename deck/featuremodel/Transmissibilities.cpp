// Connections of the reduced cells and their two-point transmissibilities.

#include "deck/featuremodel/tlvEclDatafile.h"

#include <cmath>

namespace {

// The half-transmissibility of a cell towards a shared edge of length L whose triangle with the
// cell's site has area T: PERMX · L · DZ ÷ h with h = 2T ÷ L. An edge of no length, or no
// triangle, passes nothing.
double HalfTransmissibility(double length, double halfArea, double dz, double permx)
{
    if (length <= 0 || halfArea <= 0)
        return 0.0;
    const double t = length * length * dz * permx / (2.0 * halfArea);
    return std::isfinite(t) ? t : 0.0;
}

double Harmonic(double a, double b)
{
    if (a <= 0 || b <= 0)
        return 0.0;
    const double t = 1.0 / (1.0 / a + 1.0 / b);
    return std::isfinite(t) ? t : 0.0;
}

} // namespace

void tlvEclDatafile::ComputeTransmissibilities()
{
    tlvReduGeoGrid& grid = *m_reducedGrid;
    const std::size_t c = grid.m_cellsPerLayer;
    const std::size_t n = grid.GetCellCount();
    grid.m_trans = std::make_shared<tlvPairTable>(n);
    grid.m_volume = std::make_shared<tlvPairTable>(n);
    grid.m_intersects = std::make_shared<tlvPairTable>(n);
    grid.m_connections = std::make_shared<std::vector<tlvCellPair>>();
    grid.m_layerConnections = std::make_shared<std::vector<std::vector<tlvCellPair>>>(grid.m_layers);
    grid.m_trans->Reserve(3 * n);
    grid.m_volume->Reserve(3 * n);
    grid.m_intersects->Reserve(3 * n);

    const std::vector<double>& dz = *grid.m_doubleProps.Find("DZ");
    const std::vector<double>& permx = *grid.m_doubleProps.Find("PERMX");
    const auto& polygons = m_voronoi.GetPolygons();
    const auto& pairs = m_voronoi.GetPairs();
    const auto& lengths = *m_voronoi.GetEdgeLengths();
    const auto& halfAreas = *m_voronoi.GetHalfAreas();
    for (std::size_t l = 0; l < grid.m_layers; ++l) {
        const int o = int(l * c);
        for (const auto& pair : pairs) {
            const int a = pair.i, b = pair.j;
            const int i = o + a, j = o + b;
            grid.m_connections->emplace_back(i, j);
            (*grid.m_layerConnections)[l].emplace_back(i, j);
            const double lab = lengths(std::size_t(a), std::size_t(b));
            const double lba = lengths(std::size_t(b), std::size_t(a));
            const double tab = halfAreas(std::size_t(a), std::size_t(b));
            const double tba = halfAreas(std::size_t(b), std::size_t(a));
            const double trans = Harmonic(HalfTransmissibility(lab, tab, dz[std::size_t(i)], permx[std::size_t(i)]),
                                          HalfTransmissibility(lba, tba, dz[std::size_t(j)], permx[std::size_t(j)]));
            grid.m_trans->Set(i, j, trans);
            grid.m_trans->Set(j, i, trans);
            const double areaA = polygons[std::size_t(a)].area, areaB = polygons[std::size_t(b)].area;
            grid.m_volume->Set(i, j, areaA != 0 ? tab / areaA : 0.0);
            grid.m_volume->Set(j, i, areaB != 0 ? tba / areaB : 0.0);
            grid.m_intersects->Set(i, j, lab);
            grid.m_intersects->Set(j, i, lba);
        }
        if (l + 1 == grid.m_layers)
            continue;
        for (std::size_t v = 0; v < c; ++v) {
            const int k = o + int(v), u = k + int(c);
            grid.m_connections->emplace_back(k, u);
            const double area = polygons[v].area;
            const double ak = dz[std::size_t(k)] != 0 ? area / dz[std::size_t(k)] : 0.0;
            const double au = dz[std::size_t(u)] != 0 ? area / dz[std::size_t(u)] : 0.0;
            double g = 0.0;
            if (ak * permx[std::size_t(k)] != 0)
                g += 1.0 / (ak * permx[std::size_t(k)]);
            if (au * permx[std::size_t(u)] != 0)
                g += 1.0 / (au * permx[std::size_t(u)]);
            const double trans = g != 0 ? 0.05 * (1.0 / g) : 0.0;
            grid.m_trans->Set(k, u, trans);
            grid.m_trans->Set(u, k, trans);
        }
    }
}
