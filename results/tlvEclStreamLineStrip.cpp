/*
 * Looks up and adds a strip's value arrays by name. Two reserved names lead to the time arrays
 * made by the constructor, other names to the list of added arrays.
 */
#include "results/tlvEclStreamLineStrip.h"

tlvEclStreamLineStrip::tlvEclStreamLineStrip()
    : m_points(std::make_shared<std::vector<double>>()),
      m_timeBegin(std::make_shared<std::vector<double>>()),
      m_timeEnd(std::make_shared<std::vector<double>>()),
      m_cellIds(std::make_shared<std::vector<int32_t>>())
{
}

std::vector<double>* tlvEclStreamLineStrip::GetValues(const std::string& name) const
{
    if (name == "TIME_BEG")
        return m_timeBegin.get();
    if (name == "TIME_END")
        return m_timeEnd.get();
    return m_arrays.Find(name);
}

std::vector<double>* tlvEclStreamLineStrip::AddValues(const std::string& name)
{
    // The list owns the new empty array, and the caller gets a plain pointer to fill it through.
    m_arrays.Add(name, std::make_unique<std::vector<double>>());
    return m_arrays.Back();
}
