#pragma once

#include "results/tlvEclSummaryNodes.h"
#include "results/tlvEclSummaryVector.h"
#include "results/tlvLoadReport.h"
#include "util/tlvIdPtrVector.h"
#include "util/tlvTimePoint.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

class tlvEclDataItem;

// Codes of the summary readers beside the shared ones: a run summary text whose cells cannot be
// read, and a catalogue that cannot be built (no TIME or DATE vector, cells without grid
// dimensions). Both end an open cleanly; nothing is registered.
constexpr int kRsmFormatError = -126;
constexpr int kSummaryCatalogueError = -127;
// A data record whose length differs from the vector count.
constexpr int kSummaryParamsLength = 151;

// The summary vectors of one case, from the binary SMSPEC and data files or from a run
// summary text, with the catalogue that names and files them.
//
// Invariant after loading: vector i, entry i of the names, units, numbers and cell-texts lists and
// filed flag i describe the same summary entry.
class tlvSummaryResult {
public:
    tlvSummaryResult();
    virtual ~tlvSummaryResult();

    // Reads an SMSPEC file to its end: 0; the record reader's code for a damaged file;
    // kResultRecordMissing without KEYWORDS, WGNAMES or NUMS; kResultArrayLength when WGNAMES, NUMS
    // or UNITS does not hold one entry per vector. report is told why, and of a missing UNITS or
    // STARTDAT (the vectors then have no units, the start date is the time of the load).
    int ReadSmspec(std::istream& in, tlvLoadReport* report = nullptr);
    // Reads one data file and appends one value per vector for every PARAMS record: 0, or
    // kSummaryParamsLength at the first record of the wrong length (values appended before stay).
    // A damaged record, or a file that ends other than after a PARAMS, ends it with the record
    // reader's code; its whole ministeps are kept. report is told where such a file ends and how
    // many ministeps were kept, of ministeps without values, and of a file without data.
    int ReadSummaryData(std::istream& in, tlvLoadReport* report = nullptr);
    // Reads a run summary text (".RSM", ".PRSM") and builds the catalogue in its run-summary mode:
    // 0; -1 when the file cannot be opened; -101 when it holds no vector; kRsmFormatError or
    // kSummaryCatalogueError when a cell cannot be read or there is no time vector.
    int ReadRsm(const std::string& path);

    // The load of a case: the SMSPEC file, then every data file in order (one that fails to
    // read is reported and skipped), then the catalogue when there was a data file. 0; -1 when a
    // file cannot be opened; the SMSPEC reader's code; -101; kSummaryCatalogueError.
    // progress is told the name of each file before it is read, report what each file lost.
    int ReadFiles(const std::string& smspecFile, const std::vector<std::string>& dataFiles,
                  const std::function<void(const std::string&)>& progress, tlvLoadReport* report = nullptr);

    // Names, units and files every vector and chooses the time vector: 0, or -101 without a
    // vector. Throws std::runtime_error "No DATE or TIME vector found" or "Dimensions are not
    // input correctly.".
    int BuildCatalogue(bool fromRsm);

    tlvEclSummaryVector* GetWellVector(const std::string& well, const std::string& keyword) const;
    // Field vectors are filed under the group "FIELD".
    tlvEclSummaryVector* GetGroupVector(const std::string& group, const std::string& keyword) const;
    tlvEclSummaryVector* GetAquiferVector(const std::string& aquifer, const std::string& keyword) const;
    tlvEclSummaryVector* GetMiscVector(const std::string& keyword) const;
    // Throws "index is out of range" while no time vector is chosen.
    tlvEclSummaryVector* GetTimeVector() const;
    // Keywords filed under that cell ("12,5,3") of that well: 0, or -106 (list emptied).
    int GetConnectionKeywords(const std::string& well, const std::string& cell,
                              std::vector<std::string>& keywords) const;

    int GetVectorCount() const { return m_vectorCount; }
    const talven::utils::tlvTimePoint& GetStartDate() const { return m_startDate; }

    std::string m_restartRoot;
    int m_simulatorKind = 0;
    tlvEclSummaryNodes m_wells;
    tlvEclSummaryNodes m_groups;
    tlvEclSummaryNodes m_aquifers;
    tlvEclSummaryNodes m_regions;
    tlvEclSummaryNodes m_connections;
    tlvEclSummaryNodes m_blocks;
    tlvEclSummaryNodes m_misc;
    int m_nx = 0;
    int m_ny = 0;
    int m_nz = 0;
    utils::tlvIdPtrVector<int, tlvEclSummaryVector> m_vectors;
    std::vector<std::string> m_allNames;
    int m_vectorCount = 0;
    int m_timeVectorIndex = -1;
    std::vector<std::string> m_names;
    std::vector<std::string> m_units;
    std::vector<int32_t> m_numbers;
    std::vector<std::string> m_cellTexts;
    std::vector<int> m_filed;
    talven::utils::tlvTimePoint m_startDate;

private:
    void ReadStartDate(const tlvEclDataItem& item);
    void AppendParams(const tlvEclDataItem& item);
    tlvEclSummaryVector* VectorUnder(const tlvEclSummaryNodes& nodes, const std::string& name,
                                     const std::string& keyword) const;
    std::string CellText(int vectorIndex, bool fromRsm) const;
};

// Names of the two fixed catalogue nodes.
extern const std::string kBlockNodeName; // "__RBLK__"
extern const std::string kMiscNodeName;  // "__MISC__"
