#pragma once

#include "results/WellPairTables.h"
#include "results/tlvEclSlnAln.h"
#include "results/tlvEclStreamLineStep.h"
#include "results/tlvLoadReport.h"
#include "results/tlvTransform2D.h"
#include "util/tlvIdPtrVector.h"
#include "util/tlvIdVector.h"

#include <array>
#include <istream>
#include <memory>
#include <string>
#include <vector>

class tlvEclDataItem;

// The streamlines of a case: the header file (".SLNSPEC"), every step of the numbered data files with its
// banks and strips, the names of the strip value arrays, and the allocation tables.
class tlvEclStreamLineResult {
public:
    tlvEclStreamLineResult();
    virtual ~tlvEclStreamLineResult() = default;

    // Reads the ".SLNSPEC" header file: restart name, extent, end-point names, unit, map axes. 0, or
    // the record reader's code for a damaged file (reason, when given, says where and why).
    int ReadSlnspec(std::istream& in, std::string* reason = nullptr);
    // Reads one data file; its steps are appended to those of earlier files. Records that do not
    // fit what came before them (a bank before any step, strip slices past a record's end) are
    // skipped with a line on the standard output and in report. 0, or the record reader's code
    // for a damaged file: the whole steps before the damage stay, the step it cut short goes,
    // and report is told where the file ended and how many steps were kept.
    int ReadSln(std::istream& in, tlvLoadReport* report = nullptr);
    // End-point names = the restart wells in step order, then "EXPAND" and "COMPRESS".
    void SetEndPointNames(const std::vector<std::string>& wellNames);
    // Lists the value names found on the strips; with the flag, also derives "SOIL" per segment
    // from "SWAT" and "SGAS" by the step's phases. Always 0.
    int PostProcess(int deriveOilSaturation);
    void AddPropertyName(const std::string& name);
    // Reads one allocation text file into the allocation tables (see tlvEclSlnAln::ReadFile).
    int ReadAllocationFile(const std::string& narrowPath, std::string* reason = nullptr);

    void GetStepTimeTexts(std::vector<std::string>& texts) const;
    // Index of the first step whose text equals text, or -1.
    int FindStepByTimeText(const std::string& text) const;
    // One pair per begin and end name of the step's strips, valued by the first element of the
    // strip array of that name (0 when the strip has none): 0, or -118 without steps. A step index
    // outside the steps throws "index is out of range".
    int CollectWellPairs(const std::string& arrayName, int stepIndex, tlvWellPairTable& pairs) const;

    std::string m_restartName;
    std::array<double, 6> m_extent{};
    std::vector<std::string> m_endPointNames;
    int32_t m_unitFlag = 1; // 0 feet, 1 metres
    std::shared_ptr<utils::tlvIdPtrVector<int, tlvEclStreamLineStep>> m_steps;
    utils::tlvIdVector<std::string, std::string> m_valueNames;
    ::tlvTransform2D m_mapAxes;
    std::shared_ptr<tlvEclSlnAln> m_allocations;

private:
    struct SlnFileState;
    void ReadStepHeader(const tlvEclDataItem& item, SlnFileState& state);
    void ReadGeometry(const tlvEclDataItem& item, SlnFileState& state);
    void ReadGeometryIndex(const tlvEclDataItem& item, SlnFileState& state);
    void ReadEndPoints(const tlvEclDataItem& item, SlnFileState& state, bool begin);
    void ReadPerStripRecord(const tlvEclDataItem& item, SlnFileState& state);
    void DeriveOilSaturation(const tlvEclStreamLineStep& step);

    std::vector<double> m_realScratch; // "REAL" arrays converted for the double readers
};
