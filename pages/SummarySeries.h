#pragma once

#include "results/tlvSummaryResult.h"

#include <vector>

class tlvReservoirModel;

// Summary values of a case as the curve pages draw them.
namespace pages {

// The case's summary, null without a case or summary.
const tlvSummaryResult* SummaryOf(const tlvReservoirModel* model);
// The vector's values as doubles; empty for a missing vector.
void VectorValues(const tlvEclSummaryVector* vector, std::vector<double>& values);
// The case's TIME values; empty without a summary or time vector.
void TimeValues(const tlvReservoirModel* model, std::vector<double>& values);

} // namespace pages
