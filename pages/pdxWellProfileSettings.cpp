/*
 * Copies the choices of a profile page, builds its parameter keys and reads one named value from a
 * well connection.
 */
#include "pages/pdxWellProfileSettings.h"

#include "results/tlvIWellConnection.h"

namespace pondix {

void pdxWellProfileSettings::CopyFrom(const pdxWellProfileSettings& other)
{
    // Both lists are emptied first, so the copy replaces the old entries and keeps the other's
    // order.
    m_caseIds.Clear();
    m_paramKeys.Clear();
    for (std::size_t i = 0; i < other.m_caseIds.Size(); ++i)
        AddCase(other.m_caseIds.At(i));
    for (std::size_t i = 0; i < other.m_paramKeys.Size(); ++i)
        AddParam(other.m_paramKeys.At(i));
    m_wellName = other.m_wellName;
}

std::string MakeProfileParamKey(const std::string& name, const std::string& prefix)
{
    // The name comes first in the arguments but last in the key: "PORO" with "G" gives "G:PORO".
    return prefix + ":" + name;
}

double ProfileConnectionValue(const tlvIWellConnection& c, const std::string& name)
{
    // The name is compared without a prefix, so "W:ORAT" would match nothing below and give 0.
    // These three flows are read up front because the ratios share them.
    const double oil = c.GetFlowValue(0), water = c.GetFlowValue(1), gas = c.GetFlowValue(2);
    if (name == "CFACTOR") return c.GetConnectionFactor();
    if (name == "SKIN") return c.GetSkin();
    if (name == "KH") return c.GetKh();
    if (name == "RW") return c.GetWellboreRadius();
    if (name == "RO") return c.GetEquivalentRadius();
    if (name == "DFACTOR") return c.GetDFactor();
    if (name == "ORAT") return oil;
    if (name == "WRAT") return water;
    if (name == "GRAT") return gas;
    if (name == "RESV") return c.GetFlowValue(3);
    if (name == "VAPOIL") return c.GetFlowValue(5);
    if (name == "DISGAS") return c.GetFlowValue(6);
    if (name == "PRES") return c.GetFlowValue(7);
    if (name == "LRAT") return oil + water;
    // With oil 30 and water 10 this gives 10 / 40 = 0.25.
    if (name == "WCT") return oil + water != 0.0 ? water / (oil + water) : 0.0;
    if (name == "GOR") return oil != 0.0 ? gas / oil : 0.0;
    return 0.0;
}

} // namespace pondix
