// What the feature-model pages read of one reduced layer.

#include "deck/featuremodel/tlvEclDatafile.h"

int tlvEclDatafile::GetLayerCellValues(int layer, const std::string& name,
                                       std::vector<talven::geometry::st_voronoi_cell>& cells, bool floating) const
{
    // The polygons are copied before any check, so after -1 the caller still has the cells, with
    // the values they carry in the Voronoi model.
    cells = m_voronoi.GetCells();
    const tlvReduGeoGrid& grid = *m_reducedGrid;
    const std::size_t c = grid.m_cellsPerLayer;
    // Values are matched to polygons by position, which needs as many polygons as a reduced layer
    // has cells.
    if (cells.size() != c || layer < 0 || std::size_t(layer) >= grid.m_layers)
        return -1;
    // With 50 cells per layer, layer 2 starts at entry 100 and needs an array of at least 150.
    const std::size_t offset = std::size_t(layer) * c;
    if (floating) {
        const std::vector<double>* values = grid.m_doubleProps.Find(name);
        if (!values || values->size() < offset + c)
            return -1;
        for (std::size_t v = 0; v < c; ++v)
            cells[v].value = (*values)[offset + v];
    } else {
        const std::vector<int>* values = grid.m_intProps.Find(name);
        if (!values || values->size() < offset + c)
            return -1;
        for (std::size_t v = 0; v < c; ++v)
            cells[v].value = (*values)[offset + v];
    }
    return 0;
}

int tlvEclDatafile::GetLayerConnections(int layer, const std::string& table, std::vector<double>& xs,
                                        std::vector<double>& ys, std::vector<tlvConnectionRecord>& links) const
{
    xs.clear();
    ys.clear();
    links.clear();
    // The centres are filled before the table is looked up, so they are there even when the result
    // is -1.
    for (const auto& polygon : m_voronoi.GetPolygons()) {
        xs.push_back(polygon.x);
        ys.push_back(polygon.y);
    }
    const tlvReduGeoGrid& grid = *m_reducedGrid;
    const tlvPairTable* values = grid.FindTable(table);
    if (!values)
        return -1;
    // A layer without a connection list is no error: the result is 0 with centres and no links.
    if (!grid.m_layerConnections || layer < 0 || std::size_t(layer) >= grid.m_layerConnections->size())
        return 0;
    // Pairs hold grid-wide indices from 0. With 50 cells per layer, layer 1 ends at 99, and a pair
    // reaching beyond it is left out.
    const long long last = (long long)(layer + 1) * (long long)grid.m_cellsPerLayer - 1;
    for (const tlvCellPair& pair : (*grid.m_layerConnections)[std::size_t(layer)]) {
        if (pair.first > last || pair.second > last)
            continue;
        const double value = 2.0 * values->Get(pair.first, pair.second);
        links.push_back({pair.first, pair.second, value, value});
    }
    return 0;
}
