#pragma once

#include "util/tlvIdPtrVector.h"

#include <string>

// The two summary mnemonics that compare one quantity of one object type: simulated and history.
struct pdxVectorPair {
    std::string m_objectType; // "GROUP" or "WELL"
    std::string m_simVector;
    std::string m_histVector;
};

// One compared quantity: its pairs by object type and its display label (UTF-8).
struct pdxVectorPairQuantity {
    talven::utils::tlvIdPtrVector<std::string, pdxVectorPair> m_pairs;
    std::string m_label;
};

// The fixed table of compared quantities (oil rate, water cut ...), in insertion order.
class pdxVectorPairTable {
public:
    // Empties the table and adds the ten quantities.
    void Build();
    // The simulated mnemonic; "" when the quantity or the object type is absent.
    std::string GetSimVector(const std::string& quantity, const std::string& objectType) const;
    // The history mnemonic with historical set, else the simulated one; "" when absent.
    std::string GetVector(const std::string& quantity, const std::string& objectType, bool historical) const;
    // The quantity key whose simulated or history mnemonic is vector, a field vector ("FOPR")
    // counting as its group one ("GOPR"); "" for a mnemonic of no quantity.
    std::string FindQuantity(const std::string& vector) const;

    talven::utils::tlvIdPtrVector<std::string, pdxVectorPairQuantity> m_quantities;
};
