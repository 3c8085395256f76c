#pragma once

// The flat interface of the results model: free functions over the current case of the process's
// case manager. Each returns 0, an id or a count on success and a negative code on failure;
// out-parameters are cleared first.
//
// Every query also has a form that takes the case itself (null answers as "no case"): a page or
// command resolves its case once by id (tlvResModelManager::FindModel) and reads that object
// throughout, so a case registered meanwhile cannot change what it reads.

#include "results/WellRateItem.h"
#include "results/tlvStreamLineTrace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class tlvReservoirModel;

// Case open, selection and status.
int OpenModel(const std::string& path, unsigned char unified, const std::string& options,
              const std::vector<int>& stepNumbers);
int OpenRsmModel(const std::string& path);
// The two halves of a case open for a loader that hands its case to the UI thread: the load
// builds the case in an object of its own (null on failure) and returns 0 or the open's code;
// registering it (on the thread that owns the current case) makes it current and returns its id.
// report, when given, gets what the load found wrong in the files ("<file>: <what>").
int LoadModel(const std::string& path, unsigned char unified, const std::string& options,
              const std::vector<int>& stepNumbers, std::unique_ptr<tlvReservoirModel>& model,
              std::vector<std::string>* report = nullptr);
int LoadRsmModel(const std::string& path, std::unique_ptr<tlvReservoirModel>& model);
int RegisterModel(std::unique_ptr<tlvReservoirModel> model);
int SelectModel(int id);
std::string GetCurrentModelName();
std::string GetLoadingFileName();

// Grid and static properties; -114 without a case or grid.
int GetGridDimensions(std::vector<int>& dims);
int GetGridDimensions(const tlvReservoirModel* model, std::vector<int>& dims);
int GetGeoProperty(const std::string& name, std::vector<float>& values);
int GetGeoProperty(const tlvReservoirModel* model, const std::string& name, std::vector<float>& values);
const std::vector<int32_t>* GetActiveCellArray();
const std::vector<int32_t>* GetActiveCellArray(const tlvReservoirModel* model);

// Pure computations that need no case.
void CellIndexToIJK(int nx, int ny, int nz, int index, int& i, int& j, int& k);
int ComputeCellCorners(const std::vector<int>& dims, const std::vector<double>& coord,
                       const std::vector<double>& zcorn, const std::vector<double>& mapaxes,
                       std::vector<double>& corners);

// Summary queries; -115 without a case or summary, -106 for an unknown name.
bool HasSummaryResult();
bool HasSummaryResult(const tlvReservoirModel* model);
int GetWellNames(std::vector<std::string>& names);
int GetWellNames(const tlvReservoirModel* model, std::vector<std::string>& names);
int GetGroupNames(std::vector<std::string>& names);
int GetGroupNames(const tlvReservoirModel* model, std::vector<std::string>& names);
int GetAquiferNames(std::vector<std::string>& names);
int GetAquiferNames(const tlvReservoirModel* model, std::vector<std::string>& names);
int GetWellKeywords(const std::string& well, std::vector<std::string>& keywords);
int GetWellKeywords(const tlvReservoirModel* model, const std::string& well, std::vector<std::string>& keywords);
int GetGroupKeywords(const std::string& group, std::vector<std::string>& keywords);
int GetGroupKeywords(const tlvReservoirModel* model, const std::string& group, std::vector<std::string>& keywords);
int GetAquiferKeywords(const std::string& aquifer, std::vector<std::string>& keywords);
int GetAquiferKeywords(const tlvReservoirModel* model, const std::string& aquifer,
                       std::vector<std::string>& keywords);
int GetMiscKeywords(std::vector<std::string>& keywords);
int GetMiscKeywords(const tlvReservoirModel* model, std::vector<std::string>& keywords);
int GetWellConnectionNames(const std::string& well, std::vector<std::string>& names);
int GetWellConnectionNames(const tlvReservoirModel* model, const std::string& well, std::vector<std::string>& names);
int GetConnectionVector(const std::string& well, const std::string& connection, const std::string& keyword,
                        std::vector<float>& values);
int GetConnectionVector(const tlvReservoirModel* model, const std::string& well, const std::string& connection,
                        const std::string& keyword, std::vector<float>& values);

// Restart solutions and wells; -116 without a case or restart solutions.
class tlvWellDynamic;
int GetSolutionPropertyNames(std::vector<std::string>& names);
int GetSolutionPropertyNames(const tlvReservoirModel* model, std::vector<std::string>& names);
// -106 unknown name, -117 no array at that report date.
int GetSolutionPropertyAtDate(const std::string& name, const std::string& date, std::vector<float>& values);
int GetSolutionPropertyAtDate(const tlvReservoirModel* model, const std::string& name, const std::string& date,
                              std::vector<float>& values);
int GetSolutionWellNames(std::vector<std::string>& names);
int GetSolutionWellNames(const tlvReservoirModel* model, std::vector<std::string>& names);
// The well at that report date, or null.
tlvWellDynamic* FindWellDynamic(const std::string& well, const std::string& date);
tlvWellDynamic* FindWellDynamic(const tlvReservoirModel* model, const std::string& well, const std::string& date);

// Streamlines; -118 without a case or streamline result.
class tlvIStreamLineBank;
// The names of the strip value arrays; -118 also when there is no streamline step.
int GetStreamLinePropertyNames(std::vector<std::string>& names);
int GetStreamLinePropertyNames(const tlvReservoirModel* model, std::vector<std::string>& names);
// The number of banks of that step; 0 when there is no such step.
int GetStreamLineBankCount(int stepIndex);
int GetStreamLineBankCount(const tlvReservoirModel* model, int stepIndex);
// That bank, or null.
tlvIStreamLineBank* GetStreamLineBank(int stepIndex, int bankIndex);
tlvIStreamLineBank* GetStreamLineBank(const tlvReservoirModel* model, int stepIndex, int bankIndex);
// Every strip of the step with its x, y and the values of one array ("ID_CELL" for the cells),
// as many values as points; -120 for a step index outside the steps.
int GetStreamLines(int stepIndex, const std::string& valueName, std::vector<tlvStreamLineTrace>& traces);
int GetStreamLines(const tlvReservoirModel* model, int stepIndex, const std::string& valueName,
                   std::vector<tlvStreamLineTrace>& traces);

// The adjusted rate of every well and streamline end point at a report time, from the well-pair
// bundles (tlvReservoirModel::ComputeWellPairConnections, whose code it gives); the list is
// emptied first. -116 without restart results, -117 for a text that is no report time, -118
// without streamline steps.
int ComputeWellPairConnections(int valueSelector, const std::string& date, WellRateList& wells, double range,
                               double limit, double exponent, int flowSelector,
                               std::vector<std::string>* trace = nullptr);
int ComputeWellPairConnections(const tlvReservoirModel* model, int valueSelector, const std::string& date,
                               WellRateList& wells, double range, double limit, double exponent, int flowSelector,
                               std::vector<std::string>* trace = nullptr);
