#pragma once

#include "results/tlvEclStreamLineBank.h"
#include "util/tlvSimulationDateTime.h"

#include <memory>
#include <string>
#include <vector>

// One report step of a streamline run: its banks in file order, the phases present and the date.
class tlvEclStreamLineStep {
public:
    virtual ~tlvEclStreamLineStep() = default;

    std::string GetText() const { return m_dateTime.ToString(); }

    std::vector<std::unique_ptr<tlvEclStreamLineBank>> m_banks;
    // 3 oil and water, 5 oil and gas, 7 oil, water and gas.
    int32_t m_phaseCode = 0;
    tlvSimulationDateTime m_dateTime;
};
