#pragma once

#include "deck/featuremodel/PropertyLists.h"
#include "deck/featuremodel/tlvFeatureLog.h"
#include "deck/featuremodel/tlvReduGeoGrid.h"
#include "geometry/tlvVoronoi.h"
#include "util/tlvIdVector.h"

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class tlvEclKeyword;
class tlvEclKeywordFile;

// A completion or well-head column of the schedule: the well and the 1-based cell (or column) number.
struct tlvCompletionEntry {
    std::string m_well;
    int m_cell = 0;
};

// The head of a well from WELSPECS.
struct tlvWellHead {
    int m_j = 0;
    int m_i = 0;
};

// One connection as the pages draw it: two cells and the table's value twice (width and colour).
struct tlvConnectionRecord {
    int m_first = 0;
    int m_second = 0;
    double m_weight = 0.0;
    double m_value = 0.0;
};

// One well's completions in one reduced cell, merged for the schedule export.
struct tlvCompletionMerge {
    int m_cell = 0; // the reduced cell, 1-based ("MCELLNUM")
    int m_satTable = 1;
    int m_shutCount = 0;
    int m_openCount = 0;
    int m_count = 0;
    double m_cfSum = 0.0;
    int m_cfCount = 0;
    double m_diameterSum = 0.0;
    double m_diameterCount = 0.0;
};

// Codes of the feature model's steps.
enum tlvFeatureModelCode {
    kFmEmptyDeck = -201,
    kFmNoDimens = -202,
    kFmNoCorners = -203,
    kFmNoActnum = -204,      // the reduced build needs the extracted ACTNUM
    kFmNoMapping = -205,     // the reduced build needs the cell mapping
    kFmNoPermx = -206,       // the deck defines no PERMX
    kFmNoVoronoiCells = -207,
    kFmNoLayerMap = -208,    // no layer mapping, or one that does not fit the grid
    kFmNoSchedule = -108,    // the schedule export needs the deck's SCHEDULE
    kFmNotBuilt = -209,      // the export needs a computed reduced model
};

// The feature model of one simulation deck: the deck, the source grid taken from it, the wells,
// the feature points with their Voronoi cells, and the reduced model built on those cells.
class tlvEclDatafile {
public:
    using Point3 = std::array<double, 3>;

    tlvEclDatafile();
    virtual ~tlvEclDatafile();
    tlvEclDatafile(const tlvEclDatafile&) = delete;
    tlvEclDatafile& operator=(const tlvEclDatafile&) = delete;

    // Grid geometry, ACTNUM, PORO, NTG, bulk volumes and wells from the deck: 0 or a negative
    // code. A failed load leaves the model as it was.
    int LoadModel();
    int ReadWells();
    int CollectWellCells();
    void ComputeCellCentres();
    // "BULKV" of every cell and m_activeBulkVolume, from COORD and ZCORN in double precision.
    void ComputeBulkVolumes(const std::vector<double>& coord, const std::vector<double>& zcorn);
    void DeactivateZeroPoreCells();

    // The Voronoi cells of the feature points, over a box that holds every active cell as well
    // as the points: the build's code (0 or -1).
    int BuildVoronoi();
    // "_MAPREDU": the Voronoi cell of every source cell's centre (on a shared edge the lower
    // cell), -1 beyond the diagram's box; 0 or -203. The log names each active cell left out.
    int BuildCellMapping();
    // The active cells (0-based) that the last mapping left without a Voronoi cell.
    std::vector<std::size_t> UnmappedActiveCells() const;

    // The reduced grid from the mapping and the layer mapping: 0 or a negative code (nothing
    // replaced then).
    int BuildReducedModel();
    void PrepareCellLists();
    void AverageProperty(const std::string& name, const std::vector<double>& source);
    void BuildReducedGeometry();
    // "PORV" of the reduced grid: per reduced cell the pore volume (bulk × PORO × NTG) of its
    // active source cells, which the export hands to the simulator as it is; and its "ACTNUM":
    // 1 where a cell holds pore volume (holds an active source cell when the deck has no PORO).
    void SumPoreVolumes();
    void ReduceRegionProperty(const std::string& name, const std::vector<int>& source);
    void CheckEqlnumPvtnum();
    void ComputeTransmissibilities();

    // The deck of the reduced model: base.data, base.kqi, base.sch, base.kqg and base.kqc, with
    // base the path without its file name's extension. -1 for a deck without keywords,
    // kFmNotBuilt (nothing written) before the reduced model, else the first writer's failure
    // or 0. m_exportNotes then says what was left out, moved or could not be written.
    int ExportDeck(const std::string& path);
    // Each 0, or -1 when the file cannot be opened or written.
    int WriteDataDeck(const std::string& path);
    int WriteNncFile(const std::string& path);
    // Also kFmNoSchedule for a deck without SCHEDULE.
    int WriteScheduleFile(const std::string& path);
    int WriteFeatureGridFile(const std::string& path) const;
    int WriteFeatureConnectionFile(const std::string& path) const;
    // The Darcy constant of the deck's unit system: what the simulator multiplies a permeability
    // times area over length by to get its transmissibility (METRIC when the deck names none).
    double DarcyConstant() const;
    // What the simulator's pore volume unit is per cubic length of the deck (1 but in FIELD).
    double PoreVolumeUnit() const;

