#pragma once

#include "deck/featuremodel/PropertyLists.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <unordered_map>
#include <utility>
#include <vector>

// A sparse table of one value per ordered pair of reduced cells; an absent pair reads 0.
class tlvPairTable {
public:
    explicit tlvPairTable(std::size_t cellCount = 0) : m_cellCount(cellCount) {}
    std::size_t GetCellCount() const { return m_cellCount; }
    double Get(int a, int b) const
    {
        const auto found = m_values.find(Key(a, b));
        return found == m_values.end() ? 0.0 : found->second;
    }
    bool Has(int a, int b) const { return m_values.count(Key(a, b)) != 0; }
    void Set(int a, int b, double value) { m_values[Key(a, b)] = value; }
    void Reserve(std::size_t entries) { m_values.reserve(entries); }
    std::size_t GetEntryCount() const { return m_values.size(); }

private:
    static std::uint64_t Key(int a, int b)
    {
        return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
    }
    std::size_t m_cellCount;
    std::unordered_map<std::uint64_t, double> m_values;
};

using tlvCellPair = std::pair<int, int>;

// The reduced model: one cell per Voronoi cell and reduced layer (cell r = layer · C + v), its
// per-cell properties, the source cells of each, and the connections with their three tables.
class tlvReduGeoGrid {
public:
    tlvReduGeoGrid(std::size_t cellsPerLayer, std::size_t layers);
    virtual ~tlvReduGeoGrid() = default;

    std::size_t GetCellCount() const { return m_cellsPerLayer * m_layers; }
    // The table of a connection value: "TRANS", "VOLUME" or "INTERSECTS"; null for another name.
    const tlvPairTable* FindTable(const std::string& name) const;

    // The "mapredu.txt" report: counts, source cells per reduced cell, properties, connections.
    std::ostream& Print(std::ostream& out) const;

    tlvDoubleProperties m_doubleProps;
    tlvIntProperties m_intProps;
    std::vector<std::vector<int>> m_cellLists;
    std::shared_ptr<tlvPairTable> m_trans;
    std::shared_ptr<tlvPairTable> m_volume;
    std::shared_ptr<tlvPairTable> m_intersects;
    std::shared_ptr<std::vector<tlvCellPair>> m_connections;
    std::shared_ptr<std::vector<std::vector<tlvCellPair>>> m_layerConnections;
    unsigned char m_built = 0;
    double m_mappedBulkVolume = 0.0;
    std::uint64_t m_layers;
    std::uint64_t m_cellsPerLayer;
};
