// The run summary text reader: pages of 13-character columns, one column per vector and one row
// per report time.
#include "results/tlvSummaryResult.h"

#include "results/RsmCellCodes.h"
#include "results/tlvEclDataItem.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Cells are cut by position and not by separators: column 2 is characters 26 to 38 of a row, and a
// full page of ten columns is 130 characters wide.
constexpr std::size_t kColumnWidth = 13;
constexpr int kMaxColumns = 10;

// A cell the reader cannot take; turned into kRsmFormatError at the end of the read.
class RsmFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A row may end early, so a column that starts beyond its end comes back empty; without the test
// substr would throw std::out_of_range.
std::string Column(const std::string& row, int c)
{
    const std::size_t start = kColumnWidth * static_cast<std::size_t>(c);
    return start < row.size() ? row.substr(start, kColumnWidth) : std::string();
}

std::string TrimmedColumn(const std::string& row, int c)
{
    std::string text = Column(row, c);
    TrimBlanks(text);
    return text;
}

bool HasDashes(const std::string& line) { return line.find("--") != std::string::npos; }

// Succeeds only when the whole text is consumed, so "12a" and an empty cell fail. strtol reports
// overflow through errno and never clears it, hence the reset before the call.
bool ParseInt(const std::string& text, long& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end == text.c_str() + text.size();
}

