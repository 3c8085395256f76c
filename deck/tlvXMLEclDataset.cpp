/*
 * Fills a tlvEclKeywordFile from the XML keyword book. Each child of the root becomes a keyword,
 * LoadRecords turns its children into records, and LoadItems or, for user records, a nested
 * LoadRecords handles the level below. Aliases are resolved in a second pass, because a keyword
 * may name one that stands later in the book. ReloadKeywordBook runs clear, load and resolve in
 * that order.
 */
#include "deck/tlvXMLEclDataset.h"

#include "deck/tlvDeckText.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvEclRecordFactory.h"
#include "deck/tlvEclRecordGridProperty.h"
#include "deck/tlvEclRecordMultiGrid.h"
#include "deck/tlvEclRecordUser.h"

#include <tinyxml2.h>

namespace {

bool IsNote(const tinyxml2::XMLElement* element)
{
    return tlvDeckText::Lower(std::string(element->Name())) == "note";
}

bool IsTrue(const std::wstring& value)
{
    return tlvDeckText::Lower(value) == L"true";
}

} // namespace

// Gives -2 if no document could be opened, before anything is added to the book, and 0 otherwise.
int tlvXMLEclDataset::LoadKeywordBook(const std::wstring& path, tlvEclKeywordFile& book)
{
    const tinyxml2::XMLDocument* document = Open(path);
    if (!document)
        return -2;
    const tinyxml2::XMLElement* root = document->RootElement();
    CollectNodeAttributes(root);
    for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        auto keyword = std::make_unique<tlvEclKeyword>();
        // Moving the pointer into the book leaves keyword null, so the attributes and records are
        // filled in through this reference, which relies on the book keeping the object alive.
        tlvEclKeyword& current = *keyword;
        current.m_name = tlvDeckText::Wide(element->Name());
        current.m_pattern = current.m_name.find(L'_') != std::wstring::npos;
        book.Add(std::move(keyword));
        for (const tlvXmlAttribute& attribute : CollectNodeAttributes(element)) {
            const std::wstring name = tlvDeckText::Lower(attribute.m_name);
            if (name == L"norecord" && IsTrue(attribute.m_value))
                current.m_noRecord = true;
            else if (name == L"endrun" && IsTrue(attribute.m_value))
                current.m_endRun = true;
            else if (name == L"type")
                current.m_type = attribute.m_value;
            else if (name == L"alias")
                current.SetAlias(attribute.m_value);
        }
        LoadRecords(element, current);
    }
    return 0;
}

void tlvXMLEclDataset::LoadRecords(const tinyxml2::XMLElement* element, tlvEclKeyword& keyword)
{
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (IsNote(child)) {
            keyword.m_note = GetTextContent(child);
            continue;
        }
        std::unique_ptr<tlvEclRecord> created = RecordFromTypeName(GetNodeAttribute(child, L"type"));
        // An element whose type names no record class is passed over along with its children.
        if (!created)
            continue;
        tlvEclRecord& record = *created;
        keyword.AddRecord(std::move(created));
        std::wstring loop = GetNodeAttribute(child, L"Loop");
        const std::size_t plus = loop.find(L'+');
        // A Loop of "X+Empty" sets m_endsOnEmpty and is cut to "X" before SetLoopKind sees it;
        // without a plus sign the flag is false and the text goes through whole.
        record.m_endsOnEmpty = plus != std::wstring::npos && tlvDeckText::Lower(loop.substr(plus + 1)) == L"empty";
        if (plus != std::wstring::npos)
            loop = loop.substr(0, plus);
        record.SetLoopKind(loop);
        if (record.m_loopKind == tlvEclRecord::kLoopKeyword) {
            record.m_control = GetNodeAttribute(child, L"Control");
            record.m_controlRecordNo = GetNodeAttribute(child, L"ControlRecordNo");
            record.m_controlItemNo = GetNodeAttribute(child, L"ControlItemNo");
        } else if (record.m_loopKind == tlvEclRecord::kLoopFormula) {
            record.m_control = GetNodeAttribute(child, L"Control");
        }
        record.SetOperation(GetNodeAttribute(child, L"Operation"));
        record.SetMode(GetNodeAttribute(child, L"Mode"));
        record.m_optional = IsTrue(GetNodeAttribute(child, L"Optional"));
        if (record.m_kind == tlvEclRecord::kMultiGrid || record.m_kind == tlvEclRecord::kGridProperty) {
            long long columns = 0;
            const std::wstring cols = GetNodeAttribute(child, L"Cols");
            // A Cols that is not a positive whole number keeps the default of 4.
            if (!cols.empty() && tlvDeckText::ParseInt(cols, columns) && columns > 0 && columns < 100000) {
                // The two grid classes each declare their own SetValuesPerLine with no common base
                // for it, hence the two casts; the limit of 100000 keeps the conversion to int
                // exact.
                if (auto* grid = dynamic_cast<tlvEclRecordGridProperty*>(&record))
                    grid->SetValuesPerLine(static_cast<int>(columns));
                else if (auto* multiGrid = dynamic_cast<tlvEclRecordMultiGrid*>(&record))
                    multiGrid->SetValuesPerLine(static_cast<int>(columns));
            }
        }
        // The children of a user record are records themselves, so they load into a template
        // keyword by recursion, as deep as the book nests them. A note at this level lands on the
        // template, not on the record.
        if (record.m_kind == tlvEclRecord::kUser) {
            auto sub = std::make_shared<tlvEclKeyword>();
            sub->m_subKeyword = true;
            sub->m_name = tlvEclKeyword::kSubKeywordName;
            LoadRecords(child, *sub);
            static_cast<tlvEclRecordUser&>(record).SetSubKeywordTemplate(sub);
        } else {
            LoadItems(child, record);
        }
    }
}

