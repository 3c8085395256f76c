/*
 * Keeps one cell property as integers or single-precision reals, with m_type naming the array that
 * GetCount measures. SetType comes before filling, since it drops both arrays and creates an empty
 * one.
 */
#include "results/tlvGeologicalProperty.h"

#include <stdexcept>

tlvGeologicalProperty::tlvGeologicalProperty() : m_intValues(std::make_shared<std::vector<int32_t>>()) {}

tlvGeologicalProperty::tlvGeologicalProperty(const std::string& name, const std::string& caption)
    : m_intValues(std::make_shared<std::vector<int32_t>>()), m_name(name), m_caption(caption)
{
}

void tlvGeologicalProperty::SetType(int type)
{
    // Gives up this property's references only; another holder of a shared array keeps its data.
    ReleaseArrays();
    m_type = type;
    if (type == 1)
        m_intValues = std::make_shared<std::vector<int32_t>>();
    else if (type == 2)
        m_realValues = std::make_shared<std::vector<float>>();
    else
        throw std::invalid_argument("Data type not supported. INTE/REAL only");
}

int tlvGeologicalProperty::GetCount()
{
    if (m_type == 1 && m_intValues)
        return int(m_intValues->size());
    if (m_type == 2 && m_realValues)
        return int(m_realValues->size());
    return 0;
}

void tlvGeologicalProperty::CopyIntValues(std::vector<int32_t>& values)
{
    // With no values the caller's vector keeps its old contents.
    if (m_intValues && !m_intValues->empty())
        values = *m_intValues;
}

void tlvGeologicalProperty::CopyRealValues(std::vector<float>& values)
{
    if (m_realValues && !m_realValues->empty())
        values = *m_realValues;
}

void tlvGeologicalProperty::ReleaseArrays()
{
    m_intValues.reset();
    m_realValues.reset();
}

void tlvGeologicalProperty::NewRealFromInt(std::vector<float>*& values)
{
    if (!m_intValues || m_intValues->empty())
        return;
    // Floats hold integers exactly up to 16,777,216; 16,777,217 becomes 16,777,216.
    values = new std::vector<float>(m_intValues->begin(), m_intValues->end());
}

void tlvGeologicalProperty::IntToReal(std::vector<float>& values)
{
    // Unlike NewRealFromInt, a missing array yields an empty result.
    if (!m_intValues) {
        values.clear();
        return;
    }
    values.assign(m_intValues->begin(), m_intValues->end());
}
