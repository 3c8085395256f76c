#pragma once

// One XML attribute: its name and its value.
template <typename K, typename V>
struct tlvXmlNodeValue {
    K m_name;
    V m_value;
};
