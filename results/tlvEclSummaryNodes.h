#pragma once

#include "results/tlvEclSummaryNode.h"
#include "util/tlvIdPtrVector.h"

#include <string>
#include <unordered_map>
#include <vector>

// The nodes of one catalogue category in the order they were created. Every key is 0: nodes are
// found by name, and a name is created only once.
class tlvEclSummaryNodes {
public:
    virtual ~tlvEclSummaryNodes() = default;

    // First node with exactly that name, or null.
    tlvEclSummaryNode* FindNode(const std::string& name) const;
    // The node of that name, created and appended when absent.
    tlvEclSummaryNode* FindOrAddNode(const std::string& name);
    // Replaces names by the node names in list order; 0.
    int GetNodeNames(std::vector<std::string>& names) const;

    std::size_t Size() const { return m_nodes.Size(); }
    tlvEclSummaryNode* At(std::size_t index) const { return m_nodes.At(index); }
    void Clear()
    {
        m_nodes.Clear();
        m_byName.clear();
    }

    utils::tlvIdPtrVector<int, tlvEclSummaryNode> m_nodes;

private:
    // Every node of m_nodes by its name, so that a summary of thousands of wells is catalogued
    // and looked up in time linear in its vectors. Nodes are added only through FindOrAddNode.
    std::unordered_map<std::string, tlvEclSummaryNode*> m_byName;
};
