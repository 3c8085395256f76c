#include "util/tlvSimulationDateTime.h"

#include <cstdio>

std::string tlvSimulationDateTime::ToString() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%09.6f", m_year, m_month, m_day, m_hour, m_minute,
                  m_microseconds * 1e-6);
    return text;
}
