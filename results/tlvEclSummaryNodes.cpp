#include "results/tlvEclSummaryNodes.h"

#include <memory>

tlvEclSummaryNode* tlvEclSummaryNodes::FindNode(const std::string& name) const
{
    for (std::size_t i = 0; i < m_nodes.Size(); ++i) {
        tlvEclSummaryNode* node = m_nodes.At(i);
        if (node && node->m_name == name)
            return node;
    }
    return nullptr;
}

tlvEclSummaryNode* tlvEclSummaryNodes::FindOrAddNode(const std::string& name)
{
    if (tlvEclSummaryNode* node = FindNode(name))
        return node;
    m_nodes.Add(0, std::make_unique<tlvEclSummaryNode>(name));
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
