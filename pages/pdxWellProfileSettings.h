#pragma once

#include "util/tlvIdVector.h"

#include <string>

class tlvIWellConnection;

namespace pondix {

// What a well profile page compares: the cases (in display order), the well and the parameter
// keys ("G:PORO", "W:ORAT", ...), one column each. Every id and key is stored as its own key
// and value.
class pdxWellProfileSettings {
public:
    pdxWellProfileSettings() = default;
    pdxWellProfileSettings(const pdxWellProfileSettings& other) = default;
    pdxWellProfileSettings& operator=(const pdxWellProfileSettings& other) = default;
    virtual ~pdxWellProfileSettings() = default;

    // Takes the other's cases, parameters and well; m_rebuild stays.
    void CopyFrom(const pdxWellProfileSettings& other);
    void AddCase(int caseId) { m_caseIds.Add(caseId, caseId); }
    void AddParam(const std::string& key) { m_paramKeys.Add(key, key); }

    talven::utils::tlvIdVector<int, int> m_caseIds;
    std::string m_wellName;
    talven::utils::tlvIdVector<std::string, std::string> m_paramKeys;
    // 1 when the page must be built again from scratch (the cases or the parameters changed).
    int m_rebuild = 1;
};

// prefix + ":" + name.
std::string MakeProfileParamKey(const std::string& name, const std::string& prefix);

// A connection's own value by its profile name ("CFACTOR", "ORAT", "WCT", ...); 0 for a name
// the table does not hold, and for a ratio whose divisor is 0.
double ProfileConnectionValue(const tlvIWellConnection& connection, const std::string& name);

} // namespace pondix
