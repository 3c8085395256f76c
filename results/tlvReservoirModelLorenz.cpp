// Streamline-bundle indices (flow, oil volume and oil ratio of the bundle of strips between two
// end points) and the Lorenz curve of the grid ordered by total time of flight.

#include "results/AnalysisCodes.h"
#include "results/AnalysisInputs.h"
#include "results/tlvReservoirModel.h"
#include "util/tlvTimePoint.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Computes two separate groups of results. ComputeStreamlineFlows writes flow, oil volume and oil
// ratio onto the streamline strips, matching each streamline step to a report time through its
// days since the simulation start. ComputeLorenzCurve writes property arrays to the restart
// result, preparing zeroed outputs for each report time and passing complete times to
// ComputeLorenzStep. Both check array lengths before they write anything.
const char* const kBundleFlow = "LXSLL";
const char* const kBundleOil = "LXSQL";
const char* const kBundleOilRatio = "LXSHYL";
const char* const kLorenzFlow = "LORZF";
const char* const kLorenzStorage = "LORZPHI";
const char* const kLorenzCoefficient = "LORZCOEF";

// The date's microsecond field also carries the whole seconds, so it is split: 12500000 becomes 12
// seconds and 500000 microseconds.
talven::utils::tlvTimePoint TimePointOf(const tlvSimulationDateTime& date)
{
    talven::utils::tlvTimePoint point;
    point.SetDateTime(date.m_year, date.m_month, date.m_day, date.m_hour, date.m_minute,
                      date.m_microseconds / 1000000, date.m_microseconds % 1000000);
    return point;
}

// Days from the simulation start to a streamline step, compared exactly with report times.
double StepDays(const tlvSimulationDateTime& start, const tlvSimulationDateTime& step)
{
    return talven::utils::DaysBetween(TimePointOf(step), TimePointOf(start));
}

// The strips of one well pair in one step: the distinct cells they cross (sorted, no repeats, so
// the memory follows the cells crossed) and the sums over them.
struct Bundle
{
    // Zero-based grid cell indices. Repeats pile up while strips are added and are removed before
    // the sums are formed.
    std::vector<int32_t> cells;
    double oilVolume = 0.0;
    double poreVolume = 0.0;
};

// Flattens the banks into one list of pointers the step still owns. The order is bank by bank, and
// ComputeStreamlineFlows relies on it to pair strips with bundles by position.
std::vector<tlvEclStreamLineStrip*> StripsOf(const tlvEclStreamLineStep& step)
{
    std::vector<tlvEclStreamLineStrip*> strips;
    for (const auto& bank : step.m_banks)
        for (std::size_t i = 0; i < bank->m_strips.Size(); ++i)
            strips.push_back(bank->m_strips.At(i));
    return strips;
}

// Points are stored as three consecutive numbers each, so 12 values are 4 points. A strip without
// points counts 0.
std::size_t PointCount(const tlvEclStreamLineStrip& strip)
{
    return strip.m_points ? strip.m_points->size() / 3 : 0;
}

} // namespace

// Any selector other than 1 or 2 falls back to the water fraction.
const char* tlvReservoirModel::FlowArrayName(int flowSelector)
{
    switch (flowSelector) {
    case 1: return "IFRACRES";
    case 2: return "IFRACOIL";
    default: return "IFRACWAT";
    }
}

