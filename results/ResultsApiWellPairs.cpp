/*
 * Checks that a model has what the well pair computation needs, turns the date text into a time
 * index and hands the work to the model's own method. Each failed check has its own return code,
 * and missing restart data is reported before missing streamlines.
 */
#include "results/AnalysisCodes.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include <algorithm>

int ComputeWellPairConnections(int valueSelector, const std::string& date, WellRateList& wells, double range,
                               double limit, double exponent, int flowSelector, std::vector<std::string>* trace)
{
    return ComputeWellPairConnections(g_resModelManager->GetCurrentModel(), valueSelector, date, wells, range, limit,
                                      exponent, flowSelector, trace);
}

int ComputeWellPairConnections(const tlvReservoirModel* model, int valueSelector, const std::string& date,
                               WellRateList& wells, double range, double limit, double exponent, int flowSelector,
                               std::vector<std::string>* trace)
{
    // Clearing deletes the records, so pointers into the list from an earlier call end here, even
    // when a check below fails.
    wells.Clear();
    if (!model || !model->m_solution)
        return kAnalysisNoRestart;
    if (!model->m_streamLines || !model->m_streamLines->m_steps || model->m_streamLines->m_steps->Size() == 0)
        return kAnalysisNoStreamlines;
    std::vector<std::string> texts;
    model->GetTimeTexts(texts);
    if (texts.empty())
        return kAnalysisNoRestart;
    // The date must match a time text character for character; its position is the index, so the
    // third text gives 2.
    const auto at = std::find(texts.begin(), texts.end(), date);
    if (at == texts.end())
        return kAnalysisTimeNotFound;
    // The computation's own code goes up: a failed one must not show an empty list as a success.
    return model->ComputeWellPairConnections(valueSelector, int(at - texts.begin()), wells, range, limit, exponent,
                                             flowSelector, trace);
}
