/*
 * Turns a constant table of quantities into lookups in both directions. Build copies the rows into
 * m_quantities, giving each quantity a GROUP and a WELL pair, and has to run before the lookups
 * can find anything. GetSimVector and GetVector go from quantity and object type to a mnemonic;
 * FindQuantity goes from a mnemonic back to the quantity key.
 */
#include "pages/pdxVectorPairTable.h"

#include <memory>

namespace {

struct Row {
    const char* key;
    const char* label;
    const char* groupSim;
    const char* groupHist;
    const char* wellSim;
    const char* wellHist;
};

// "N/A" is stored like any mnemonic: no such vector is ever found.
constexpr Row kRows[] = {
    {"LiquidProductionRate", "产液量", "GLPR", "GLPRH", "WLPR", "WLPRH"},
    {"OilProductionRate", "产油量", "GOPR", "GOPRH", "WOPR", "WOPRH"},
    {"WaterCut", "含水率", "GWCT", "GWCTH", "WWCT", "WWCTH"},
    {"GasOilRatio", "气油比", "GGOR", "GGORH", "WGOR", "WGORH"},
    {"BottomHolePressure", "压力", "FPR", "N/A", "WBHP", "WBHPH"},
    {"TubingHeadPressure", "井口压力", "N/A", "N/A", "WTHP", "WTHPH"},
    {"WaterGasRatio", "水气比", "GWGR", "GWGRH", "WWGR", "WWGRH"},
    {"CumulativeOilProduction", "累积产油量", "GOPT", "GOPTH", "WOPT", "WOPTH"},
    {"CumulativeWaterProduction", "累积产水量", "GWPT", "GWPTH", "WWPT", "WWPTH"},
    {"CumulativeLiquidProduction", "累积产液量", "GLPT", "GLPTH", "WLPT", "WLPTH"},
};

} // namespace

void pdxVectorPairTable::Build()
{
    // Clearing first lets Build run again without keeping the earlier entries.
    m_quantities.Clear();
    for (const Row& row : kRows) {
        auto quantity = std::make_unique<pdxVectorPairQuantity>();
        quantity->m_label = row.label;
        quantity->m_pairs.Add("GROUP",
                              std::make_unique<pdxVectorPair>(pdxVectorPair{"GROUP", row.groupSim, row.groupHist}));
        quantity->m_pairs.Add("WELL",
                              std::make_unique<pdxVectorPair>(pdxVectorPair{"WELL", row.wellSim, row.wellHist}));
        m_quantities.Add(row.key, std::move(quantity));
    }
}

std::string pdxVectorPairTable::GetSimVector(const std::string& quantity, const std::string& objectType) const
{
    return GetVector(quantity, objectType, false);
}

std::string pdxVectorPairTable::GetVector(const std::string& quantity, const std::string& objectType,
                                          bool historical) const
{
    const pdxVectorPairQuantity* found = m_quantities.Find(quantity);
    const pdxVectorPair* pair = found ? found->m_pairs.Find(objectType) : nullptr;
    if (!pair)
        return "";
    // A pair that exists can still hold "N/A": BottomHolePressure for GROUP with historical set
    // gives "N/A", not an empty string.
    return historical ? pair->m_histVector : pair->m_simVector;
}

std::string pdxVectorPairTable::FindQuantity(const std::string& vector) const
{
    // Several rows hold "N/A", so without this test the search would answer BottomHolePressure,
    // the first of them.
    if (vector == "N/A")
        return "";
    // Both spellings are compared: "FOPR" is found as "GOPR", while "FPR" is in the table under
    // its own name and its group form "GPR" is not.
    std::string asGroup = vector;
    if (!asGroup.empty() && asGroup.front() == 'F')
        asGroup.front() = 'G';
    for (std::size_t q = 0; q < m_quantities.Size(); ++q) {
        const pdxVectorPairQuantity* quantity = m_quantities.At(q);
        for (std::size_t p = 0; p < quantity->m_pairs.Size(); ++p) {
            const pdxVectorPair* pair = quantity->m_pairs.At(p);
            for (const std::string& name : {vector, asGroup})
                if (name == pair->m_simVector || name == pair->m_histVector)
                    return m_quantities.KeyAt(q);
        }
    }
    return "";
}
