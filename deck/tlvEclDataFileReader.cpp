#include "deck/tlvEclDataFileReader.h"

#include "deck/tlvDeckText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>

namespace {

inline bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

inline bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

// Characters at which the scan of an unquoted value stops to look: the separators and "/" end
// it, a "-" ends it when a second one starts a comment, a "*" may make a repeat count.
struct ValueStopTable
{
    bool table[256] = {};
    constexpr ValueStopTable()
    {
        for (unsigned char c : {' ', '\t', '\r', '\n', ',', '/', '-', '*', '\0'})
            table[c] = true;
    }
    constexpr bool operator[](unsigned char c) const { return table[c]; }
};
constexpr ValueStopTable kValueStop;

bool AllDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool LooksNumeric(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    });
}

} // namespace

bool LooksLikeKeyword(std::string_view word)
{
    if (word.empty() || word.size() > 8)
        return false;
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (!upper(word.front()))
        return false;
    return std::all_of(word.begin(), word.end(), [&](char c) {
        return upper(c) || (c >= '0' && c <= '9') || c == '_' || c == '+' || c == '-';
    });
}

int tlvEclDataFileReader::Open(const std::string& path)
{
    Close();
    // A folder opens as a stream too, and reports a size no buffer can take.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), error))
        return -1;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0)
        return -1;
    if (static_cast<std::uintmax_t>(size) > kMaxFileBytes)
        return kDeckTooLarge;
    // The head is read first: a binary file (a result file, or one full of zeros) is refused
    // before the rest of it is read.
    const std::size_t head = static_cast<std::size_t>(std::min<std::streamoff>(size, kTextCheckBytes));
    try {
        m_buffer.resize(head);
        if (head > 0 && !in.read(m_buffer.data(), static_cast<std::streamsize>(head))) {
            Close();
            return -1;
        }
        if (m_buffer.find('\0') != std::string::npos) {
            Close();
            return kDeckNotText;
        }
        m_buffer.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        Close();
        return kDeckTooLarge;
    } catch (const std::length_error&) {
        Close();
        return kDeckTooLarge;
    }
    if (static_cast<std::size_t>(size) > head &&
        !in.read(m_buffer.data() + head, static_cast<std::streamsize>(static_cast<std::size_t>(size) - head))) {
        Close();
        return -1;
    }
    m_path = path;
    m_pos = 0;
    m_open = true;
    return 0;
}

int tlvEclDataFileReader::Open(const std::wstring& path)
{
    return Open(tlvDeckText::Narrow(path));
}

void tlvEclDataFileReader::OpenText(std::string text, const std::string& name)
{
    Close();
    m_buffer = std::move(text);
    m_countedTo = 0;
    m_countedLines = 0;
    m_path = name;
    m_open = true;
}

void tlvEclDataFileReader::Close()
{
    m_countedTo = 0;
    m_countedLines = 0;
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_pos = 0;
    m_open = false;
}

void tlvEclDataFileReader::SkipLineEnd()
{
    if (m_pos < m_buffer.size() && m_buffer[m_pos] == '\r')
        ++m_pos;
    if (m_pos < m_buffer.size() && m_buffer[m_pos] == '\n')
        ++m_pos;
}

std::string_view tlvEclDataFileReader::RestOfLine()
{
    const std::size_t start = m_pos;
    while (m_pos < m_buffer.size() && !IsLineEnd(m_buffer[m_pos]))
        ++m_pos;
    return std::string_view(m_buffer).substr(start, m_pos - start);
}

