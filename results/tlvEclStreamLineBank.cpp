/*
 * Keeps a bank's strips as the concrete class and hands them out by position.
 */
#include "results/tlvEclStreamLineBank.h"

tlvIStreamLineStrip* tlvEclStreamLineBank::GetStrip(int index) const
{
    return GetEclStrip(index);
}

tlvEclStreamLineStrip* tlvEclStreamLineBank::GetEclStrip(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_strips.Size())
        return nullptr;
    return m_strips.At(static_cast<size_t>(index));
}

int tlvEclStreamLineBank::AddStrip(int key, std::unique_ptr<tlvIStreamLineStrip> strip)
{
    // Tested before release: a strip of another class is still owned here and destroyed on return.
    auto* eclStrip = dynamic_cast<tlvEclStreamLineStrip*>(strip.get());
    if (!eclStrip)
        return -1;
    strip.release();
    m_strips.Add(key, eclStrip);
    return 0;
}
