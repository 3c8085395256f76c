// Well-pair connection strengths: a rate per well at one report time, from the streamline bundles
// between the wells, each pair's flow moved up or down by how its bundle index stands against the
// mean of the step.

#include "results/AnalysisCodes.h"
#include "results/tlvReservoirModel.h"
#include "results/tlvWellDynamic.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace {

const char* const kBundleFlow = "LXSLL";

const char* BundleArrayName(int valueSelector)
{
    if (valueSelector <= 0)
        return kBundleFlow;
    return valueSelector == 1 ? "LXSQL" : "LXSHYL";
}

// The values of the selected table scaled by its largest one (the first of equal largest ones);
// bundle flows are turned round, so the strongest bundle scores 0. Empty when the table is empty
// or its largest value is 0: every factor is then 1.
std::vector<double> Normalised(const tlvWellPairTable& pairs, bool bundleFlow)
{
    if (pairs.Size() == 0)
        return {};
    double largest = pairs.At(0)->m_value;
    for (std::size_t k = 1; k < pairs.Size(); ++k)
        if (pairs.At(k)->m_value > largest)
            largest = pairs.At(k)->m_value;
    if (largest == 0.0)
        return {};
    std::vector<double> values;
    values.reserve(pairs.Size());
    for (std::size_t k = 0; k < pairs.Size(); ++k) {
        const double v = pairs.At(k)->m_value / largest;
        values.push_back(bundleFlow ? 1.0 - v : v);
    }
    return values;
}

// 1 + B·min(y, 1)^q above the mean, 1 − B·min(y, 1)^q below, with y the distance from the mean
// over D − μ. A range of 0 makes that span 0: every pair off the mean then takes 1 ± B.
double Factor(double x, double mean, double span, double limit, double exponent)
{
    if (x == mean)
        return 1.0;
    const double distance = std::abs(x - mean);
    const double y = span > 0.0 ? distance / span : 1.0;
    const double shift = limit * std::pow(std::min(y, 1.0), exponent);
    return x > mean ? 1.0 + shift : 1.0 - shift;
}

} // namespace

int tlvReservoirModel::ComputeWellPairConnections(int valueSelector, int timeIndex, WellRateList& wells, double range,
                                                  double limit, double exponent, int flowSelector,
                                                  std::vector<std::string>* trace) const
{
    if (!m_solution)
        return kAnalysisNoRestart;
    if (!m_streamLines || !m_streamLines->m_steps || m_streamLines->m_steps->Size() == 0)
        return kAnalysisNoStreamlines;
    // The report time is found by its text in both results: the merged list's position is no
    // restart or streamline step number.
    std::vector<std::string> texts;
    GetTimeTexts(texts);
    if (timeIndex < 0 || std::size_t(timeIndex) >= texts.size())
        return kAnalysisTimeNotFound;
    const std::string& text = texts[std::size_t(timeIndex)];
    const int stepIndex = m_streamLines->FindStepByTimeText(text);
    const double days = m_solution->GetDaysAtDate(text);
    if (stepIndex < 0 || days == -999.0)
        return kAnalysisTimeNotFound;
    // At the start no well has flowed yet. A case whose restarts begin later has its first
    // streamline step at index 0, so the index alone does not tell.
    if (days <= 0.0)
        return kAnalysisFirstReportTime;
    wells.Clear();

    const char* selectedName = BundleArrayName(valueSelector);
    tlvWellPairTable bundleFlows, selected, flows;
    m_streamLines->CollectWellPairs(kBundleFlow, stepIndex, bundleFlows);
    m_streamLines->CollectWellPairs(selectedName, stepIndex, selected);
    m_streamLines->CollectWellPairs(FlowArrayName(flowSelector), stepIndex, flows);

    const std::vector<double> normalised = Normalised(selected, valueSelector <= 0);
    double mean = 0.0;
    for (const double x : normalised)
        mean += x;
    mean = normalised.empty() ? 0.0 : mean / double(normalised.size());
    const double span = (range + 1.0) * mean - mean;

    std::map<std::string, double> rates; // the rate of each begin well, counted once in the sum
    double rateSum = 0.0;
    for (std::size_t k = 0; k < selected.Size(); ++k) {
        tlvWellPairValue& pair = *selected.At(k);
        const tlvWellModel* well = m_solution->m_wells ? m_solution->m_wells->m_wells->Find(pair.m_beginName) : nullptr;
        const tlvWellDynamic* state = well ? well->m_dynamics->Find(days) : nullptr;
        if (!state)
            continue; // no well at that time: the pair keeps its raw value and no factor
        auto [entry, first] = rates.try_emplace(pair.m_beginName, std::abs(state->GetXwelValue(1)));
        if (first)
            rateSum += entry->second;
        const double w = normalised.empty() ? 1.0 : Factor(normalised[k], mean, span, limit, exponent);
        pair.m_factor = w;
        pair.m_value = flows.At(k)->m_secondValue * entry->second * w;
        if (trace) {
            std::ostringstream line;
            line << pair.m_beginName << " to " << pair.m_endName << " w: " << w;
            trace->push_back(line.str());
        }
    }

    tlvWellFlowTable totals, bundleTotals;
    SumWellPairValues(selected, totals);
    SumWellPairValues(bundleFlows, bundleTotals);
    double beginSum = 0.0;
    for (std::size_t i = 0; i < totals.Size(); ++i) {
        const tlvWellFlowTotal& total = *totals.At(i);
        if (total.m_role == 0)
            beginSum += total.m_total;
        if (trace) {
            std::ostringstream line;
            line << total.m_name << "  " << total.m_total << "   " << bundleTotals.At(i)->m_total;
            trace->push_back(line.str());
        }
    }
    const double ratio = beginSum > 0.0 && rateSum / beginSum > 0.0 ? rateSum / beginSum : 1.0;
    for (std::size_t i = 0; i < totals.Size(); ++i) {
        const tlvWellFlowTotal& total = *totals.At(i);
        wells.Add(total.m_name, std::make_unique<WellRateItem>(WellRateItem{total.m_name, ratio * total.m_total}));
    }
    return 0;
}
