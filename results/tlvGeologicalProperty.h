#pragma once

#include "results/tlvIGridProperty.h"

#include <memory>

// A static cell property of the INIT file (or one computed from it). Only the array of the
// property's type exists; the other pointer is null.
class tlvGeologicalProperty : public tlvIGridProperty {
public:
    tlvGeologicalProperty();
    tlvGeologicalProperty(const std::string& name, const std::string& caption);
    ~tlvGeologicalProperty() override = default;

    std::string GetName() override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }
    std::string GetCaption() override { return m_caption; }
    void SetCaption(const std::string& caption) override { m_caption = caption; }
    // Throws "Data type not supported. INTE/REAL only" for a type other than 1 and 2.
    void SetType(int type) override;
    int GetCount() override;
    void CopyIntValues(std::vector<int32_t>& values) override;
    std::vector<int32_t>* GetIntArray() override { return m_intValues.get(); }
    void CopyRealValues(std::vector<float>& values) override;
    std::vector<float>* GetRealArray() override { return m_realValues.get(); }
    void ReleaseArrays() override;
    void NewRealFromInt(std::vector<float>*& values) override;
    void IntToReal(std::vector<float>& values) override;

    std::shared_ptr<std::vector<int32_t>> m_intValues;
    std::shared_ptr<std::vector<float>> m_realValues;
    std::string m_name;
    std::string m_caption;
    int32_t m_type = 1;
};
