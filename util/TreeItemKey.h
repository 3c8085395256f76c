#pragma once

// The key text of a workspace tree item: kind, case id, depth and name joined with a separator
// ("@" everywhere), for example "SIM@3@0@ROOT". Nothing is escaped, so a name that holds the
// separator does not parse back.

#include <string>
#include <vector>

namespace talven::utils {

struct tlvTreeItemKeyRecord {
    std::string kind;
    int id = 0;
    int depth = 0;
    std::string name;
};

void MakeTreeItemKey(std::string& key, const std::string& kind, int caseId, int depth, const std::string& name,
                     const std::string& separator);

// 0 and the record filled when the key splits into exactly four fields whose id and depth are
// decimal ints; -1 otherwise, with the record unchanged.
int ParseTreeItemKey(const std::string& key, tlvTreeItemKeyRecord& record, const std::string& separators);

// A parsed key: the fields split at the separators; with at least three fields the case id and
// depth are fields 1 and 2 and the name is the last field. Fewer fields, or an id or depth that
// is not a decimal int, set the invalid flag.
class tlvTreeItemData {
public:
    tlvTreeItemData(const std::string& key, const std::string& separators);
    virtual ~tlvTreeItemData() = default;

    std::string GetField(std::size_t index) const;

    int m_depth = 0;
    int m_caseId = 0;
    std::string m_kind;
    bool m_invalid = true;
    std::string m_name;
    std::vector<std::string> m_fields;
};

// Reads a whole decimal int (optional sign, no blanks, no trailing text) into value.
bool ParseDecimalInt(const std::string& text, int& value);

} // namespace talven::utils
