#pragma once

#include "util/tlvIdPtrVector.h"

#include <string>

// One well of the injection-optimisation list: its name and its adjusted rate; the other numbers
// are kept for the list's layout and stay 0.
struct WellRateItem {
    std::string m_name;
    double m_value = 0.0;
    double m_value2 = 0.0;
    double m_value3 = 0.0;
    int m_flag = 0;
};

// Keyed by well name; owns its records, so clearing the list deletes them.
using WellRateList = utils::tlvIdPtrVector<std::string, WellRateItem>;