int tlvEclDataFileReader::LineAt(std::size_t position) const
{
    // Counted on from the line asked last: the reader asks at every keyword, in file order, and
    // counting from the start each time would make a deck of many keywords quadratic.
    position = std::min(position, m_buffer.size());
    if (position < m_countedTo) {
        m_countedTo = 0;
        m_countedLines = 0;
    }
    const auto from = m_buffer.begin() + static_cast<std::ptrdiff_t>(m_countedTo);
    m_countedLines +=
        static_cast<int>(std::count(from, m_buffer.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
    m_countedTo = position;
    return 1 + m_countedLines;
}

int tlvEclDataFileReader::ReadKeywordLine(std::string& token, std::string& tail)
{
    if (!m_open)
        return -1;
    token.clear();
    tail.clear();
    const std::size_t size = m_buffer.size();
    while (m_pos < size) {
        const char c = m_buffer[m_pos];
        if (c == ' ' || c == '\t' || IsLineEnd(c)) {
            ++m_pos;
            continue;
        }
        if (c == '-') {
            if (m_pos + 1 < size && m_buffer[m_pos + 1] == '-') {
                m_pos += 2;
                tail.assign(RestOfLine());
                continue;
            }
            // Step over the stray text so that the next call moves on.
            while (m_pos < size && !IsSeparator(m_buffer[m_pos]))
                ++m_pos;
            return -1;
        }
        const std::size_t start = m_pos;
        // A comment glued to the name ("ECHO--note") is not part of it.
        while (m_pos < size && m_buffer[m_pos] != ' ' && m_buffer[m_pos] != '\t' &&
               !IsLineEnd(m_buffer[m_pos]) &&
               !(m_buffer[m_pos] == '-' && m_pos + 1 < size && m_buffer[m_pos + 1] == '-'))
            ++m_pos;
        if (m_pos - start > kMaxKeywordLength) {
            RestOfLine();
            return kDeckLongWord;
        }
        token.assign(m_buffer, start, m_pos - start);
        tail.assign(RestOfLine());
        return m_pos >= size ? 0 : 1;
    }
    return 0;
}

int tlvEclDataFileReader::ReadLine(std::string& line)
{
    if (!m_open)
        return -1;
    RestOfLine();
    SkipLineEnd();
    line.assign(RestOfLine());
    return 0;
}

int tlvEclDataFileReader::ReadRecord(tlvDeckValueList& values, std::string& comments, std::size_t expected,
                                     bool raw)
{
    if (!m_open)
        return -1;
    values.clear();
    // Growing the lists of a million values would copy them several times over; but a record
    // never holds more written values than the text left can fill (a value and a separator each).
    if (expected > 0) {
        const std::size_t fill = std::min(expected, (m_buffer.size() - std::min(m_pos, m_buffer.size())) / 2 + 1);
        values.reserve(fill, fill * 8);
    }
    const std::size_t maxValues = expected > 0 ? expected : m_maxValues;
    comments.clear();
    m_lastEnded = false;
    m_lineStartWords.clear();
    m_badRepeat.clear();
    m_openQuote = std::string::npos;
    const std::size_t size = m_buffer.size();
    const char* data = m_buffer.data();
    // The scan keeps its position in a local: the member would be reloaded after every value
    // appended.
    std::size_t pos = m_pos;
    bool lineStart = false;
    const auto restOfLine = [&] {
        const std::size_t from = pos;
        while (pos < size && !IsLineEnd(data[pos]))
            ++pos;
        return std::string_view(data + from, pos - from);
    };
    const auto addComment = [&](std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return;
        if (!comments.empty())
            comments += '\n';
        comments.append(text.substr(first));
    };
    while (pos < size) {
        const char c = data[pos];
        if (IsSeparator(c)) {
            if (IsLineEnd(c))
                lineStart = true;
            ++pos;
            continue;
        }
        if (c == '/') {
            ++pos;
            addComment(restOfLine());
            m_lastEnded = true;
            m_pos = pos;
            return 0;
        }
        if (c == '-' && pos + 1 < size && data[pos + 1] == '-') {
            pos += 2;
            addComment(restOfLine());
            continue;
        }
        if (c == '\'') {
            const std::size_t quote = pos;
            const std::size_t start = ++pos;
            while (pos < size && data[pos] != '\'' && !IsLineEnd(data[pos]))
                ++pos;
            const std::size_t end = pos;
            if (pos < size && data[pos] == '\'')
                ++pos;
            else if (m_openQuote == std::string::npos)
                m_openQuote = quote;
            values.push_back(raw ? std::string_view(data + quote, pos - quote)
                                 : std::string_view(data + start, end - start));
            lineStart = false;
            continue;
        }
        if (raw) {
            const std::size_t start = pos;
            while (pos < size && !IsSeparator(data[pos]) && data[pos] != '/' &&
                   !(data[pos] == '-' && pos + 1 < size && data[pos + 1] == '-'))
                ++pos;
            values.emplace_back(std::string_view(data + start, pos - start));
            lineStart = false;
            continue;
        }
        const std::size_t start = pos;
        std::size_t star = std::string_view::npos;
        for (;;) {
            // The buffer ends with a zero (std::string), which stops the scan like any stop mark.
            while (!kValueStop[static_cast<unsigned char>(data[pos])])
                ++pos;
            if (pos >= size)
                break;
            const char d = data[pos];
            if (d == '*') {
                if (star == std::string_view::npos)
                    star = pos - start;
            } else if (d == '-') {
                if (pos > start && pos + 1 < size && data[pos + 1] == '-')
                    break;
            } else if (d != '\0') {
                break;
            }
            ++pos;
        }
        const std::string_view value(data + start, pos - start);
        if (value == "*") {
            values.emplace_back(std::string_view());
            lineStart = false;
            continue;
        }
        if (lineStart && LooksLikeKeyword(value))
            m_lineStartWords.emplace_back(value);
        lineStart = false;
        if (star == std::string_view::npos || !AllDigits(value.substr(0, star))) {
            // Text before the "*" that is not a count (a well-name template such as P*) is a value.
            if (star != std::string_view::npos && LooksNumeric(value.substr(0, star)) && m_badRepeat.empty())
                m_badRepeat.assign(value);
            values.emplace_back(value);
            continue;
        }
        long long count = -1;
        if (!tlvDeckText::ParseInt(value.substr(0, star), count))
            count = -1;
        const std::string_view repeated = value.substr(star + 1);
        if (count < 0 ||
            static_cast<unsigned long long>(count) > maxValues - std::min(maxValues, values.size())) {
            // Skip the rest of the record; the values before the count stay.
            while (pos < size && data[pos] != '/')
                ++pos;
            if (pos < size) {
                ++pos;
                restOfLine();
                m_lastEnded = true;
            }
            m_pos = pos;
            return kDeckRepeatTooLarge;
        }
        values.append(static_cast<std::size_t>(count), repeated);
    }
    // The end of the file cut the record short: the values read so far stand.
    m_pos = pos;
    return 0;
}