int IntOrFail(const std::string& text)
{
    long value = 0;
    // The range test matters where long is wider than int; elsewhere ParseInt has already refused
    // the overflow.
    if (!ParseInt(text, value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw RsmFormatError("not an integer: " + text);
    return static_cast<int>(value);
}

// Unlike ParseInt this has no errno test, so a number too large for a float is taken as infinity.
bool ParseFloat(const std::string& text, float& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// Runs of characters that are neither white space nor punctuation.
std::vector<std::string> Tokens(const std::string& text)
{
    std::vector<std::string> tokens;
    std::string token;
    for (const char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        if (std::isspace(u) || std::ispunct(u)) {
            if (!token.empty())
                tokens.push_back(std::move(token));
            // A moved-from string has an unspecified value, so it must be cleared before the next
            // token is built.
            token.clear();
        } else {
            token += ch;
        }
    }
    if (!token.empty())
        tokens.push_back(std::move(token));
    return tokens;
}

// "*10**3" and the like: the scale of a column's values on pages with large numbers.
bool ParseMultiplier(const std::string& cell, double& factor)
{
    if (cell.size() < 5 || cell.compare(0, 5, "*10**") != 0)
        return false;
    long exponent = 0;
    // The limits keep the factor near the range of a float: "*10**3" gives 1000, while "*10**50"
    // makes the row no multiplier row.
    if (!ParseInt(cell.substr(5), exponent) || exponent < -38 || exponent > 38)
        return false;
    factor = std::pow(10.0, static_cast<double>(exponent));
    return true;
}

// The line of text between the units and the names that only holds multipliers.
bool IsMultiplierRow(const std::string& row, int c0, int columns, std::vector<double>& factors)
{
    bool any = false;
    // Gathered apart from the caller's factors, which stay at 1 when a later cell proves to be
    // something else. A blank cell keeps 1; a wholly blank row is no multiplier row.
    std::vector<double> found(static_cast<std::size_t>(columns), 1.0);
    for (int c = c0; c < columns; ++c) {
        const std::string cell = TrimmedColumn(row, c);
        if (cell.empty())
            continue;
        if (!ParseMultiplier(cell, found[static_cast<std::size_t>(c)]))
            return false;
        any = true;
    }
    if (any)
        factors = std::move(found);
    return any;
}

// Walks the stream page by page and appends to the summary: ReadPage takes the keyword, units,
// optional multiplier, names and number rows in that order, then data rows until the page ends.
// Vectors, units, names, numbers and cell texts are matched by position alone, so each page must
// append one entry per column to each list.
class RsmPageReader {
public:
    RsmPageReader(std::istream& in, tlvSummaryResult& summary) : m_in(in), m_summary(summary) {}

    void Read()
    {
        if (AtEnd())
            return;
        std::string line;
        std::getline(m_in, line);
        StripCr(line);
        // Decided once, from the first character of the stream, and then applied to the controlled
        // lines of every page.
        m_carriageControl = !line.empty() && line[0] == '1';
        while (!AtEnd()) {
            if (!ReadPage())
                return;
        }
    }

private:
    // Peeking consumes nothing, so the end can be tested before each read and an empty line is not
    // mistaken for the end.
    bool AtEnd() { return m_in.peek() == std::char_traits<char>::eof(); }

    static void StripCr(std::string& line)
    {
        // Left in place, the carriage return of a CRLF file would count in the line length and sit
        // in the last cell.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }

    // A line of a page's header or data: one carriage-control character is dropped first.
    void ReadControlledLine(std::string& line)
    {
        // The control character would otherwise shift every 13-character column by one.
        if (m_carriageControl)
            m_in.get();
        line.clear();
        std::getline(m_in, line);
        StripCr(line);
    }

    // One page; false when the stream ended inside it.
    bool ReadPage()
    {
        // Column 0 of a later page is skipped, so only the first page adds a vector for it.
        const int c0 = m_laterPage ? 1 : 0;
        std::string line;
        // Lines with "--" before the title; the title itself is ignored.
        do {
            // Read without dropping a control character, since these lines are only searched for
            // dashes and never cut into columns.
            std::getline(m_in, line);
            StripCr(line);
            if (HasDashes(line) && AtEnd())
                return false;
        } while (HasDashes(line));
        do {
            if (AtEnd())
                return false;
            ReadControlledLine(line);
        } while (HasDashes(line));

        // Index of the vector that belongs to column c0 of this page. After a first page of ten
        // columns it is 10, so column 1 of the second page fills vector 10.
        const int pageBase = m_runningCount;
        std::vector<std::string> keywords;
        int columns = kMaxColumns;
        for (int c = c0;; ++c) {
            if (c == kMaxColumns) {
                columns = kMaxColumns;
                break;
            }
            std::string keyword = Column(line, c);
            CutAtFirstBlank(keyword);
            if (keyword.empty()) {
                columns = c;
                break;
            }
            m_summary.m_vectors.Add(m_runningCount, std::make_unique<tlvEclSummaryVector>(keyword));
            keywords.push_back(keyword);
            ++m_runningCount;
            // The line ends inside this column, so it is the last one. With 120 characters, column
            // 9 would need 130 and columns becomes 10; a line of exactly 39 goes on to column 3,
            // finds it empty and stops with 3.
            if (kColumnWidth * static_cast<std::size_t>(c + 1) > line.size()) {
                columns = c + 1;
                break;
            }
        }

        if (AtEnd())
            return false;
        ReadControlledLine(line);
        for (int c = c0; c < columns; ++c)
            m_summary.m_units.push_back(Column(line, c));

        if (AtEnd())
            return false;
        ReadControlledLine(line);
        std::vector<double> factors(static_cast<std::size_t>(std::max(columns, 0)), 1.0);
        // The multiplier row is optional: when the test fails, the line in hand is already the
        // names row and no further line is read.
        if (IsMultiplierRow(line, c0, columns, factors)) {
            if (AtEnd())
                return false;
            ReadControlledLine(line);
        }
        for (int c = c0; c < columns; ++c) {
            std::string name = Column(line, c);
            CutAtFirstBlank(name);
            m_summary.m_names.push_back(name);
        }

        if (AtEnd())
            return false;
        ReadControlledLine(line);
        ReadNumberRow(line, c0, columns, keywords);

        if (AtEnd())
            return false;
        while (true) {
            ReadControlledLine(line);
            if (!HasDashes(line)) {
                // A short line, or one whose first 15 characters are blank, ends the page. It is
                // consumed here, so the next page starts at the line after it. An all-blank line
                // qualifies too, because npos is greater than 15.
                if (line.size() < 10 || (line.size() >= 15 && line.find_first_not_of(' ') >= 15))
                    break;
                ReadDataRow(line, c0, columns, keywords, pageBase, factors);
            }
            if (AtEnd())
                return false;
        }
        m_laterPage = true;
        return true;
    }

    void ReadNumberRow(const std::string& row, int c0, int columns, const std::vector<std::string>& keywords)
    {
        std::string whole = row;
        TrimBlanks(whole);
        for (int c = c0; c < columns; ++c) {
            int number = 0;
            std::string cell;
            const std::string text = whole.empty() ? std::string() : TrimmedColumn(row, c);
            // Keywords hold only this page's columns from c0 on, so they are indexed by c - c0,
            // whereas factors are indexed by c itself.
            const std::string& keyword = keywords[static_cast<std::size_t>(c - c0)];
            if (!text.empty()) {
                if (keyword[0] == 'R' && keyword.size() >= 3 && keyword[2] == 'F') {
                    std::vector<std::string> tokens = Tokens(text);
                    tokens.resize(std::max<std::size_t>(tokens.size(), 2));
                    // Packs two region numbers into one: 1 and 2 give 1 + 32768 * 12 = 393217. If
                    // the cell holds a single token, the resize adds an empty one and IntOrFail
                    // throws.
                    number = IntOrFail(tokens[0]) + 32768 * (IntOrFail(tokens[1]) + 10);
                } else if (keyword[0] == 'C' || keyword[0] == 'B') {
                    std::vector<std::string> tokens = Tokens(text);
                    // Missing tokens become empty strings, so a cell with only 7 is filed as
                    // "7,,".
                    tokens.resize(std::max<std::size_t>(tokens.size(), 3));
                    number = 1981; // any positive number: these vectors are filed by their cell text
                    cell = tokens[0] + "," + tokens[1] + "," + tokens[2];
                } else {
                    number = IntOrFail(text);
                }
            }
            m_summary.m_numbers.push_back(number);
            m_summary.m_cellTexts.push_back(cell);
        }
    }

    // Adds exactly one value to each vector of the page, with 0 for a blank cell, so the page's
    // vectors keep equal lengths. The column's factor reaches plain numbers only, not dates or
    // coded columns.
    void ReadDataRow(const std::string& row, int c0, int columns, const std::vector<std::string>& keywords,
                     int pageBase, const std::vector<double>& factors)
    {
        for (int c = c0; c < columns; ++c) {
            const std::string& keyword = keywords[static_cast<std::size_t>(c - c0)];
            const std::string text = TrimmedColumn(row, c);
            float value = 0.0f;
            if (text.empty())
                value = 0.0f;
            else if (keyword == "WMCTL")
                value = CodedValue(text, ControlModeCode);
            else if (keyword == "STEPTYPE")
                value = CodedValue(text, StepTypeCode);
            else if (keyword == "DATE")
                value = DateValue(text);
            else
                value = NumberValue(text, factors[static_cast<std::size_t>(c)]);
            m_summary.m_vectors.At(static_cast<std::size_t>(pageBase + c - c0))->AddValue(value);
        }
    }

    // Simulators write these columns as numbers or as the texts of their codes.
    static float CodedValue(const std::string& text, float (*code)(const std::string&))
    {
        // A number is taken as it stands; a text gets whatever the code function returns,
        // including its code for unknown texts, which is not turned into NaN here.
        float value = 0.0f;
        return ParseFloat(text, value) ? value : code(text);
    }

    // With a factor of 1000 the cell "2.5" is stored as 2500. Codes of status texts are returned
    // unscaled.
    float NumberValue(const std::string& text, double factor)
    {
        float value = 0.0f;
        if (ParseFloat(text, value))
            return factor == 1.0 ? value : static_cast<float>(value * factor);
        // Status texts in a numeric column keep a code where one exists; the rest are unknown.
        float code = ControlModeCode(text);
        // Control modes are tried first, so a text known to both functions gets its control mode
        // code.
        if (code == kUnknownCellCode)
            code = StepTypeCode(text);
        return code == kUnknownCellCode ? std::numeric_limits<float>::quiet_NaN() : code;
    }

    float DateValue(const std::string& text)
    {
        std::vector<std::string> parts;
        std::string part;
        // The added dash closes the last part: "5-JAN-2015" yields 5, JAN and 2015.
        for (const char ch : text + "-") {
            if (ch == '-') {
                if (!part.empty())
                    parts.push_back(part);
                part.clear();
            } else {
                part += ch;
            }
        }
        if (parts.size() < 3)
            throw RsmFormatError("not a date: " + text);
        const int day = IntOrFail(parts[0]);
        // Shifted to count from 1, so a negative result of MonthFromName falls below 1 and is
        // rejected.
        const int month = talven::utils::MonthFromName(parts[1]) + 1;
        const int year = IntOrFail(parts[2]);
        talven::utils::tlvTimePoint date(2000, 1, 1);
        if (month < 1 || day < 1 || day > 31 || year < 1400 || year > 9999)
            throw RsmFormatError("not a date: " + text);
        date.SetDate(year, month, day);
        // A day such as 31 February passes the range test above and is left to this check.
        if (!date.IsValid())
            throw RsmFormatError("not a date: " + text);
        // The first date met in the whole read becomes day 0; it is not reset between pages, and
        // later dates are stored as days relative to it.
        if (!m_hasFirstDate) {
            m_hasFirstDate = true;
            m_firstDate = date;
            return 0.0f;
        }
        return static_cast<float>(talven::utils::DaysBetween(date, m_firstDate));
    }

    std::istream& m_in;
    tlvSummaryResult& m_summary;
    bool m_carriageControl = false;
    bool m_laterPage = false;
    int m_runningCount = 0;
    bool m_hasFirstDate = false;
    talven::utils::tlvTimePoint m_firstDate{2000, 1, 1};

public:
    int RunningCount() const { return m_runningCount; }
};

} // namespace

// The lists must be empty on entry, because the reader appends to them while counting vectors from
// 0. Returns -1 when the file cannot be opened; after a format error the entries read so far
// remain and m_vectorCount is not updated.
int tlvSummaryResult::ReadRsm(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return -1;
    RsmPageReader reader(in, *this);
    try {
        reader.Read();
    } catch (const std::exception& error) {
        std::cout << "Reading " << path << " error: " << error.what() << std::endl;
        return kRsmFormatError;
    }
    in.close();
    m_vectorCount = reader.RunningCount();
    // A file that ends inside a page header leaves vectors without units, names or numbers.
    const auto count = static_cast<std::size_t>(m_vectorCount);
    // Taking the larger size means a list is only ever extended, never cut; added numbers are 0
    // and added texts empty.
    m_units.resize(std::max(m_units.size(), count));
    m_names.resize(std::max(m_names.size(), count));
    m_numbers.resize(std::max(m_numbers.size(), count), 0);
    m_cellTexts.resize(std::max(m_cellTexts.size(), count));
    // A separate try block, so a failure here returns a different code from one while reading the
    // text.
    try {
        return BuildCatalogue(true);
    } catch (const std::exception& error) {
        std::cout << "Reading " << path << " error: " << error.what() << std::endl;
        return kSummaryCatalogueError;
    }
}
