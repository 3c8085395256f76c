#pragma once

#include "util/tlvIdPtrVector.h"

#include <string>

// One well pair connected by streamlines, with the value of one strip array.
struct tlvWellPairValue {
    std::string m_beginName;
    std::string m_endName;
    double m_value = 0.0;
    double m_secondValue = 0.0;
    double m_factor = 0.0;
};

// The sum of the pair values of one well; role 0 when last seen as a begin, 1 as an end.
struct tlvWellFlowTotal {
    std::string m_name;
    double m_total = 0.0;
    int32_t m_role = 0;
};

// Keyed by begin name + "@" + end name.
using tlvWellPairTable = utils::tlvIdPtrVector<std::string, tlvWellPairValue>;
// Keyed by well name.
using tlvWellFlowTable = utils::tlvIdPtrVector<std::string, tlvWellFlowTotal>;

// Sums the pair values per well, in order of first appearance: always 0.
int SumWellPairValues(const tlvWellPairTable& pairs, tlvWellFlowTable& totals);
