#pragma once

#include "results/tlvLoadReport.h"
#include "results/tlvSolutionPropertyArray.h"
#include "results/tlvWellSolution.h"
#include "util/tlvIdPtrVector.h"
#include "util/tlvSimulationDateTime.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

class tlvEclDataItem;
class tlvEclRecordLoop;
class tlvSimDataEncode;

// A misplaced "LGR" or "ENDLGR" record in a restart file.
constexpr int kRestartMisplacedLgr = -107;

// The restart solutions of a case (or of one local grid of it): per report step the time and
// date, every solution array as a property keyed by the step time, and the wells. Reading only
// appends, so steps accumulate over the restart files of a case.
class tlvSolutionResult {
public:
    tlvSolutionResult();
    virtual ~tlvSolutionResult();

    // 0; -1 when the file cannot be opened; otherwise the code of ReadRestartRecords.
    int ReadRestartFile(const std::string& path, tlvLoadReport* report = nullptr);
    // Keeps the whole steps of a file: a step (SEQNUM to ENDSOL) is added at its ENDSOL, so one
    // cut off or damaged adds nothing. 0 after a clean end; kRestartMisplacedLgr; the record
    // reader's code for a damaged file, also for one that ends inside a step; kResultRecordMissing
    // for a file without a step. report is told where such a file ends and how many steps were
    // kept, and which steps were skipped for lack of their INTEHEAD, DOUBHEAD or ENDSOL.
    int ReadRestartRecords(std::istream& in, tlvLoadReport* report = nullptr);
    // The load of a case: every restart file in order, whatever each returns, then the oil
    // saturation. progress is told the name of each file before it is read; report what each
    // file lost, and the steps left without a derived SOIL.
    void ReadFiles(const std::vector<std::string>& files, const std::function<void(const std::string&)>& progress,
                   tlvLoadReport* report = nullptr);
    // SOIL = 1 - SWAT - SGAS at every step that has no SOIL of its own; local grids too. The
    // arrays of a step already worked out at the end of its solution are taken as they are.
    // Where the case holds both SWAT and SGAS, a step that lacks one of them gets no SOIL: the
    // indices of those steps (of the case's own grid) are returned.
    std::vector<std::size_t> AddOilSaturation();
    // Days of the first step whose date text equals text exactly; -999 when none does.
    double GetDaysAtDate(const std::string& text) const;
    void GetWellNamesInStepOrder(std::vector<std::string>& names) const;
    // -111 when an array of that name exists; 0.
    int AddPropertyArray(const std::string& name);
    // -111 for an empty name; 0. Throws "index is out of range" without a first property.
    int AddConstantProperty(const std::string& name, double value);
    // Builds the wells of the current step from the stored arrays; 0.
    int BuildWells(double time);

    tlvSolutionPropertyArray* FindPropertyArray(const std::string& name) const { return m_propertyArrays.Find(name); }
    void GetPropertyArrayNames(std::vector<std::string>& names) const { m_propertyArrays.GetKeys(names); }
    std::size_t GetStepCount() const { return m_stepTimes.size(); }
    // Throws "index is out of range" beyond the last step.
    const tlvSimulationDateTime& GetStepDate(std::size_t index) const;

    utils::tlvIdPtrVector<std::string, tlvSolutionPropertyArray> m_propertyArrays;
    utils::tlvIdPtrVector<std::string, tlvSolutionResult> m_lgrResults;
    std::shared_ptr<tlvWellSolution> m_wells;
    std::string m_name;
    bool m_isLgr = false;

    // Header sizes of the latest INTEHEAD.
    int m_wellCount = 0;
    int m_maxConnections = 0;
    int m_groupEntries = 0;
    int m_iwelSize = 0;
    int m_swelSize = 0;
    int m_xwelSize = 0;
    int m_zwelSize = 0;
    int m_iconSize = 0;
    int m_sconSize = 0;
    int m_xconSize = 0;
    int m_zgrpSize = 0;