// Runs in two passes over the steps: the first scales each strip's flow fractions by a well rate,
// the second sums volumes over all strips that share the same two end points. Saturation and pore
// volume are optional; without them the oil results are 0.
int tlvReservoirModel::ComputeStreamlineFlows(int flowSelector)
{
    if (!m_geologicalModel)
        return kAnalysisNoGeologicalModel;
    if (!m_solution)
        return kAnalysisNoRestart;
    if (!m_streamLines || !m_streamLines->m_steps)
        return kAnalysisNoStreamlines;
    const tlvGeologicalModel& grid = *m_geologicalModel;
    const std::string flowName = FlowArrayName(flowSelector);
    const auto& steps = *m_streamLines->m_steps;

    tlvSolutionPropertyArray* oilSaturations = m_solution->FindPropertyArray("SOIL");
    tlvSolutionPropertyArray* poreVolumes = m_solution->FindPropertyArray("RPORV");
    const std::size_t activeCount = grid.m_activeList.size();
    std::vector<double> stepTimes(steps.Size());
    for (std::size_t s = 0; s < steps.Size(); ++s) {
        // The step times are kept because both passes need the same keys for the wells and for the
        // property lookups.
        stepTimes[s] = StepDays(grid.m_startDate, steps.At(s)->m_dateTime);
        tlvSolutionProperty* soil = oilSaturations ? oilSaturations->FindAtTime(stepTimes[s]) : nullptr;
        tlvSolutionProperty* rporv = poreVolumes ? poreVolumes->FindAtTime(stepTimes[s]) : nullptr;
        if (soil && rporv &&
            (soil->GetRealArray()->size() < activeCount || rporv->GetRealArray()->size() < activeCount))
            return kAnalysisInputMissing;
    }

    // Bundle flow: the strip's flow fraction times the rate of its begin well at the step.
    for (std::size_t s = 0; s < steps.Size(); ++s) {
        for (tlvEclStreamLineStrip* strip : StripsOf(*steps.At(s))) {
            const std::vector<double>* flow = strip->GetValues(flowName);
            // The rate stays 0 when the wells, the begin well or its state at this time cannot be
            // found, and the strip's bundle flow is then 0 throughout. The sign of the rate is
            // dropped.
            double rate = 0.0;
            if (m_solution->m_wells)
                if (tlvWellModel* well = m_solution->m_wells->m_wells->Find(strip->GetBeginName()))
                    if (tlvWellDynamic* state = well->m_dynamics->Find(stepTimes[s]))
                        rate = std::abs(state->GetXwelValue(1));
            // A strip without the flow array carries nothing.
            std::vector<double> values = flow ? *flow : std::vector<double>(PointCount(*strip), 0.0);
            for (double& value : values)
                value *= rate;
            *strip->AddValues(kBundleFlow) = std::move(values);
        }
    }

    // Bundle oil volume and oil ratio over the distinct active cells the bundle's strips cross.
    const int64_t cellCount = grid.CellCount64();
    for (std::size_t s = 0; s < steps.Size(); ++s) {
        const std::vector<tlvEclStreamLineStrip*> strips = StripsOf(*steps.At(s));
        utils::tlvIdPtrVector<std::string, Bundle> bundles;
        std::vector<Bundle*> bundleOfStrip;
        for (tlvEclStreamLineStrip* strip : strips) {
            // The key is directed: strips from A to B and strips from B to A form two bundles.
            const std::string key = strip->GetBeginName() + "@" + strip->GetEndName();
            Bundle* bundle = bundles.Find(key);
            if (!bundle) {
                bundles.Add(key, std::make_unique<Bundle>());
                bundle = bundles.Back();
            }
            // Cell ids on a strip count from 1, while the active map counts from 0. Ids outside 1
            // to cellCount are ignored.
            if (strip->m_cellIds)
                for (const int32_t id : *strip->m_cellIds)
                    if (id >= 1 && id <= cellCount)
                        bundle->cells.push_back(id - 1);
            bundleOfStrip.push_back(bundle);
        }
        tlvSolutionProperty* soil = oilSaturations ? oilSaturations->FindAtTime(stepTimes[s]) : nullptr;
        tlvSolutionProperty* rporv = poreVolumes ? poreVolumes->FindAtTime(stepTimes[s]) : nullptr;
        for (std::size_t b = 0; b < bundles.Size(); ++b) {
            Bundle& bundle = *bundles.At(b);
            // Sorting comes first because std::unique removes only adjacent repeats: 5 3 5 becomes
            // 3 5 5 and then 3 5. A cell crossed by several strips of the bundle thus counts once.
            std::sort(bundle.cells.begin(), bundle.cells.end());
            bundle.cells.erase(std::unique(bundle.cells.begin(), bundle.cells.end()), bundle.cells.end());
            // The bundle keeps its zero sums, and its strips still receive their arrays below.
            if (!soil || !rporv)
                continue;
            const std::vector<float>& so = *soil->GetRealArray();
            const std::vector<float>& pv = *rporv->GetRealArray();
            for (const int32_t g : bundle.cells) {
                const int32_t a =
                    std::size_t(g) < grid.m_activeMap.size() ? grid.m_activeMap[std::size_t(g)] : -1;
                // Inactive cells have no saturation or pore volume and add nothing.
                if (a < 0 || std::size_t(a) >= activeCount)
                    continue;
                bundle.oilVolume += so[std::size_t(a)] * pv[std::size_t(a)];
                bundle.poreVolume += pv[std::size_t(a)];
            }
        }
        for (std::size_t i = 0; i < strips.size(); ++i) {
            const Bundle& bundle = *bundleOfStrip[i];
            // These arrays hold one entry per crossed cell id, not per point, and each entry
            // repeats the bundle's value.
            const std::size_t m = strips[i]->m_cellIds ? strips[i]->m_cellIds->size() : 0;
            *strips[i]->AddValues(kBundleOil) = std::vector<double>(m, bundle.oilVolume);
            // This is the mean oil saturation weighted by pore volume. Saturations 0.6 and 0.2
            // with pore volumes 100 and 300 give 120 / 400 = 0.3.
            const double ratio = bundle.poreVolume == 0.0 ? 0.0 : bundle.oilVolume / bundle.poreVolume;
            *strips[i]->AddValues(kBundleOilRatio) = std::vector<double>(m, ratio);
        }
    }
    // Called once at the end, when every strip has its three new arrays.
    m_streamLines->PostProcess(0);
    return 0;
}

