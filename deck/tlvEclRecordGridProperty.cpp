/*
 * Renders one long run of values, wrapped after a fixed count, as display text, deck text or
 * comment lines. The writers take the values from the inherited list and the wrap width from
 * PerLine, which turns a count of zero or less into 1 so that the modulo never divides by zero.
 */
#include "deck/tlvEclRecordGridProperty.h"

#include "deck/tlvDeckText.h"

void tlvEclRecordGridProperty::CopyFrom(const tlvEclRecord* source)
{
    tlvEclRecordSingleLine::CopyFrom(source);
    // A source of another record class leaves the present wrap width as it is.
    if (const auto* grid = dynamic_cast<const tlvEclRecordGridProperty*>(source))
        m_valuesPerLine = grid->m_valuesPerLine;
}

std::wstring tlvEclRecordGridProperty::GetText() const
{
    std::string text;
    const tlvDeckValueList& values = *m_values;
    const std::size_t v = PerLine();
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += values[i];
        text += (i + 1) % v == 0 ? " \r\n" : "  ";
    }
    // With a width of 4, six values leave the second line open, so a break goes before the slash;
    // eight values have just ended a line.
    const bool lastLineComplete = values.empty() || values.size() % v == 0;
    text += lastLineComplete ? " /  \r\n" : " \r\n/  \r\n";
    return tlvDeckText::Wide(text);
}

void tlvEclRecordGridProperty::WriteDeck(std::ostream& out) const
{
    const tlvDeckValueList& values = *m_values;
    const std::size_t v = PerLine();
    std::string text;
    text.reserve(values.size() * 8 + 8);
    text += ' ';
    for (std::size_t i = 0; i < values.size(); ++i) {
        tlvDeckText::AppendDeckValue(text, values[i], false);
        text += ' ';
        if ((i + 1) % v == 0)
            text += '\n';
    }
    text += " /\n";
    tlvRecordText::Write(out, text);
}

void tlvEclRecordGridProperty::WriteCommented(std::ostream& out) const
{
    const tlvDeckValueList& values = *m_values;
    const std::size_t v = PerLine();
    std::string text = "--";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += values[i].empty() ? std::string_view("1*") : values[i];
        text += ' ';
        if ((i + 1) % v == 0)
            text += "\n--";
    }
    text += "--/\n";
    tlvRecordText::Write(out, text);
}
