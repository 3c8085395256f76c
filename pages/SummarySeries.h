#pragma once

#include "results/tlvSummaryResult.h"

#include <vector>

// Summary values of the current case as the curve pages draw them.
namespace pages {

// The current case's summary, null without a case or summary.
tlvSummaryResult* CurrentSummary();
// The vector's values as doubles; empty for a missing vector.
void VectorValues(const tlvEclSummaryVector* vector, std::vector<double>& values);
// The current case's TIME values; empty without a summary or time vector.
void TimeValues(std::vector<double>& values);

} // namespace pages
