#pragma once

#include "results/tlvISolutionPropertyArray.h"
#include "results/tlvSolutionProperty.h"
#include "util/tlvIdPtrVector.h"

#include <memory>

// One restart array over all report steps, keyed by the step time in days. A second property
// under a time already present is appended; FindAtTime finds the first.
class tlvSolutionPropertyArray : public tlvISolutionPropertyArray {
public:
    tlvSolutionPropertyArray() = default;
    explicit tlvSolutionPropertyArray(const std::string& name) : m_name(name) {}
    ~tlvSolutionPropertyArray() override { Clear(); }

    tlvSolutionProperty* FindAtTime(double time) override { return m_properties.Find(time); }
    tlvSolutionProperty* GetAt(std::size_t index) override { return m_properties.At(index); }
    int AddValues(double time, const std::vector<float>& values) override;
    int AddProperty(double time, tlvSolutionProperty* property) override;
    // The owning form the readers use.
    int AddProperty(double time, std::unique_ptr<tlvSolutionProperty> property);
    void Clear() override;
    std::string GetName() override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }
    void GetTimes(std::vector<double>& times) override { times = m_times; }

    std::size_t Size() const { return m_properties.Size(); }

    std::vector<double> m_times;
    utils::tlvIdPtrVector<double, tlvSolutionProperty> m_properties;
    std::string m_name;
};