    // Which well and connection arrays the current step holds.
    bool m_hasIcon = false;
    bool m_hasScon = false;
    bool m_hasXcon = false;
    bool m_hasIwel = false;
    bool m_hasSwel = false;
    bool m_hasXwel = false;
    bool m_hasZwel = false;
    bool m_hasZgrp = false;

    std::vector<double> m_stepTimes;
    std::vector<tlvSimulationDateTime> m_stepDates;
    std::vector<double> m_stepDateTimes;

    // The current step's arrays, each replaced when its record is read.
    std::vector<std::string> m_groupNames;
    std::vector<int32_t> m_intehead;
    std::vector<int32_t> m_iwel;
    std::vector<float> m_swel;
    std::vector<double> m_xwel;
    std::vector<std::string> m_zwel;
    std::vector<int32_t> m_icon;
    std::vector<float> m_scon;
    std::vector<double> m_xcon;
    std::size_t m_zgrpLength = 0;

private:
    // The oil saturation of one step, worked out when its solution ends, while its water and gas
    // saturations are still in the cache; AddOilSaturation takes it when the same two arrays are
    // the ones it finds for that time.
    struct PendingOil {
        double time = 0.0;
        const tlvSolutionProperty* water = nullptr; // compared, never read
        const tlvSolutionProperty* gas = nullptr;
        std::unique_ptr<tlvSolutionProperty> oil;
    };
    // Steps of a file that lost something for one reason, told once per file.
    struct StepFinding {
        std::string what;
        int count = 0;
        int64_t firstOffset = 0;
    };
    // What one file's record loop keeps between records. A step is open from its SEQNUM (or its
    // first header) until its ENDSOL adds it.
    struct ReadState {
        double time = 0.0;
        tlvSimulationDateTime date;
        bool reorderedStep = false;
        bool inStep = false;
        bool hasHead = false;
        bool hasTime = false;
        int64_t stepOffset = 0;
        // The step kept last, whose time and date the next step's must agree with.
        bool hasLastStep = false;
        double lastTime = 0.0;
        tlvSimulationDateTime lastDate;
        std::vector<StepFinding> findings;
        tlvLoadReport* report = nullptr;
    };
    int ReadRecords(tlvEclRecordLoop& records, tlvEclDataItem& item, const tlvSimDataEncode& encode, ReadState& state);
    void StartStep(ReadState& state, int64_t offset);
    // Counts the open step under what it lost; the step itself goes on or is dropped by the caller.
    static void NoteStep(ReadState& state, const std::string& what);
    void ReadIntehead(tlvEclDataItem& item, ReadState& state, const tlvSimDataEncode& encode);
    // The records of a solution, added with their step at ENDSOL. nextStep is set when a record of
    // a step ended the solution early: the item holds it, still to be read.
    int ReadSolution(tlvEclRecordLoop& records, tlvEclDataItem& item, ReadState& state, bool& nextStep);
    int AddStep(ReadState& state, std::vector<std::unique_ptr<tlvSolutionProperty>>& arrays);
    void ClearStepFlags();
    // Empty when the step's header is sound; otherwise the item that is not, and why.
    std::string HeaderMisfit(const ReadState& state) const;
    void NoteLostArrays(ReadState& state, const std::vector<std::unique_ptr<tlvSolutionProperty>>& arrays);
    void PrepareOilSaturation(double time);
    // 1 - SWAT - SGAS over the cells both hold; either may be absent.
    static std::unique_ptr<tlvSolutionProperty> MakeOilSaturation(tlvSolutionProperty* water,
                                                                  tlvSolutionProperty* gas);

    std::vector<PendingOil> m_pendingOil;
    // The array names of the last step added, to tell a step that lost one.
    std::vector<std::string> m_lastStepArrays;
    // Where the case's first step was read, for what the step after it shows it lacks.
    std::string m_firstStepFile;
    int64_t m_firstStepOffset = 0;
    bool ReadWellArray(tlvEclDataItem& item, const std::string& keyword, bool reorderedStep,
                       const tlvSimDataEncode& encode);
};
