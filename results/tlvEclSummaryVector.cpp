/*
 * Hands out a summary vector's values as a copy.
 */
#include "results/tlvEclSummaryVector.h"

int tlvEclSummaryVector::GetValues(std::vector<float>& values) const
{
    if (m_values.empty())
        return -113;
    values = m_values;
    return 0;
}
