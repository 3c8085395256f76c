#pragma once

#include "results/tlvCellConnections.h"
#include "results/tlvEclDataItem.h"
#include "results/tlvGeoPropertyBag.h"
#include "results/tlvGeologicalProperty.h"
#include "results/tlvGridGeometry.h"
#include "results/tlvModelExports.h"
#include "util/tlvIdPtrVector.h"
#include "util/tlvSimulationDateTime.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

// kEclRecordCorrupt (-125) also stands for a grid or INIT file whose header values do not fit the
// arrays they index.

// The grid of a case: dimensions, corner-point arrays as read, active cells, cell geometry,
// the static cell properties of the INIT file with their catalogue, and one child model per
// local grid. Per-cell arrays use the global index i + NX·(j + NY·k); INIT cell arrays hold one
// value per active cell in active-index order, "PORV" one per cell.
class tlvEclRecordLoop;

class tlvGeologicalModel {
public:
    tlvGeologicalModel();
    virtual ~tlvGeologicalModel() = default;

    // Grid readers: 0, the record reader's code, -103 ("ENDLGR" in the main grid), -114 (bad
    // dimensions), kEclRecordCorrupt, or kResultRecordMissing (an EGRID grid without its ACTNUM,
    // ENDGRID or ENDLGR). A failure's reason, naming the record and its byte offset, goes to
    // *reason when given.
    int ReadEgrid(std::istream& stream, std::string* reason = nullptr);
    int ReadGrid(std::istream& stream, std::string* reason = nullptr);
    // 0, -104 (an "LGR" naming no local grid, "LGRSGONE" in the main grid), kEclRecordCorrupt, or
    // kResultRecordMissing without INTEHEAD or PORV.
    int ReadInit(std::istream& stream, std::string* reason = nullptr);
    // After the active cells: every INIT cell array of the main grid holds one value per active
    // cell, PORV one per cell. 0, or kResultArrayLength with the first array that does not fit.
    int CheckInitArrayLengths(std::string* reason = nullptr) const;

    // 0; -114 for a dimension of 0 or less, -111 when COORD or ZCORN do not fit the dimensions.
    int BuildCellGeometry();
    // 0; kEclRecordCorrupt when ACTNUM is neither absent nor one value per cell.
    int ComputeActiveCells();
    // Appends x, y, z of every corner of every cell; -1 without grid geometry.
    int GetCellPointCoordinates(std::vector<double>& coordinates) const;

    // Neighbours of every active cell through overlapping I and J faces (any layer of the next
    // column) and the cells directly above and below. Always 0.
    int ComputeCellConnections();
    // The topmost active index of every column; -114 for a dimension of 0 or less.
    int ListActiveCells();
    // The INTE property "CLUSTER": per active cell the size of its connected group; -113 before
    // the cell connections have been computed.
    int ComputeClusterProperty();

    // Include-file exports of the INIT tables (0; -1 when the file cannot be written; -122 without
    // the phase; kExportNoInitTables; kEclRecordCorrupt when TABDIMS points outside TAB).
    int ExportSaturationTables(const std::string& path) const;
    int ExportOilPvt(const std::string& path) const;
    int ExportWaterPvt(const std::string& path) const;
    int ExportGasPvt(const std::string& path) const;
    int BuildOilPvtTables(tlvOilPvtTables& tables) const;
    int WritePvto(std::ostream& out, const tlvOilPvtTables& tables, int precision) const;
    // The live-oil tables with nodeCount saturated nodes appended; also kExportTableNotExtendable.
    int ExportCorrectedPvto(const std::string& path, int nodeCount, int decimals) const;
    // COORD and ZCORN as deck keywords; kExportNoCornerPoints without them.
    int ExportCornerPointGrid(const std::string& path) const;

    void GetRealPropertyNames(std::vector<std::string>& names) const;
    void GetIntPropertyNames(std::vector<std::string>& names) const;
    tlvGeologicalProperty* FindRealProperty(const std::string& name) const { return m_realProperties.Find(name); }
    tlvGeologicalProperty* FindIntProperty(const std::string& name) const { return m_intProperties.Find(name); }
    std::string GetName() const { return m_name; }

    // NX·NY·NZ without overflow; negative when a dimension is.
    int64_t CellCount64() const { return int64_t(m_nx) * int64_t(m_ny) * int64_t(m_nz); }

    std::shared_ptr<std::vector<tlvCellConnections>> m_cellConnections;
    std::shared_ptr<std::vector<int32_t>> m_clusterIds;
    std::vector<int32_t> m_visited;
    bool m_isLocalGrid = false;
    bool m_radial = false;
    int32_t m_nx = 0;
    int32_t m_ny = 0;
    int32_t m_nz = 0;
    int32_t m_cellCount = 0;
    std::string m_name;
    std::string m_parentName;
    int32_t m_porosityMode = 0; // 0 single porosity, 1 dual porosity, 2 dual permeability
    int32_t m_gridType = 0;     // 1 corner point, 2 unstructured, 5 hybrid
    int32_t m_mapUnits = 0;     // 1 metric, 2 field, 4 lab
    int32_t m_gridUnits = 0;
    utils::tlvIdPtrVector<std::string, tlvGeologicalModel> m_localGrids;
    std::shared_ptr<std::vector<int32_t>> m_actnum;
    std::shared_ptr<std::vector<float>> m_coord;
    std::shared_ptr<std::vector<float>> m_zcorn;
    std::shared_ptr<std::vector<float>> m_porv;
    std::shared_ptr<tlvGridGeometry> m_gridGeometry;
    int32_t m_phase = 0; // INTEHEAD 14: 1 oil … 7 oil, water and gas
    int32_t m_simulator = 0;
    tlvSimulationDateTime m_startDate;
    utils::tlvIdPtrVector<std::string, tlvGeologicalProperty> m_realProperties;
    utils::tlvIdPtrVector<std::string, tlvGeologicalProperty> m_intProperties;
    tlvGeoPropertyBag m_realCatalogue;
    tlvGeoPropertyBag m_intCatalogue;
    std::vector<int32_t> m_activeMap;  // per cell (two per cell in dual porosity): active index or -1
    std::vector<int32_t> m_activeList; // per active index: global cell (N + n for a fracture cell)
    std::vector<int32_t> m_topActiveCells;
    std::vector<int32_t> m_tabdims;
    std::vector<double> m_tab;
    std::vector<int32_t> m_logihead;

private:
    int ReadEgridRecords(tlvEclRecordLoop& records, tlvEclDataItem& item, int depth);
    int ReadGridRecords(tlvEclRecordLoop& records, tlvEclDataItem& item);
    int ReadInitRecords(tlvEclRecordLoop& records, tlvEclDataItem& item);
    void SetCellCount();
    void AddInitProperty(tlvEclDataItem& item, bool real);
    // 0, or kExportNoInitTables when the INIT file held no tables.
    int CheckInitTables() const;
    bool IsActive(int64_t cell) const { return cell >= 0 && std::size_t(cell) < m_activeMap.size() && m_activeMap[std::size_t(cell)] >= 0; }

    bool m_haveIntehead = false;
    bool m_havePorv = false;
    // A local grid's INIT section ended at the next "LGR" record, which is still in the item.
    bool m_pendingLgr = false;
};
