#pragma once

#include "deck/tlvDeckValueList.h"
#include "deck/tlvEclDataBase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Result codes of the deck reader.
enum tlvDeckCode {
    kDeckOk = 0,
    kDeckBadStream = -1,      // no open file, or a lone "-" where a keyword was expected
    kDeckNotOpen = -2,        // the deck or an include file does not open
    kDeckIncludeCycle = -5,   // a file includes itself, directly or through others
    kDeckIncludeTooDeep = -6, // includes nested deeper than any real deck goes
    kDeckRepeatTooLarge = -7, // "N*" beyond what the record can hold
    kDeckRecordNotEnded = -8, // the end of the file cut a record short (no "/")
    kDeckBadNumber = -9,      // a count that is not a whole number
    kDeckMissingSlash = -10,  // a record ran on into the next keyword's line
    kDeckBadDimens = -11,     // a DIMENS that declares no grid the result files could hold (not taken)
    kDeckEmptyInclude = -12,  // an INCLUDE that names no file
    kDeckStrayData = -14,     // data after a keyword that its entry cannot place (kept as written)
    kDeckLongWord = -15,      // a word far longer than any keyword where a keyword belongs (skipped)
    kDeckOutOfMemory = -16,   // the deck asked for more memory than there is; the file ends there
    kDeckNotText = -17,       // a file whose first bytes hold zeros: binary, not deck text (not read)
    kDeckTooLarge = -18,      // a file larger than a deck file can be, or than memory can take (not read)
    kDeckIncludeBound = -19,  // the includes are read over and over past any real deck (no more are read)
    kDeckOpenQuote = -20,     // a quoted value with no closing quote on its line
    kDeckPastGrid = -21,      // more values than the declared grid holds (the keyword is kept as written)
};

// Reads deck text: keyword tokens, "/"-ended records and whole lines. The file is read in one
// block and scanned in place; carriage returns count as line ends, so Windows decks read alike.
class tlvEclDataFileReader : public tlvEclDataBase
{
  public:
    // Values a repeat count may bring into a record when nothing better is known.
    static constexpr std::size_t kDefaultMaxValues = std::size_t(1) << 20;
    // Longest word taken for a keyword name; longer ones are never copied.
    static constexpr std::size_t kMaxKeywordLength = 64;
    // The head of a file looked at for zero bytes before the rest is read.
    static constexpr std::size_t kTextCheckBytes = 64 * 1024;
    // No deck file is larger: the grid arrays of the largest grids the result files can number
    // take a few gigabytes of text.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(16) << 30;

    // 0, -1 when the file does not open, -17 for a file whose head holds zero bytes, -18 for one
    // too large to read; nothing is kept of a file refused. Closes a file already open.
    int Open(const std::string& path);
    int Open(const std::wstring& path);
    // Reads a text given in memory as if it were a file (used by tests and the editor).
    void OpenText(std::string text, const std::string& name);
    void Close();
    bool IsOpen() const { return m_open; }
    bool AtEnd() const { return m_pos >= m_buffer.size(); }

    // 1 with a keyword token, 0 at the end of the file (a token cut by the end is still given),
    // -1 for a bad stream or a lone "-", -15 for a word longer than any keyword (skipped with the
    // rest of its line).
    int ReadKeywordLine(std::string& token, std::string& tail);
    // One "/"-ended record; 0, -1 for a bad stream, -7 when a repeat count passes the bound or is
    // no number that fits (the record keeps the values before it). Comments are collected apart.
    // With expected set (a cell array's size), repeats stop there instead of at m_maxValues.
    // A bare "*" is one defaulted value. A raw record (free text: conditions, expressions) keeps
    // every word as written, quotes included, and has no repeat counts.
    int ReadRecord(tlvDeckValueList& values, std::string& comments, std::size_t expected = 0,
                   bool raw = false);
    // The whole next line.
    int ReadLine(std::string& line);
    // What the next line that holds more than blanks and comments starts with, as
    // isKeywordLine(first word, word alone on its line) judges; nothing is consumed.
    enum class NextLine { kEnd, kKeyword, kData };
    template <typename IsKeywordLine> NextLine PeekNextLine(IsKeywordLine isKeywordLine) const;
    // The lines from the next one on, up to the first line that starts a keyword; used to keep
    // what follows a keyword the book does not know.
    template <typename IsKeywordLine>
    void ReadRawLines(std::vector<std::string>& lines, IsKeywordLine isKeywordLine);

    // After ReadRecord: whether a "/" ended it, and the keyword-shaped values that began a line.
    bool LastRecordEnded() const { return m_lastEnded; }
    const std::vector<std::string>& LastLineStartWords() const { return m_lineStartWords; }
    // A value like "2.5*3" whose count is a number but not a whole one (kept as text).
    const std::string& LastBadRepeat() const { return m_badRepeat; }
    // Where the first quoted value of the last record that its line ended before a closing quote
    // began; npos when every quote was closed.
    std::size_t LastOpenQuote() const { return m_openQuote; }
    // 1-based line of the current position, or of a position, for messages.
    int CurrentLine() const { return LineAt(m_pos); }
    int LineAt(std::size_t position) const;
    std::size_t Position() const { return m_pos; }

    std::string m_path;
    std::size_t m_maxValues = kDefaultMaxValues;

  protected:
    void SkipLineEnd();
    std::string_view RestOfLine();

    std::string m_buffer;
    std::size_t m_pos = 0;
    bool m_open = false;
    bool m_lastEnded = false;
    std::vector<std::string> m_lineStartWords;
    std::string m_badRepeat;
    std::size_t m_openQuote = std::string::npos;
    // Line ends counted before m_countedTo, for LineAt.
    mutable std::size_t m_countedTo = 0;
    mutable int m_countedLines = 0;
};

// True for a word shaped like a deck keyword: a letter, then up to seven letters, digits or
// "_", "+", "-".
bool LooksLikeKeyword(std::string_view word);

template <typename IsKeywordLine>
tlvEclDataFileReader::NextLine tlvEclDataFileReader::PeekNextLine(IsKeywordLine isKeywordLine) const
{
    const std::string_view text(m_buffer);
    std::size_t pos = text.find_first_of("\r\n", m_pos);
    while (pos != std::string_view::npos && pos < text.size()) {
        pos = text.find_first_not_of(" \t\r\n", pos);
        if (pos == std::string_view::npos)
            return NextLine::kEnd;
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end;
        if (line.substr(0, 2) == "--")
            continue;
        const std::string_view word = line.substr(0, line.find_first_of(" \t"));
        const std::string_view rest = line.substr(word.size());
        const std::size_t more = rest.find_first_not_of(" \t");
        return isKeywordLine(word, more == std::string_view::npos || rest.substr(more, 2) == "--")
                   ? NextLine::kKeyword
                   : NextLine::kData;
    }
    return NextLine::kEnd;
}

template <typename IsKeywordLine>
void tlvEclDataFileReader::ReadRawLines(std::vector<std::string>& lines, IsKeywordLine isKeywordLine)
{
    RestOfLine();
    SkipLineEnd();
    while (!AtEnd()) {
        const std::size_t start = m_pos;
        const std::string_view line = RestOfLine();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos) {
            std::string_view word = line.substr(first);
            word = word.substr(0, word.find_first_of(" \t"));
            const std::string_view rest = line.substr(first + word.size());
            const std::size_t more = rest.find_first_not_of(" \t");
            const bool alone = more == std::string_view::npos || rest.substr(more, 2) == "--";
            if (isKeywordLine(word, alone)) {
                m_pos = start;
                return;
            }
        }
        lines.emplace_back(line);
        SkipLineEnd();
    }
}
