/*
 * Creates a well state with its own empty connection list and gives indexed access to its SWEL and
 * XWEL values. Positions that get no data keep the unset mark. The two sets treat a bad index
 * differently: XWEL reads kOutside and ignores the write, SWEL throws on both.
 */
#include "results/tlvWellDynamic.h"

#include <stdexcept>

tlvWellDynamic::tlvWellDynamic() : m_connections(std::make_shared<utils::tlvIdVector<int, tlvWellConnection>>())
{
    m_swel.fill(static_cast<float>(kUnset));
    m_xwel.fill(kUnset);
}

double tlvWellDynamic::GetXwelValue(int index) const
{
    if (index < 0 || index >= kValueCount)
        return kOutside;
    return m_xwel[static_cast<std::size_t>(index)];
}

void tlvWellDynamic::SetXwelValue(int index, double value)
{
    if (index >= 0 && index < kValueCount)
        m_xwel[static_cast<std::size_t>(index)] = value;
}

float tlvWellDynamic::GetSwelValue(int index) const
{
    if (index < 0 || index >= kValueCount)
        throw std::out_of_range("index is out of range");
    return m_swel[static_cast<std::size_t>(index)];
}

void tlvWellDynamic::SetSwelValue(int index, float value)
{
    if (index < 0 || index >= kValueCount)
        throw std::out_of_range("index is out of range");
    m_swel[static_cast<std::size_t>(index)] = value;
}
