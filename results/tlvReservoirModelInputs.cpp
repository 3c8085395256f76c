// Which inputs of an analysis step a case lacks, for the message that names them.

#include "results/AnalysisInputs.h"
#include "results/tlvReservoirModel.h"

#include <span>

namespace {

void AddMissingInit(const tlvGeologicalModel& grid, std::span<const char* const> names,
                    std::vector<std::string>& missing)
{
    for (const char* name : names) {
        tlvGeologicalProperty* property = grid.FindRealProperty(name);
        if (!property || !property->GetRealArray() || property->GetRealArray()->empty())
            missing.push_back(name);
    }
}

void AddMissingRestart(const tlvSolutionResult& solution, std::span<const char* const> names,
                       std::vector<std::string>& missing)
{
    for (const char* name : names)
        if (!solution.FindPropertyArray(name))
            missing.push_back(name);
}

} // namespace

// An empty list is also returned when the model or the restart result is not loaded, so the caller
// must test for those separately.
std::vector<std::string> tlvReservoirModel::MissingAnalysisInputs(AnalysisStep step, const std::string& labels) const
{
    std::vector<std::string> missing;
    if (!m_geologicalModel || !m_solution)
        return missing;
    const tlvGeologicalModel& grid = *m_geologicalModel;
    const tlvSolutionResult& solution = *m_solution;
    switch (step) {
    case AnalysisStep::OilPotential:
        AddMissingInit(grid, kOilPotentialInitArrays, missing);
        AddMissingRestart(solution, kOilPotentialRestartArrays, missing);
        break;
    case AnalysisStep::FlowDynamics: {
        AddMissingInit(grid, kFlowDynamicsInitArrays, missing);
        // A single-layer grid is not asked for the trailing K-direction arrays, in line with
        // ComputeFlowDynamics.
        std::span<const char* const> names(kFlowDynamicsRestartArrays);
        AddMissingRestart(solution, grid.m_nz >= 2 ? names : names.first(names.size() - kFlowDynamicsLayeredArrays),
                          missing);
        break;
    }
    case AnalysisStep::ScalarField: AddMissingRestart(solution, kScalarFieldRestartArrays, missing); break;
    case AnalysisStep::Lorenz: AddMissingRestart(solution, kLorenzRestartArrays, missing); break;
    // The label array has no fixed name, so the caller passes it in.
    case AnalysisStep::Dispersity:
        if (!solution.FindPropertyArray(labels))
            missing.push_back(labels);
        break;
    }
    return missing;
}
