#include "pages/SummarySeries.h"

#include "results/tlvResModelManager.h"

namespace pages {

tlvSummaryResult* CurrentSummary()
{
    tlvReservoirModel* model = g_resModelManager->GetCurrentModel();
    return model ? model->m_summary.get() : nullptr;
}

void VectorValues(const tlvEclSummaryVector* vector, std::vector<double>& values)
{
    values.clear();
    if (vector)
        values.assign(vector->m_values.begin(), vector->m_values.end());
}

void TimeValues(std::vector<double>& values)
{
    values.clear();
    const tlvSummaryResult* summary = CurrentSummary();
    // A summary without a time vector draws its curves without points.
    if (summary && summary->GetVectorCount() > 0) {
        try {
            VectorValues(summary->GetTimeVector(), values);
        } catch (const std::out_of_range&) {
            values.clear();
        }
    }
}

} // namespace pages