// Needs the two time-of-flight arrays and the pore volumes. A report time that lacks one of them
// is not an error; its outputs stay at 0.
int tlvReservoirModel::ComputeLorenzCurve()
{
    if (!m_geologicalModel)
        return kAnalysisNoGeologicalModel;
    if (!m_solution)
        return kAnalysisNoRestart;
    tlvSolutionPropertyArray* timeEnd = m_solution->FindPropertyArray(kLorenzRestartArrays[0]);
    tlvSolutionPropertyArray* timeBegin = m_solution->FindPropertyArray(kLorenzRestartArrays[1]);
    tlvSolutionPropertyArray* poreVolumes = m_solution->FindPropertyArray(kLorenzRestartArrays[2]);
    if (!timeEnd || !timeBegin || !poreVolumes)
        return kAnalysisInputMissing;
    const std::vector<double> times = m_solution->m_stepTimes;
    for (const double t : times) {
        tlvSolutionProperty* end = timeEnd->FindAtTime(t);
        tlvSolutionProperty* begin = timeBegin->FindAtTime(t);
        tlvSolutionProperty* pv = poreVolumes->FindAtTime(t);
        if (end && begin && pv &&
            (begin->GetRealArray()->size() != end->GetRealArray()->size() ||
             pv->GetRealArray()->size() != end->GetRealArray()->size()))
            return kAnalysisInputMissing;
    }

    tlvSolutionPropertyArray* outputs[3];
    const char* const names[3] = {kLorenzFlow, kLorenzStorage, kLorenzCoefficient};
    for (int o = 0; o < 3; ++o) {
        m_solution->AddPropertyArray(names[o]);
        if (!(outputs[o] = m_solution->FindPropertyArray(names[o])))
            return kAnalysisOutputMissing;
    }
    // Zeros are written first so that a time that is skipped, or left early by ComputeLorenzStep,
    // still has values of the right length. Without the first time-of-flight array that length is
    // 0.
    for (const double t : times) {
        tlvSolutionProperty* end = timeEnd->FindAtTime(t);
        const std::size_t n = end ? end->GetRealArray()->size() : 0;
        for (int o = 0; o < 3; ++o)
            outputs[o]->AddValues(t, std::vector<float>(n, 0.0f));
    }
    for (const double t : times) {
        tlvSolutionProperty* end = timeEnd->FindAtTime(t);
        tlvSolutionProperty* begin = timeBegin->FindAtTime(t);
        tlvSolutionProperty* pv = poreVolumes->FindAtTime(t);
        tlvSolutionProperty* f = outputs[0]->FindAtTime(t);
        tlvSolutionProperty* phi = outputs[1]->FindAtTime(t);
        tlvSolutionProperty* lc = outputs[2]->FindAtTime(t);
        if (end && begin && pv && f && phi && lc)
            ComputeLorenzStep(t, begin, end, pv, f, phi, lc);
    }
    return 0;
}

