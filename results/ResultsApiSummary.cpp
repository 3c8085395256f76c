// The summary, restart-solution and well queries of the flat interface.
#include "results/ResultsApi.h"

#include "results/tlvResModelManager.h"

namespace {

tlvSummaryResult* CurrentSummary()
{
    tlvReservoirModel* model = g_resModelManager->GetCurrentModel();
    return model ? model->m_summary.get() : nullptr;
}

tlvSolutionResult* CurrentSolution()
{
    tlvReservoirModel* model = g_resModelManager->GetCurrentModel();
    return model ? model->m_solution.get() : nullptr;
}

int NodeNames(tlvEclSummaryNodes tlvSummaryResult::*nodes, std::vector<std::string>& names)
{
    names.clear();
    const tlvSummaryResult* summary = CurrentSummary();
    if (!summary)
        return -115;
    return (summary->*nodes).GetNodeNames(names);
}

int NodeKeywords(tlvEclSummaryNodes tlvSummaryResult::*nodes, const std::string& name,
                 std::vector<std::string>& keywords)
{
    keywords.clear();
    const tlvSummaryResult* summary = CurrentSummary();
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
    return CurrentSummary() != nullptr;
}

int GetWellNames(std::vector<std::string>& names)
{
    return NodeNames(&tlvSummaryResult::m_wells, names);
}

int GetGroupNames(std::vector<std::string>& names)
{
    return NodeNames(&tlvSummaryResult::m_groups, names);
}

int GetAquiferNames(std::vector<std::string>& names)
{
    return NodeNames(&tlvSummaryResult::m_aquifers, names);
}

int GetWellKeywords(const std::string& well, std::vector<std::string>& keywords)
{
    return NodeKeywords(&tlvSummaryResult::m_wells, well, keywords);
}

int GetGroupKeywords(const std::string& group, std::vector<std::string>& keywords)
{
    return NodeKeywords(&tlvSummaryResult::m_groups, group, keywords);
}

int GetAquiferKeywords(const std::string& aquifer, std::vector<std::string>& keywords)
{
    return NodeKeywords(&tlvSummaryResult::m_aquifers, aquifer, keywords);
}

int GetMiscKeywords(std::vector<std::string>& keywords)
{
    return NodeKeywords(&tlvSummaryResult::m_misc, kMiscNodeName, keywords);
}

int GetWellConnectionNames(const std::string& well, std::vector<std::string>& names)
{
    names.clear();
    const tlvSummaryResult* summary = CurrentSummary();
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
    values.clear();
    const tlvSummaryResult* summary = CurrentSummary();
    if (!summary)
        return -115;
    const tlvEclSummaryNode* node = summary->m_connections.FindNode(well);
    const tlvEclSummaryNode* cell = node ? node->m_children->FindNode(connection) : nullptr;
    const int index = cell ? cell->FindVectorIndex(keyword) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= summary->m_vectors.Size())
        return -106;
    const tlvEclSummaryVector* vector = summary->m_vectors.At(static_cast<std::size_t>(index));
    if (!vector)
        return -106;
    values = vector->m_values;
    return 0;
}

int GetSolutionPropertyNames(std::vector<std::string>& names)
{
    names.clear();
    const tlvSolutionResult* solution = CurrentSolution();
    if (!solution)
        return -116;
    solution->GetPropertyArrayNames(names);
    return 0;
}

int GetSolutionPropertyAtDate(const std::string& name, const std::string& date, std::vector<float>& values)
{
    values.clear();
    const tlvSolutionResult* solution = CurrentSolution();
    if (!solution)
        return -116;
    tlvSolutionPropertyArray* array = solution->FindPropertyArray(name);
    if (!array)
        return -106;
    tlvSolutionProperty* property = array->FindAtTime(solution->GetDaysAtDate(date));
    if (!property)
        return -117;
    property->CopyRealValues(values);
    return 0;
}

int GetSolutionWellNames(std::vector<std::string>& names)
{
    names.clear();
    const tlvSolutionResult* solution = CurrentSolution();
    if (!solution)
        return -116;
    solution->m_wells->m_wells->GetKeys(names);
    return 0;
}

tlvWellDynamic* FindWellDynamic(const std::string& well, const std::string& date)
{
    const tlvSolutionResult* solution = CurrentSolution();
    if (!solution)
        return nullptr;
    const double days = solution->GetDaysAtDate(date);
    if (days == -999.0)
        return nullptr;
    const tlvWellModel* model = solution->m_wells->m_wells->Find(well);
    return model ? model->m_dynamics->Find(days) : nullptr;
}
