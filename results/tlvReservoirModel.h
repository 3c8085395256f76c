#pragma once

#include "results/WellRateItem.h"
#include "results/tlvEclResultFile.h"
#include "results/tlvEclStreamLineResult.h"
#include "results/tlvGeologicalModel.h"
#include "results/tlvLoadReport.h"
#include "results/tlvSolutionResult.h"
#include "results/tlvSummaryResult.h"
#include "util/tlvSimulationDateTime.h"

#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One simulation case: its names, its file set and the result parts read from the files. A part
// exists exactly when its kind was loaded.
class tlvReservoirModel {
public:
    tlvReservoirModel();
    virtual ~tlvReservoirModel() = default;
    tlvReservoirModel(const tlvReservoirModel&) = delete;
    tlvReservoirModel& operator=(const tlvReservoirModel&) = delete;

    // Reads every kind the file set names, in a fixed order: grid, INIT, active cells, summary,
    // restart, streamlines, allocations. 0, or the first code that ends the load. A second call
    // first drops what the first one read.
    int LoadAllFiles();
    // Fills the case from a text run summary alone; the reader's code.
    int OpenRsmFile(const std::string& path);
    // The report times (restart steps merged with streamline steps) as date texts.
    void GetTimeTexts(std::vector<std::string>& texts) const;

    std::string GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    std::string GetCaseName() const { return m_caseName; }
    void SetCaseName(const std::string& name) { m_caseName = name; }
    std::string GetCasePath() const { return m_casePath; }
    void SetCasePath(const std::string& path) { m_casePath = path; }
    // The progress text is written by the loader thread while the UI thread reads it.
    void SetLoadingFileName(const std::string& text);
    std::string GetLoadingFileName() const;

    // Sorted union of two lists of report times (exact equality; a shared time once, from the
    // restart list); one list alone is taken as it stands.
    static void MergeTimeTexts(const std::vector<tlvSimulationDateTime>& restartDates,
                               const std::vector<tlvSimulationDateTime>& streamlineDates,
                               std::vector<std::string>& texts);

    // Flow-field indices, added as restart properties per report time (codes in AnalysisCodes.h):
    // the remaining-oil potential "SYYQL", the flow intensity "SDLXQDN" and its logarithm
    // "SDLXQD", the class "BLLC" and the patch labels "SYYFSDL" (class 1) and "SYYFSDH" (class 3).
    int ComputeOilPotential();
    int ComputeFlowDynamics();
    // Classes, then both patch labellings; the code of the classification.
    int ComputeScalarField(double oilPotentialLimit, double intensityLimit);
    int ComputeScalarFlowField(double oilPotentialLimit, double intensityLimit);
    int ComputeFavourableRegions(double lowestClass, double highestClass, const std::string& name);

    // Streamline-bundle arrays "LXSLL", "LXSQL", "LXSHYL" on every strip; flow selector 1
    // "IFRACRES", 2 "IFRACOIL", any other "IFRACWAT".
    int ComputeStreamlineFlows(int flowSelector);
    static const char* FlowArrayName(int flowSelector);
    // One adjusted rate per well at one report time (an index into GetTimeTexts) from the
    // streamline bundles between wells: value selector 0 "LXSLL", 1 "LXSQL", 2 "LXSHYL" (clamped),
    // range R, limit B and exponent q of the factors, flow selector as above. The bundle arrays
    // come from ComputeStreamlineFlows. The trace lines (factors, totals), when asked for.
    int ComputeWellPairConnections(int valueSelector, int timeIndex, WellRateList& wells, double range, double limit,
                                   double exponent, int flowSelector, std::vector<std::string>* trace = nullptr) const;
    // "LORZF", "LORZPHI" and "LORZCOEF" per report time, from the times of flight and RPORV.
    int ComputeLorenzCurve();
    // The curve of one report time into the three output properties (as long as TIME_END).
    static int ComputeLorenzStep(double time, tlvSolutionProperty* timeBegin, tlvSolutionProperty* timeEnd,
                                 tlvSolutionProperty* porevolume, tlvSolutionProperty* flowCapacity,
                                 tlvSolutionProperty* storageCapacity, tlvSolutionProperty* coefficient);

    // The analysis steps whose inputs a case may lack; the dispersity reads the label array named.
    enum class AnalysisStep { OilPotential, FlowDynamics, ScalarField, Lorenz, Dispersity };
    // The INIT and restart arrays the step reads that the case lacks, by name, in reading order;
    // empty without a grid or restart (their own codes say so) and when every array is there.
    std::vector<std::string> MissingAnalysisInputs(AnalysisStep step, const std::string& labels = {}) const;

    // Area and perimeter of every patch of a label property in one layer (1-based) at one step;
    // element 0 is the background. The vectors are only appended to.
    int ComputeDispersity(const std::string& name, int layer, int stepIndex, std::vector<float>& areas,
                          std::vector<float>& perimeters);
    // Entropy weights of mean patch area, density and shape index over every step, and the
    // weighted score per step; writes "all_ts.txt" beside the case's files.
    int ComputeDispersityWeights(const std::string& name, int layer, std::vector<double>& weights,
                                 std::vector<double>& scores, double minimumArea);

private:
    int LoadSteps();
    void ResetParts();
    int LoadGrid();
    int LoadInit();
    int LoadActiveCells();
    int LoadSummary();
    int LoadRestart();
    int LoadStreamlines();
    int LoadAllocations();
    int ReadRunSummary(const std::string& path);
    // Reports that the current file cannot be opened; -1.
    int CannotOpen();
    void CollectRestartDates(std::vector<tlvSimulationDateTime>& dates) const;
    void CollectStreamlineDates(std::vector<tlvSimulationDateTime>& dates) const;

    mutable std::mutex m_progressMutex;
    std::string m_loadingFileName;

public:
    std::string m_name;
    std::string m_caseName;
    std::string m_casePath;
    std::shared_ptr<tlvEclResultFile> m_fileSet;
    std::shared_ptr<tlvGeologicalModel> m_geologicalModel;
    std::shared_ptr<tlvSummaryResult> m_summary;
    std::shared_ptr<tlvSolutionResult> m_solution;
    std::shared_ptr<tlvEclStreamLineResult> m_streamLines;
    // What the last load found wrong in the files, for the output pane.
    tlvLoadReport m_loadReport;

private:
    std::ifstream m_stream;
};
