#pragma once

#include "results/tlvEclStreamLineStrip.h"
#include "results/tlvIStreamLineBank.h"
#include "util/tlvIdPtrVector.h"

class tlvEclStreamLineBank : public tlvIStreamLineBank {
public:
    tlvIStreamLineStrip* GetStrip(int index) const override;
    int GetStripCount() const override { return static_cast<int>(m_strips.Size()); }
    int AddStrip(int key, std::unique_ptr<tlvIStreamLineStrip> strip) override;

    // The strip at index as the class the bank keeps; null when out of range.
    tlvEclStreamLineStrip* GetEclStrip(int index) const;

    utils::tlvIdPtrVector<int, tlvEclStreamLineStrip> m_strips;
};
