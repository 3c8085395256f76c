/*
 * Copies summary data of a case into plain double arrays; both filling functions empty the
 * caller's array first, so missing data never leaves an earlier curve's values behind.
 */
#include "pages/SummarySeries.h"

#include "results/tlvReservoirModel.h"

#include <stdexcept>

namespace pages {

const tlvSummaryResult* SummaryOf(const tlvReservoirModel* model)
{
    return model ? model->m_summary.get() : nullptr;
}

void VectorValues(const tlvEclSummaryVector* vector, std::vector<double>& values)
{
    values.clear();
    if (vector)
        values.assign(vector->m_values.begin(), vector->m_values.end());
}

void TimeValues(const tlvReservoirModel* model, std::vector<double>& values)
{
    values.clear();
    const tlvSummaryResult* summary = SummaryOf(model);
    // A summary without a time vector draws its curves without points.
    if (summary && summary->GetVectorCount() > 0) {
        // Without this catch the out_of_range would reach the caller; here it ends like a case
        // without a summary, with no values.
        try {
            VectorValues(summary->GetTimeVector(), values);
        } catch (const std::out_of_range&) {
            values.clear();
        }
    }
}

} // namespace pages