    // Cells of one reduced layer with the values of a property: 0, or -1 when the Voronoi cells
    // are not one per reduced cell of a layer (the cells are copied anyway) or the grid has no
    // such property.
    int GetLayerCellValues(int layer, const std::string& name, std::vector<talven::geometry::st_voronoi_cell>& cells,
                           bool floating) const;
    // The in-layer connections of one layer with twice the table's value; 0, or -1 for a table
    // name the grid does not hold.
    int GetLayerConnections(int layer, const std::string& table, std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<tlvConnectionRecord>& links) const;

    // The x and y of a source cell's top: the mean of its four top corners.
    std::pair<double, double> TopCentre(std::size_t cell) const;
    std::size_t GetCellCount() const;
    // The folder of the deck (where the fixed-name reports go), "" for the current one.
    std::string GetDeckFolder() const;
    // A fixed-name report file in the deck's folder.
    std::string ReportPath(const std::string& fileName) const;
    void Log(int severity, const std::string& text) { m_log.Write(severity, text); }
    // Source cells of reduced layer l: the index range [first, second) (K, then J, then I).
    std::pair<std::size_t, std::size_t> LayerCellRange(std::size_t layer) const;
    // Whether a layer mapping fits the source grid: starts at 1, rises, stays within NZ.
    bool IsLayerMapValid() const;
    tlvFeatureLog& GetLog() { return m_log; }

    std::string m_deckPath;
    std::string m_deckName;
    std::shared_ptr<tlvEclKeywordFile> m_keywords;
    std::vector<int> m_keywordPos;
    std::vector<int> m_dims;
    std::vector<double> m_corners;
    std::vector<std::int64_t> m_layerMap;
    std::vector<Point3> m_centres;
    tlvDoubleProperties m_doubleProps;
    tlvIntProperties m_intProps;
    talven::geometry::tlvVoronoi m_voronoi;
    std::vector<std::pair<double, double>> m_featurePoints;
    std::uint64_t m_seedCount = 0;
    std::shared_ptr<tlvReduGeoGrid> m_reducedGrid;
    // The feature cells of a ".kqg" read with a case (the model then has no deck).
    std::vector<talven::geometry::st_voronoi_cell> m_featureCells;
    std::vector<int> m_wellCells;
    talven::utils::tlvIdVector<int, tlvCompletionEntry> m_completionCells;
    talven::utils::tlvIdVector<int, tlvCompletionEntry> m_headCells;
    talven::utils::tlvIdVector<std::string, tlvWellHead> m_wellHeads;
    int m_compdatCount = 0;
    int m_instanceNo = 0;
    // The bulk volume of the active cells: what the reduced model keeps (inactive cells, often
    // padding around the field, hold none of the reservoir).
    double m_activeBulkVolume = 0.0;
    std::string m_logFileName = tlvFeatureLog::kFileName;
    // The keyword book the deck was read with: it tells which EQUALS names are region arrays.
    std::shared_ptr<const tlvEclKeywordFile> m_keywordBook;
    // Of the last reduced build: reduced over source bulk volume and pore volume (active cells).
    double m_bulkVolumeRatio = 0.0;
    double m_poreVolumeRatio = 0.0;
    // Working tables of the schedule export: the last WELSPECS head of each well, and the
    // merged completions of the last COMPDAT, per well in order of first appearance.
    talven::utils::tlvIdVector<std::string, tlvWellHead> m_exportWellHeads;
    talven::utils::tlvIdVector<std::string, std::vector<tlvCompletionMerge>> m_exportCompletions;
    // What the last export left out, moved or could not write, one line each.
    std::vector<std::string> m_exportNotes;

private:
    // The log, in the deck's folder.
    tlvFeatureLog& TraceLog();
    // The deck pass of the reduced build: grid and region arrays with BOX, ENDBOX and EQUALS.
    void ReadDeckProperties(std::vector<std::string>& floatNames, std::vector<std::string>& regionNames);
    bool IsRegionKeyword(const std::string& name) const;
    void ReportVolumes();
    // An export note, also written to the log.
    void ExportNote(const std::string& text);
    // The grid, region and aquifer blocks of the exported main deck.
    void WriteGridBlock(std::ostream& out, const std::string& name) const;
    void WriteRegionBlock(std::ostream& out, bool withHeader) const;
    void WriteAquiferBlock(std::ostream& out, const tlvEclKeyword& aquancon) const;
    // The (I, J, K) of a reduced cell r (0-based) in the exported C × 1 × L grid.
    std::array<int, 3> ExportCell(std::size_t r) const;
    void WriteCompletions(std::ostream& out, const tlvEclKeyword& compdat);
    void WriteWellSpecs(std::ostream& out, const tlvEclKeyword& welspecs);
    // The reduced top-layer cell (1-based) nearest to a source column's centre.
    int NearestMappedCell(std::size_t column) const;

    tlvFeatureLog m_log;
};
