/*
 * Loads an XML file through tinyxml2 into a document that the reader owns, and reads attributes
 * and text from its elements as wide strings. Elements belong to that document, so pointers to
 * them end with the next Open or with the reader. The free functions take a null element and give
 * an empty result.
 */
#include "deck/tlvXMLReader.h"

#include "deck/tlvDeckText.h"

#include <tinyxml2.h>

tlvXMLReader::tlvXMLReader() = default;
tlvXMLReader::~tlvXMLReader() = default;

tinyxml2::XMLDocument* tlvXMLReader::Open(const std::wstring& path)
{
    // tinyxml2 neither validates nor resolves external entities.
    auto document = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    // A file can parse and still have no root element, such as one holding only a comment; that
    // counts as a failure too.
    if (document->LoadFile(tlvDeckText::Narrow(path).c_str()) != tinyxml2::XML_SUCCESS || !document->RootElement()) {
        m_document.reset();
        return nullptr;
    }
    m_document = std::move(document);
    return m_document.get();
}

std::vector<tlvXmlAttribute> CollectNodeAttributes(const tinyxml2::XMLElement* node)
{
    std::vector<tlvXmlAttribute> attributes;
    for (const tinyxml2::XMLAttribute* a = node ? node->FirstAttribute() : nullptr; a; a = a->Next())
        attributes.push_back({tlvDeckText::Wide(a->Name()), tlvDeckText::Wide(a->Value())});
    return attributes;
}

std::wstring GetNodeAttribute(const tinyxml2::XMLElement* node, const std::wstring& name)
{
    const std::string wanted = tlvDeckText::Lower(tlvDeckText::Narrow(name));
    for (const tinyxml2::XMLAttribute* a = node ? node->FirstAttribute() : nullptr; a; a = a->Next())
        if (tlvDeckText::Lower(std::string(a->Name())) == wanted)
            return tlvDeckText::Wide(a->Value());
    return {};
}

namespace {

// Goes depth first, so the pieces join in document order: text x, a child holding y, then text z
// give xyz. Comments are neither text nor element and are passed over.
void AppendText(const tinyxml2::XMLNode* node, std::string& text)
{
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child; child = child->NextSibling()) {
        if (const tinyxml2::XMLText* part = child->ToText())
            text += part->Value();
        else if (child->ToElement())
            AppendText(child, text);
    }
}

} // namespace

std::wstring GetTextContent(const tinyxml2::XMLElement* node)
{
    std::string text;
    if (node)
        AppendText(node, text);
    return tlvDeckText::Wide(text);
}
