/*
 * Keeps a named list of sub-keywords and passes text, deck and comment output on to each in turn,
 * in list order. The template describes what a sub-keyword looks like and supplies the HTML; it is
 * not written to the deck.
 */
#include "deck/tlvEclRecordUser.h"

#include "deck/tlvEclKeyword.h"

tlvEclRecordUser::tlvEclRecordUser() : m_subKeywords(std::make_shared<KeywordList>())
{
    m_kind = kUser;
}

tlvEclRecordUser::~tlvEclRecordUser() = default;

void tlvEclRecordUser::CopyFrom(const tlvEclRecord* source)
{
    tlvEclRecordSingleLine::CopyFrom(source);
    const auto* user = dynamic_cast<const tlvEclRecordUser*>(source);
    if (!user)
        return;
    // Template and sub-keywords are copied as new objects rather than shared. A source without a
    // template leaves an empty keyword here, not null.
    m_subKeywordTemplate = std::make_shared<tlvEclKeyword>();
    if (user->m_subKeywordTemplate)
        m_subKeywordTemplate->CopyFrom(user->m_subKeywordTemplate.get());
    m_subKeywords->Clear();
    for (std::size_t i = 0; i < user->m_subKeywords->Size(); ++i) {
        auto keyword = std::make_unique<tlvEclKeyword>();
        keyword->CopyFrom(user->m_subKeywords->At(i));
        AddSubKeyword(std::move(keyword));
    }
}

void tlvEclRecordUser::AddSubKeyword(std::unique_ptr<tlvEclKeyword> keyword)
{
    // The name is read before the move, since the order in which call arguments are evaluated is
    // not fixed; the keyword must not be null.
    const std::wstring name = keyword->m_name;
    m_subKeywords->Add(name, std::move(keyword));
}

std::wstring tlvEclRecordUser::GetText() const
{
    std::wstring text;
    for (std::size_t i = 0; i < m_subKeywords->Size(); ++i)
        text += m_subKeywords->At(i)->GetText();
    return text;
}

std::wstring tlvEclRecordUser::GetHtml() const
{
    std::wstring html = L"<p>" + tlvRecordText::HtmlEscape(m_note) + L"</p>";
    if (m_subKeywordTemplate)
        html += m_subKeywordTemplate->GetHtml();
    return html;
}

void tlvEclRecordUser::WriteDeck(std::ostream& out) const
{
    for (std::size_t i = 0; i < m_subKeywords->Size(); ++i)
        m_subKeywords->At(i)->WriteDeck(out);
}

void tlvEclRecordUser::WriteCommented(std::ostream& out) const
{
    for (std::size_t i = 0; i < m_subKeywords->Size(); ++i)
        m_subKeywords->At(i)->WriteCommented(out);
}

void tlvEclRecordUser::ClearValues()
{
    m_values->clear();
    // The template is kept, as it describes entries rather than holding one.
    m_subKeywords->Clear();
}
