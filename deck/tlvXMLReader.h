#pragma once

#include "deck/tlvXmlNodeValue.h"

#include <memory>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

// Loads an XML file into a read-only document.
class tlvXMLReader {
public:
    tlvXMLReader();
    virtual ~tlvXMLReader();

    // The loaded document, or null (and no document kept) when the file does not load or parse.
    tinyxml2::XMLDocument* Open(const std::wstring& path);

protected:
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
};

using tlvXmlAttribute = tlvXmlNodeValue<std::wstring, std::wstring>;

// The element's attributes in document order.
std::vector<tlvXmlAttribute> CollectNodeAttributes(const tinyxml2::XMLElement* node);
// The value of the first attribute whose name equals the given one in any case; empty if none.
std::wstring GetNodeAttribute(const tinyxml2::XMLElement* node, const std::wstring& name);
// The text of the element and all its descendants, as a DOM's text content.
std::wstring GetTextContent(const tinyxml2::XMLElement* node);
