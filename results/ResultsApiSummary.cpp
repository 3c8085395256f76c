// The summary, restart-solution and well queries of the flat interface.
#include "results/ResultsApi.h"

#include "results/tlvResModelManager.h"

namespace {

// The forms without a model pass this pointer on untested; SummaryOf and SolutionOf do the null
// check.
const tlvReservoirModel* Current()
{
    return g_resModelManager->GetCurrentModel();
}

// Null for a null model and for a model without a summary alike, which is why both end in -115
// below. The model keeps ownership.
const tlvSummaryResult* SummaryOf(const tlvReservoirModel* model)
{
    return model ? model->m_summary.get() : nullptr;
}

// The counterpart for restart data: callers with a return code turn its null into -116.
const tlvSolutionResult* SolutionOf(const tlvReservoirModel* model)
{
    return model ? model->m_solution.get() : nullptr;
}

// The member pointer selects the node table, so wells, groups and aquifers share one body and the
// same codes. With a summary present the result is whatever GetNodeNames returns, not a fixed 0.
int NodeNames(const tlvReservoirModel* model, tlvEclSummaryNodes tlvSummaryResult::*nodes,
              std::vector<std::string>& names)
{
    // Cleared before the first test, so a failed call leaves an empty list and not the names of an
    // earlier one.
    names.clear();
    const tlvSummaryResult* summary = SummaryOf(model);
    if (!summary)
        return -115;
    return (summary->*nodes).GetNodeNames(names);
}

// Returns -115 without a summary and -106 for a name the selected table does not hold; keywords is
// empty in both cases.
int NodeKeywords(const tlvReservoirModel* model, tlvEclSummaryNodes tlvSummaryResult::*nodes,
                 const std::string& name, std::vector<std::string>& keywords)
{
    keywords.clear();
    const tlvSummaryResult* summary = SummaryOf(model);
    if (!summary)
        return -115;
    const tlvEclSummaryNode* node = (summary->*nodes).FindNode(name);
    if (!node)
        return -106;
    node->GetKeywords(keywords);
    return 0;
}

} // namespace

bool HasSummaryResult()
{
    return HasSummaryResult(Current());
}

// True says only that a summary is attached; its node tables may still be empty.
bool HasSummaryResult(const tlvReservoirModel* model)
{
    return SummaryOf(model) != nullptr;
}

int GetWellNames(std::vector<std::string>& names)
{
    return GetWellNames(Current(), names);
}

int GetWellNames(const tlvReservoirModel* model, std::vector<std::string>& names)
{
    // A pointer to member needs no object, so the summary is not touched until NodeNames has
    // tested it for null.
    return NodeNames(model, &tlvSummaryResult::m_wells, names);
}

int GetGroupNames(std::vector<std::string>& names)
{
    return GetGroupNames(Current(), names);
}

int GetGroupNames(const tlvReservoirModel* model, std::vector<std::string>& names)
{
    return NodeNames(model, &tlvSummaryResult::m_groups, names);
}

int GetAquiferNames(std::vector<std::string>& names)
{
    return GetAquiferNames(Current(), names);
}

int GetAquiferNames(const tlvReservoirModel* model, std::vector<std::string>& names)
{
    return NodeNames(model, &tlvSummaryResult::m_aquifers, names);
}

int GetWellKeywords(const std::string& well, std::vector<std::string>& keywords)
{
    return GetWellKeywords(Current(), well, keywords);
}

int GetWellKeywords(const tlvReservoirModel* model, const std::string& well, std::vector<std::string>& keywords)
{
    return NodeKeywords(model, &tlvSummaryResult::m_wells, well, keywords);
}

int GetGroupKeywords(const std::string& group, std::vector<std::string>& keywords)
{
    return GetGroupKeywords(Current(), group, keywords);
}

int GetGroupKeywords(const tlvReservoirModel* model, const std::string& group, std::vector<std::string>& keywords)
{
    return NodeKeywords(model, &tlvSummaryResult::m_groups, group, keywords);
}

int GetAquiferKeywords(const std::string& aquifer, std::vector<std::string>& keywords)
{
    return GetAquiferKeywords(Current(), aquifer, keywords);
}

int GetAquiferKeywords(const tlvReservoirModel* model, const std::string& aquifer,
                       std::vector<std::string>& keywords)
{
    return NodeKeywords(model, &tlvSummaryResult::m_aquifers, aquifer, keywords);
}

int GetMiscKeywords(std::vector<std::string>& keywords)
{
    return GetMiscKeywords(Current(), keywords);
}

// These keywords sit under the single fixed node kMiscNodeName, so the caller gives no name. A
// summary without that node gives -106.
int GetMiscKeywords(const tlvReservoirModel* model, std::vector<std::string>& keywords)
{
    return NodeKeywords(model, &tlvSummaryResult::m_misc, kMiscNodeName, keywords);
}

int GetWellConnectionNames(const std::string& well, std::vector<std::string>& names)
{
    return GetWellConnectionNames(Current(), well, names);
}

