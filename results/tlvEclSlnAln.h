#pragma once

#include "util/tlvIdPtrVector.h"
#include "util/tlvIdVector.h"

#include <string>

// One row of an allocation table: what the streamline bundle of one well pair carries at a date.
struct tlvSlnAlnRecord {
    std::string StartWellId;
    std::string EndWellId;
    std::string PatternSet;
    std::string Date;
    double OilProdRate = 0.0;
    double WtrProdRate = 0.0;
    double GasProdRate = 0.0;
    double WtrInjRate = 0.0;
    double GasInjRate = 0.0;
    double Pressure = 0.0;
    double AlloFac = 0.0;
    double PoreVol = 0.0;
};

// The records of one date, keyed by start well id + "|" + end well id, in file order (a pair may
// repeat).
class tlvSlnAlnDateGroup {
public:
    virtual ~tlvSlnAlnDateGroup() = default;

    utils::tlvIdPtrVector<std::string, tlvSlnAlnRecord> m_records;
};

constexpr int kAllocationFieldCount = -999;
constexpr int kAllocationBadNumber = -998;

// The allocation tables of a streamline result, gathered over every allocation file of the case.
class tlvEclSlnAln {
public:
    virtual ~tlvEclSlnAln() = default;

    // Appends a new empty group under the date text.
    tlvSlnAlnDateGroup* AddDateGroup(const std::string& dateText);

    // Reads one allocation text file and adds its rows: 0; -109 when the file cannot be opened;
    // kAllocationFieldCount after a line whose field count differs from the header's;
    // kAllocationBadNumber after a number column that does not hold a number; -1 when the stream
    // failed. Rows read before a failing line stay; reason is told which line failed and why.
    int ReadFile(const std::string& narrowPath, std::string* reason = nullptr);

    // Groups keyed by the date text exactly as the file gives it, in order of first appearance.
    utils::tlvIdPtrVector<std::string, tlvSlnAlnDateGroup> m_dateGroups;
    // Every start and end well id met, and every pattern set, in order of first appearance.
    utils::tlvIdVector<std::string, std::string> m_wellIds;
    utils::tlvIdVector<std::string, std::string> m_patternSets;
};
