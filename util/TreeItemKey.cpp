#include "util/TreeItemKey.h"

#include "util/StringHelpers.h"

#include <charconv>

namespace talven::utils {

bool ParseDecimalInt(const std::string& text, int& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc() || end != last || first == last)
        return false;
    value = parsed;
    return true;
}

void MakeTreeItemKey(std::string& key, const std::string& kind, int caseId, int depth, const std::string& name,
                     const std::string& separator)
{
    key = kind + separator + std::to_string(caseId) + separator + std::to_string(depth) + separator + name;
}

int ParseTreeItemKey(const std::string& key, tlvTreeItemKeyRecord& record, const std::string& separators)
{
    std::vector<std::string> fields;
    SplitString(key, separators, fields);
    if (fields.size() != 4)
        return -1;
    int id = 0;
    int depth = 0;
    if (!ParseDecimalInt(fields[1], id) || !ParseDecimalInt(fields[2], depth))
        return -1;
    record.kind = fields[0];
    record.id = id;
    record.depth = depth;
    record.name = fields[3];
    return 0;
}

tlvTreeItemData::tlvTreeItemData(const std::string& key, const std::string& separators)
{
    SplitString(key, separators, m_fields);
    if (!m_fields.empty())
        m_kind = m_fields[0];
    if (m_fields.size() >= 3 && ParseDecimalInt(m_fields[1], m_caseId) && ParseDecimalInt(m_fields[2], m_depth)) {
        m_invalid = false;
        m_name = m_fields.back();
    }
}

std::string tlvTreeItemData::GetField(std::size_t index) const
{
    return index < m_fields.size() ? m_fields[index] : std::string();
}

} // namespace talven::utils
