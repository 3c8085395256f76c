// The summary catalogue: names, units, the time vector and the filing of every vector under a
// node of its category.
#include "results/tlvSummaryResult.h"

#include <stdexcept>

namespace {

// Group and well vectors of this name belong to no well or group.
const std::string kNoName = ":+:+:+:+";

// m_units is empty when the SMSPEC had no UNITS record, so an index outside the list gives the
// fallback instead of a read past its end. T is deduced from the list and from the fallback, so
// both must agree; that is why callers pass std::string() and not a literal.
template <typename T>
T EntryOr(const std::vector<T>& list, int index, T fallback)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : fallback;
}

} // namespace

// Gives the "i,j,k" text that names a cell node. In run-summary mode the text comes from
// m_cellTexts, and is empty where that list has no entry; otherwise it is worked out from the cell
// number. The catalogue needs the grid dimensions only here, so a case without connection or block
// vectors can be filed without them.
std::string tlvSummaryResult::CellText(int vectorIndex, bool fromRsm) const
{
    if (fromRsm)
        return EntryOr(m_cellTexts, vectorIndex, std::string());
    if (m_nx < 1 || m_ny < 1 || m_nz < 1)
        throw std::runtime_error("Dimensions are not input correctly.");
    // The number is a 1-based global cell number, I fastest.
    const long long n = EntryOr(m_numbers, vectorIndex, 0);
    // With m_nx 10 and m_ny 5 a layer has 50 cells. Number 100 gives k = 99 / 50 + 1 = 2, r = 50,
    // j = 49 / 10 + 1 = 5 and i = 10, so "10,5,2". Taking 1 off before each division keeps the
    // last cell of a row or layer from slipping into the next one.
    const long long layer = static_cast<long long>(m_nx) * m_ny;
    const long long k = (n - 1) / layer + 1;
    const long long r = n - (k - 1) * layer;
    const long long j = (r - 1) / m_nx + 1;
    const long long i = r - (j - 1) * m_nx;
    return std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k);
}

// Works in two passes: the first gives the vectors their names and units, the second files them by
// the first letters of the keyword and reads those names. The time vector is chosen after the
// filing, so when none is found the nodes are already filled and m_timeVectorIndex is still -1.
int tlvSummaryResult::BuildCatalogue(bool fromRsm)
{
    if (m_vectors.Size() == 0)
        return -101;
    // Only positions that hold a vector are catalogued (a DIMENS count may exceed the KEYWORDS).
    const int count = std::min<int>(m_vectorCount, static_cast<int>(m_vectors.Size()));
    // A flag stays 0 for TIME and DATE, for group and well vectors without a name, and for
    // connection and block vectors whose number is not positive.
    m_filed.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    for (int i = 0; i < count; ++i) {
        tlvEclSummaryVector* vector = m_vectors.At(static_cast<std::size_t>(i));
        vector->SetName(EntryOr(m_names, i, std::string()));
        vector->SetUnit(EntryOr(m_units, i, std::string()));
    }
    // Emptying the nodes first keeps a second build from listing the same vectors twice.
    for (tlvEclSummaryNodes* nodes : {&m_wells, &m_groups, &m_aquifers, &m_regions, &m_connections, &m_blocks, &m_misc})
        nodes->Clear();
    m_timeVectorIndex = -1;

    int timeIndex = -1;
    int dateIndex = -1;
    // Vectors of one name share a node. The entry stores the position in m_vectors, not a pointer,
    // so that order must not change after the build.
    auto file = [this](tlvEclSummaryNodes& nodes, const std::string& name, const std::string& keyword, int i) {
        nodes.FindOrAddNode(name)->m_entries.emplace_back(keyword, i);
        m_filed[static_cast<std::size_t>(i)] = 1;
    };
    auto fileUnderCell = [this](tlvEclSummaryNodes& nodes, const std::string& name, const std::string& cell,
                                const std::string& keyword, int i) {
        tlvEclSummaryNode* parent = nodes.FindOrAddNode(name);
        parent->m_children->FindOrAddNode(cell)->m_entries.emplace_back(keyword, i);
        m_filed[static_cast<std::size_t>(i)] = 1;
    };

    for (int i = 0; i < count; ++i) {
        const tlvEclSummaryVector* vector = m_vectors.At(static_cast<std::size_t>(i));
        const std::string& keyword = vector->m_keyword;
        const std::string& name = vector->m_name;
        const int number = EntryOr(m_numbers, i, 0);
        const char first = keyword.empty() ? '\0' : keyword[0];
        if (keyword == "TIME") {
            timeIndex = i;
        } else if (keyword == "DATE") {
            dateIndex = i;
        } else if (first == 'F') {
            file(m_groups, "FIELD", keyword, i);
        } else if (first == 'G') {
            if (name != kNoName)
                file(m_groups, name, keyword, i);
        } else if (first == 'W') {
            if (name != kNoName)
                file(m_wells, name, keyword, i);
        } else if (first == 'A') {
            file(m_aquifers, std::to_string(number), keyword, i);
        } else if (first == 'R' && keyword.size() >= 3 && keyword[2] == 'F') {
            // Region-to-region flows pack the pair as r1 + 32768 * (r2 + 10).
            const int r1 = number % 32768;
            // The pair 1 and 2 is stored as 1 + 32768 * 12 = 393217. The remainder gives r1 = 1,
            // and 393216 / 32768 - 10 gives r2 = 2, so the node is "1,2".
            const int r2 = (number - r1) / 32768 - 10;
            file(m_regions, std::to_string(r1) + "," + std::to_string(r2), keyword, i);
        } else if (first == 'R') {
            file(m_regions, std::to_string(number), keyword, i);
        } else if (first == 'C') {
            // Cell numbers count from 1, so a vector with number 0 or less has no cell and is left
            // unfiled.
            if (number > 0)
                fileUnderCell(m_connections, name, CellText(i, fromRsm), keyword, i);
        } else if (first == 'B') {
            if (number > 0)
                fileUnderCell(m_blocks, kBlockNodeName, CellText(i, fromRsm), keyword, i);
        } else if (m_filed[static_cast<std::size_t>(i)] == 0) {
            file(m_misc, kMiscNodeName, keyword, i);
        }
    }
    // TIME wins over DATE wherever the two stand in the list; if a keyword is repeated, its last
    // position is used.
    if (timeIndex >= 0)
        m_timeVectorIndex = timeIndex;
    else if (dateIndex >= 0)
        m_timeVectorIndex = dateIndex;
    else
        throw std::runtime_error("No DATE or TIME vector found");
    return 0;
}