// Connections have their own table keyed by well name, and the children of a well's node are its
// connections. -106 is returned only when the well is in neither this table nor m_wells.
int GetWellConnectionNames(const tlvReservoirModel* model, const std::string& well, std::vector<std::string>& names)
{
    names.clear();
    const tlvSummaryResult* summary = SummaryOf(model);
    if (!summary)
        return -115;
    // A well with summary vectors but none of its connections has an empty list.
    const tlvEclSummaryNode* node = summary->m_connections.FindNode(well);
    if (!node)
        return summary->m_wells.FindNode(well) ? 0 : -106;
    return node->m_children->GetNodeNames(names);
}

int GetConnectionVector(const std::string& well, const std::string& connection, const std::string& keyword,
                        std::vector<float>& values)
{
    return GetConnectionVector(Current(), well, connection, keyword, values);
}

// Goes from well to connection to keyword, which yields an index into the summary's shared
// m_vectors. A break anywhere on that path gives -106, so the code does not tell which of the
// three names was unknown.
int GetConnectionVector(const tlvReservoirModel* model, const std::string& well, const std::string& connection,
                        const std::string& keyword, std::vector<float>& values)
{
    values.clear();
    const tlvSummaryResult* summary = SummaryOf(model);
    if (!summary)
        return -115;
    const tlvEclSummaryNode* node = summary->m_connections.FindNode(well);
    // A missing well leaves cell null, and a missing cell leaves the index at -1, so the single
    // range test below covers every failed lookup.
    const tlvEclSummaryNode* cell = node ? node->m_children->FindNode(connection) : nullptr;
    const int index = cell ? cell->FindVectorIndex(keyword) : -1;
    // The index comes from the node but the vectors belong to the summary, so it is checked
    // against their number before use.
    if (index < 0 || static_cast<std::size_t>(index) >= summary->m_vectors.Size())
        return -106;
    const tlvEclSummaryVector* vector = summary->m_vectors.At(static_cast<std::size_t>(index));
    // A slot within range can still be empty.
    if (!vector)
        return -106;
    // A copy, so the caller may change the values without touching the summary.
    values = vector->m_values;
    return 0;
}

int GetSolutionPropertyNames(std::vector<std::string>& names)
{
    return GetSolutionPropertyNames(Current(), names);
}

int GetSolutionPropertyNames(const tlvReservoirModel* model, std::vector<std::string>& names)
{
    names.clear();
    const tlvSolutionResult* solution = SolutionOf(model);
    if (!solution)
        return -116;
    solution->GetPropertyArrayNames(names);
    return 0;
}

int GetSolutionPropertyAtDate(const std::string& name, const std::string& date, std::vector<float>& values)
{
    return GetSolutionPropertyAtDate(Current(), name, date, values);
}

// Returns -116 without restart data, -106 for an unknown property and -117 when the property has
// no entry at the date. The name is looked up first, so an unknown name with an unknown date gives
// -106.
int GetSolutionPropertyAtDate(const tlvReservoirModel* model, const std::string& name, const std::string& date,
                              std::vector<float>& values)
{
    values.clear();
    const tlvSolutionResult* solution = SolutionOf(model);
    if (!solution)
        return -116;
    tlvSolutionPropertyArray* array = solution->FindPropertyArray(name);
    if (!array)
        return -106;
    // Entries are found by days, not by date text, hence the conversion first.
    tlvSolutionProperty* property = array->FindAtTime(solution->GetDaysAtDate(date));
    if (!property)
        return -117;
    property->CopyRealValues(values);
    return 0;
}

int GetSolutionWellNames(std::vector<std::string>& names)
{
    return GetSolutionWellNames(Current(), names);
}

int GetSolutionWellNames(const tlvReservoirModel* model, std::vector<std::string>& names)
{
    names.clear();
    const tlvSolutionResult* solution = SolutionOf(model);
    if (!solution)
        return -116;
    // These are the keys of the restart data's well table, while GetWellNames reads the summary,
    // so the two lists can differ.
    solution->m_wells->m_wells->GetKeys(names);
    return 0;
}

tlvWellDynamic* FindWellDynamic(const std::string& well, const std::string& date)
{
    return FindWellDynamic(Current(), well, date);
}

// Null has several causes that the caller cannot tell apart: no restart data, an unknown date, an
// unknown well, or a well without an entry at that time.
tlvWellDynamic* FindWellDynamic(const tlvReservoirModel* model, const std::string& well, const std::string& date)
{
    const tlvSolutionResult* solution = SolutionOf(model);
    if (!solution)
        return nullptr;
    const double days = solution->GetDaysAtDate(date);
    // -999.0 is taken as the mark for no such date. It is a whole number that a double holds
    // exactly, so a plain comparison is enough.
    if (days == -999.0)
        return nullptr;
    const tlvWellModel* wellModel = solution->m_wells->m_wells->Find(well);
    return wellModel ? wellModel->m_dynamics->Find(days) : nullptr;
}
