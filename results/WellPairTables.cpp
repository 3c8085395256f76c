/*
 * Adds the value of each pair to the totals of both its wells, creating a total when a name first
 * appears.
 */
#include "results/WellPairTables.h"

namespace {

void AddToWell(tlvWellFlowTable& totals, const std::string& name, double value, int32_t role)
{
    tlvWellFlowTotal* total = totals.Find(name);
    if (!total) {
        totals.Add(name, std::make_unique<tlvWellFlowTotal>(tlvWellFlowTotal{name, 0.0, 0}));
        total = totals.Back();
    }
    total->m_total += value;
    // The latest role wins: an end well that begins a later pair finishes with 0.
    total->m_role = role;
}

} // namespace

int SumWellPairValues(const tlvWellPairTable& pairs, tlvWellFlowTable& totals)
{
    totals.Clear();
    for (size_t i = 0; i < pairs.Size(); ++i) {
        const tlvWellPairValue* pair = pairs.At(i);
        if (!pair)
            continue;
        AddToWell(totals, pair->m_beginName, pair->m_value, 0);
        AddToWell(totals, pair->m_endName, pair->m_value, 1);
    }
    return 0;
}
