#pragma once

#include <string>
#include <vector>

// One summary vector: a summary keyword with its well or group name, one single-precision value
// per stored time in the order the data records were read.
class tlvEclSummaryVector {
public:
    tlvEclSummaryVector() = default;
    explicit tlvEclSummaryVector(const std::string& keyword) : m_keyword(keyword) {}
    virtual ~tlvEclSummaryVector() = default;

    // Replaces values by a copy of the vector's values: 0; -113 (values untouched) when the
    // vector holds no value.
    int GetValues(std::vector<float>& values) const;

    std::string GetKeyword() const { return m_keyword; }
    std::string GetUnit() const { return m_unit; }
    std::string GetName() const { return m_name; }
    void SetKeyword(const std::string& keyword) { m_keyword = keyword; }
    void SetUnit(const std::string& unit) { m_unit = unit; }
    void SetName(const std::string& name) { m_name = name; }
    void AddValue(float value) { m_values.push_back(value); }

    std::string m_keyword;
    std::string m_unit;
    std::string m_name;
    std::vector<float> m_values;
};
