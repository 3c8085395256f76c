/*
 * The times list and the property container grow together: AddValues and the raw-pointer
 * AddProperty both end in the owning overload, which appends to each of them, and Clear empties
 * both, so their entries stay paired by position.
 */
#include "results/tlvSolutionPropertyArray.h"

int tlvSolutionPropertyArray::AddValues(double time, const std::vector<float>& values)
{
    auto property = std::make_unique<tlvSolutionProperty>();
    property->SetName(m_name);
    *property->GetRealArray() = values;
    return AddProperty(time, std::move(property));
}

int tlvSolutionPropertyArray::AddProperty(double time, tlvSolutionProperty* property)
{
    return AddProperty(time, std::unique_ptr<tlvSolutionProperty>(property));
}

int tlvSolutionPropertyArray::AddProperty(double time, std::unique_ptr<tlvSolutionProperty> property)
{
    m_properties.Add(time, std::move(property));
    m_times.push_back(time);
    return 0;
}

void tlvSolutionPropertyArray::Clear()
{
    m_properties.Clear();
    m_times.clear();
}
