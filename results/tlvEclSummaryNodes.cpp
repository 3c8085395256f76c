/*
 * Keeps catalogue nodes in a list that owns them and in a map that finds them by name. Adding
 * looks in the map first, so a known name returns its existing node.
 */
#include "results/tlvEclSummaryNodes.h"

#include <memory>

tlvEclSummaryNode* tlvEclSummaryNodes::FindNode(const std::string& name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

tlvEclSummaryNode* tlvEclSummaryNodes::FindOrAddNode(const std::string& name)
{
    if (tlvEclSummaryNode* node = FindNode(name))
        return node;
    m_nodes.Add(0, std::make_unique<tlvEclSummaryNode>(name));
    // The map borrows the pointer of the node just appended, so this must follow the Add.
    m_byName.emplace(name, m_nodes.Back());
    return m_nodes.Back();
}

int tlvEclSummaryNodes::GetNodeNames(std::vector<std::string>& names) const
{
    names.clear();
    names.reserve(m_nodes.Size());
    for (std::size_t i = 0; i < m_nodes.Size(); ++i)
        if (const tlvEclSummaryNode* node = m_nodes.At(i))
            names.push_back(node->m_name);
    return 0;
}
