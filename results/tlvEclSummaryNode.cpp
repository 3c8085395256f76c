/*
 * Finds and lists the vectors filed under one catalogue node by walking its entries in filing
 * order.
 */
#include "results/tlvEclSummaryNode.h"

#include "results/tlvEclSummaryNodes.h"

// Creating the child list needs the complete class, which the header only declares.
tlvEclSummaryNode::tlvEclSummaryNode(const std::string& name)
    : m_name(name), m_children(std::make_shared<tlvEclSummaryNodes>())
{
}

tlvEclSummaryNode::~tlvEclSummaryNode() = default;

int tlvEclSummaryNode::FindVectorIndex(const std::string& keyword) const
{
    // When a keyword was filed twice the earlier entry wins.
    for (const tlvEclSummaryNodeVector& entry : m_entries)
        if (entry.m_keyword == keyword)
            return entry.m_vectorIndex;
    return -1;
}

void tlvEclSummaryNode::GetKeywords(std::vector<std::string>& keywords) const
{
    keywords.clear();
    keywords.reserve(m_entries.size());
    for (const tlvEclSummaryNodeVector& entry : m_entries)
        keywords.push_back(entry.m_keyword);
}