// Returns null both for an unknown name and for a keyword the node does not hold. The vector stays
// owned by m_vectors.
tlvEclSummaryVector* tlvSummaryResult::VectorUnder(const tlvEclSummaryNodes& nodes, const std::string& name,
                                                   const std::string& keyword) const
{
    const tlvEclSummaryNode* node = nodes.FindNode(name);
    if (!node)
        return nullptr;
    const int index = node->FindVectorIndex(keyword);
    if (index < 0)
        return nullptr;
    return m_vectors.At(static_cast<std::size_t>(index));
}

tlvEclSummaryVector* tlvSummaryResult::GetWellVector(const std::string& well, const std::string& keyword) const
{
    return VectorUnder(m_wells, well, keyword);
}

tlvEclSummaryVector* tlvSummaryResult::GetGroupVector(const std::string& group, const std::string& keyword) const
{
    return VectorUnder(m_groups, group, keyword);
}

// The aquifer is looked up by its number as plain decimal text, the form BuildCatalogue files it
// under: "3", not "03".
tlvEclSummaryVector* tlvSummaryResult::GetAquiferVector(const std::string& aquifer, const std::string& keyword) const
{
    return VectorUnder(m_aquifers, aquifer, keyword);
}

tlvEclSummaryVector* tlvSummaryResult::GetMiscVector(const std::string& keyword) const
{
    return VectorUnder(m_misc, kMiscNodeName, keyword);
}

tlvEclSummaryVector* tlvSummaryResult::GetTimeVector() const
{
    if (m_timeVectorIndex < 0)
        throw std::out_of_range("index is out of range");
    return m_vectors.At(static_cast<std::size_t>(m_timeVectorIndex));
}

int tlvSummaryResult::GetConnectionKeywords(const std::string& well, const std::string& cell,
                                            std::vector<std::string>& keywords) const
{
    keywords.clear();
    const tlvEclSummaryNode* node = m_connections.FindNode(well);
    const tlvEclSummaryNode* child = node ? node->m_children->FindNode(cell) : nullptr;
    if (!child)
        return -106;
    child->GetKeywords(keywords);
    return 0;
}
