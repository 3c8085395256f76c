#pragma once

#include <memory>
#include <string>
#include <vector>

class tlvEclSummaryNodes;

// One vector filed under a catalogue node: its keyword and its position in the summary's
// vector list.
class tlvEclSummaryNodeVector {
public:
    tlvEclSummaryNodeVector() = default;
    tlvEclSummaryNodeVector(const std::string& keyword, int vectorIndex)
        : m_keyword(keyword), m_vectorIndex(vectorIndex)
    {
    }
    virtual ~tlvEclSummaryNodeVector() = default;

    std::string m_keyword;
    int m_vectorIndex = -1;
};

// A named node of the summary catalogue (a well, a group, an aquifer, a region, a connection
// well or the block and miscellaneous nodes). Connection wells and the block node keep one
// child node per cell.
class tlvEclSummaryNode {
public:
    explicit tlvEclSummaryNode(const std::string& name);
    virtual ~tlvEclSummaryNode();

    // Vector index of the first entry with exactly that keyword, or -1.
    int FindVectorIndex(const std::string& keyword) const;
    // Replaces keywords by the entries' keywords in filing order.
    void GetKeywords(std::vector<std::string>& keywords) const;

    std::string m_name;
    std::vector<tlvEclSummaryNodeVector> m_entries;
    std::shared_ptr<tlvEclSummaryNodes> m_children;
};