void tlvXMLEclDataset::LoadItems(const tinyxml2::XMLElement* element, tlvEclRecord& record)
{
    auto* single = dynamic_cast<tlvEclRecordSingleLine*>(&record);
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (IsNote(child)) {
            record.m_note = GetTextContent(child);
            continue;
        }
        tlvEclRecordItem item;
        for (const tlvXmlAttribute& attribute : CollectNodeAttributes(child)) {
            const std::wstring name = tlvDeckText::Lower(attribute.m_name);
            if (name == L"name")
                item.m_name = attribute.m_value;
            else if (name == L"type")
                item.SetItemType(attribute.m_value);
            else if (name == L"once")
                item.m_once = IsTrue(attribute.m_value);
        }
        for (const tinyxml2::XMLElement* note = child->FirstChildElement(); note; note = note->NextSiblingElement())
            if (IsNote(note))
                item.m_note = GetTextContent(note);
        const int kind = record.m_kind;
        // Multi-grid records keep no item definitions; their line width comes from Cols.
        if (single && (kind == tlvEclRecord::kSingleLine || kind == tlvEclRecord::kMultiLine ||
                       kind == tlvEclRecord::kMultiTable || kind == tlvEclRecord::kGridProperty))
            single->GetItemDefinitions()->AddItem(item);
    }
}

int tlvXMLEclDataset::ResolveAliases(tlvEclKeywordFile& book)
{
    for (std::size_t i = 0; i < book.GetCount(); ++i) {
        tlvEclKeyword* keyword = book.GetAt(i);
        if (!keyword || !keyword->m_hasAlias)
            continue;
        const tlvEclKeyword* target = book.Find(keyword->m_alias);
        // An alias naming the keyword itself, or no keyword, leaves it as it is.
        if (!target || target == keyword)
            continue;
        // The copy takes over the target's content while the keyword keeps its own name, so the
        // name is saved first and put back.
        const std::wstring name = keyword->m_name;
        keyword->CopyFrom(target);
        keyword->m_name = name;
        keyword->SetAlias(L"");
    }
    return 0;
}

// Builds the path of the book in the db folder beside the current one: "/opt/app/bin/" loses its
// trailing slash, then "bin", and gives "/opt/app/db/keywordBook.xml". A bare "bin" has no parent
// part and gives "../db/keywordBook.xml".
std::wstring KeywordBookPath(const std::wstring& currentFolder)
{
    std::wstring folder = currentFolder;
    // A lone "/" is kept by the size test; its parent is then empty and the result starts at the
    // root.
    while (folder.size() > 1 && (folder.back() == L'/' || folder.back() == L'\\'))
        folder.pop_back();
    const std::size_t slash = folder.find_last_of(L"/\\");
    const std::wstring parent = slash == std::wstring::npos ? std::wstring(L"..") : folder.substr(0, slash);
    return (parent.empty() ? std::wstring(L"") : parent) + L"/db/keywordBook.xml";
}

// Clearing first means that a failed load leaves the book empty rather than with its former
// keywords; aliases are resolved only after a load that returned 0.
int ReloadKeywordBook(const std::wstring& path, tlvEclKeywordFile& book)
{
    book.Clear();
    tlvXMLEclDataset dataset;
    const int code = dataset.LoadKeywordBook(path, book);
    return code == 0 ? dataset.ResolveAliases(book) : code;
}