// Orders the cells by total time of flight, fastest first, and accumulates pore volume and pore
// volume over time along that order. Both running sums are divided by their totals and stored by
// rank: entry k belongs to the k-th fastest cell, not to active cell k.
int tlvReservoirModel::ComputeLorenzStep(double /*time*/, tlvSolutionProperty* timeBegin,
                                         tlvSolutionProperty* timeEnd, tlvSolutionProperty* porevolume,
                                         tlvSolutionProperty* flowCapacity,
                                         tlvSolutionProperty* storageCapacity,
                                         tlvSolutionProperty* coefficient)
{
    if (!timeBegin || !timeEnd || !porevolume || !flowCapacity || !storageCapacity || !coefficient)
        return kAnalysisInputMissing;
    const std::vector<float>& end = *timeEnd->GetRealArray();
    const std::vector<float>& begin = *timeBegin->GetRealArray();
    const std::vector<float>& pv = *porevolume->GetRealArray();
    const std::size_t n = end.size();
    if (begin.size() < n || pv.size() < n)
        return kAnalysisInputMissing;
    if (n == 0)
        return 0;

    std::vector<float> tau(n);
    for (std::size_t i = 0; i < n; ++i)
        tau[i] = end[i] + begin[i];
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Sorts indices and leaves tau in place, so pore volumes can still be looked up by cell. The
    // stable sort keeps cells with equal times in cell order, which makes the curve repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return tau[a] < tau[b]; });

    std::vector<float> phi(n), f(n);
    float storage = 0.0f, flow = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t cell = order[k];
        storage += pv[cell];
        // A cell with time 0 adds its storage but no flow, which avoids dividing by zero.
        flow += tau[cell] == 0.0f ? 0.0f : pv[cell] / tau[cell];
        phi[k] = storage;
        f[k] = flow;
    }
    // Without pore volume or flow capacity the curve is undefined: the step keeps its zeros.
    const float totalStorage = phi[n - 1], totalFlow = f[n - 1];
    // Returns success, since a layer of empty or unreached cells is a valid input.
    if (totalStorage == 0.0f || totalFlow == 0.0f || !std::isfinite(totalStorage) ||
        !std::isfinite(totalFlow))
        return 0;
    // With pore volumes 1 and 1 and times 1 and 4, the sums are 1, 2 for storage and 1, 1.25 for
    // flow. Dividing by the last entries gives 0.5, 1 and 0.8, 1.
    for (std::size_t k = 0; k < n; ++k) {
        phi[k] /= totalStorage;
        f[k] /= totalFlow;
    }
    float area = 0.0f;
    for (std::size_t k = 1; k < n; ++k)
        area += std::abs(phi[k] - phi[k - 1]) * (f[k] + f[k - 1]) * 0.5f;
    const float lorenz = (area - f[n - 1] * phi[n - 1] * 0.5f) * 2.0f;

    *flowCapacity->GetRealArray() = std::move(f);
    *storageCapacity->GetRealArray() = std::move(phi);
    // The step has a single coefficient; it is repeated for each cell so that it can be stored
    // like any other property.
    coefficient->GetRealArray()->assign(n, lorenz);
    return 0;
}
