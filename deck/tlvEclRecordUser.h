#pragma once

#include "deck/tlvEclRecordSingleLine.h"
#include "util/tlvIdPtrVector.h"

class tlvEclKeyword;

// A record made of sub-keywords: each sub-keyword is a copy of the template "SUBKEYWORD" whose
// records describe one entry (one table of a multi-table keyword, for instance).
class tlvEclRecordUser : public tlvEclRecordSingleLine
{
  public:
    TLV_DECK_CLASS(tlvEclRecordUser)

    using KeywordList = talven::utils::tlvIdPtrVector<std::wstring, tlvEclKeyword>;

    tlvEclRecordUser();
    ~tlvEclRecordUser() override;

    void CopyFrom(const tlvEclRecord* source) override;
    std::wstring GetText() const override;
    std::wstring GetHtml() const override;
    void WriteDeck(std::ostream& out) const override;
    void WriteCommented(std::ostream& out) const override;
    void ClearValues() override;

    void SetSubKeywordTemplate(std::shared_ptr<tlvEclKeyword> keyword)
    {
        m_subKeywordTemplate = std::move(keyword);
    }
    std::shared_ptr<tlvEclKeyword> GetSubKeywordTemplate() const { return m_subKeywordTemplate; }
    void AddSubKeyword(std::unique_ptr<tlvEclKeyword> keyword);

    std::shared_ptr<KeywordList> m_subKeywords;
    std::shared_ptr<tlvEclKeyword> m_subKeywordTemplate;
};
