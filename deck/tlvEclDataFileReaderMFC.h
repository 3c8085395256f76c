#pragma once

#include "deck/tlvEclDataFileReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class tlvEclKeyword;
class tlvEclKeywordFile;
class tlvEclRecord;

// Something the reader met and went past: a missing include, a record cut short, a count that
// is not a number. The deck still reads; these are reported beside the unknown keywords.
struct tlvDeckProblem {
    int m_code = 0;
    std::string m_file;
    int m_line = 0;
    std::string m_text;
};

// Reads a deck and its include files into a keyword list, driven by the keyword book.
class tlvEclDataFileReaderMFC : public tlvEclDataFileReader {
public:
    // Reading modes of ParseKeywordRecords.
    enum { kSubKeywordAuto = 0, kSubKeywordCounted = 1, kDeckKeyword = 3 };
    // ParseKeywordRecords: the sub-keyword list of an automatic user record has ended.
    static constexpr int kListEnded = 13;
    static constexpr int kMaxIncludeDepth = 32;
    // Bounds of the include reads of one deck, past any real deck: a deck reads each of its files
    // about once, and one whose includes fan out would read them millions of times over.
    static constexpr std::size_t kMinIncludeOpenBound = 10000;
    static constexpr std::size_t kIncludeOpensPerFile = 64;
    static constexpr std::uintmax_t kIncludeTextFactor = 4;
    static constexpr std::uintmax_t kIncludeTextAllowance = std::uintmax_t(64) << 20;

    tlvEclDataFileReaderMFC();

    // Appends every keyword of the deck and its include files; 0, -2 when the deck does not
    // open, -17 or -18 when it is no text or too large, -5 or -6 when includes loop or nest too
    // deep (the rest of the deck is still read), -16 when memory ran out (the reading ends there,
    // with that problem as the last); an include read past the bounds of its deck gives -19 and
    // is not read.
    int ReadDeck(const std::wstring& path, tlvEclKeywordFile& deck, const tlvEclKeywordFile& book);
    // Reads the records of a keyword whose name was just read.
    int ParseKeywordRecords(tlvEclKeyword* keyword, tlvEclKeywordFile* deck, const tlvEclKeywordFile* book, int mode);
    // Re-reads one deck keyword from a text that holds it: the result of ParseKeywordRecords,
    // -1 when the text holds no such keyword, -2 when the file does not open.
    int ReloadKeyword(const std::wstring& path, tlvEclKeyword* keyword, tlvEclKeywordFile* deck,
                      const tlvEclKeywordFile* book);

    std::wstring GetFolder() const { return m_folder; }
    void SetFolder(const std::wstring& folder) { m_folder = folder; }
    const std::vector<tlvDeckProblem>& GetProblems() const { return *m_problems; }

    std::wstring m_folder;
    std::string m_section;

private:
    // What the readers of one deck share: the files open one inside the other, and how much
    // the deck has read.
    struct IncludeState {
        std::vector<std::string> stack;
        std::unordered_set<std::string> files;
        std::uintmax_t distinctBytes = 0;
        std::uintmax_t bytesRead = 0;
        std::size_t opens = 0;
        // The bound was passed: no more includes are read.
        bool stopped = false;
        // Memory ran out: every reader of the deck stops.
        bool outOfMemory = false;
    };

    // The keyword-book entry of a token, as ReadDeck looks it up; null when the token is not a
    // keyword. skip is set for tokens that are data rather than names.
    const tlvEclKeyword* Lookup(const std::string& token, const tlvEclKeywordFile& book, std::wstring& name, bool& skip,
                                bool summaryByLetter) const;
    void ReadIncludes(tlvEclRecord* record, tlvEclKeywordFile* deck, const tlvEclKeywordFile* book);
    void ReadRows(tlvEclRecord* record, tlvEclKeyword* keyword, tlvEclKeywordFile* deck, int mode, int& result);
    void ReadSubKeywords(tlvEclRecord* record, tlvEclKeywordFile* deck, const tlvEclKeywordFile* book);
    int ReadRecordChecked(tlvDeckValueList& values, const tlvEclKeyword* keyword, const tlvEclKeywordFile* book,
                          std::size_t expected = 0, bool raw = false);
    // A line that starts a keyword: a word of the book, or a keyword-shaped word alone on its line.
    bool IsKeywordLine(std::string_view word, bool alone, const tlvEclKeywordFile& book) const;
    // A word the keyword loop takes for a name rather than stepping over it as data. A word
    // longer than any keyword counts as one, so that the loop reports it (and nothing copies it).
    static bool IsNameWord(std::string_view word, const tlvEclKeywordFile& book);
    // After a keyword's records: data that its entry could not place is reported, and the keyword
    // is kept as it stood, from its name line to the next keyword, so that it is written back
    // unchanged.
    void KeepStrayKeyword(tlvEclKeyword* keyword, std::size_t afterName, int line, const tlvEclKeywordFile& book);
    void AddProblem(int code, const std::string& text);
    void AddProblem(int code, int line, const std::string& text);
    // The problem of a read that ran out of memory, built before the read: with one slot always
    // free in the list, recording it allocates nothing.
    void AddOutOfMemoryProblem(tlvDeckProblem& problem);
    // Counts a file about to be read against the bounds of the deck; false when it passes them.
    bool TakeIncludeRead(const std::string& canonical, std::uintmax_t size);
    // Reports an include that was not read, naming it and the INCLUDE line.
    void ReportUnreadInclude(int result, const std::string& path, int line, std::size_t problemsBefore);
    // Takes the grid size of a DIMENS, or reports one that declares no grid the result files
    // could hold (their cell numbers are 32-bit).
    void UpdateValueBound(const tlvEclKeyword* keyword);
    // Values a cell array of this name holds for the declared grid; 0 before a grid is declared.
    std::size_t CellArraySize(const std::wstring& name) const;
    // The keyword loop of ReadDeck over the open file.
    void ReadKeywords(tlvEclKeywordFile& deck, const tlvEclKeywordFile& book);
    void AddEndInclude(tlvEclKeywordFile* deck, bool unread) const;

    std::shared_ptr<std::vector<tlvDeckProblem>> m_problems;
    std::shared_ptr<IncludeState> m_includes;
    // NX, NY, NZ of the DIMENS read so far; zeros while none is.
    long long m_gridSize[3] = {0, 0, 0};
    int m_result = 0;
};

// Row count of a counted record from a value of a keyword read before (or of the keyword
// itself for "$"); 1 when the source is missing, -1 for a missing record or list.
long long GetLoopCountFromKeyword(const tlvEclRecord* record, const tlvEclKeywordFile* deck,
                                  const tlvEclKeyword* keyword);
// Row count from a formula: "=N", or "cnt(a,b,...)" the product of the value counts of those
// records (numbered from 1); -1 missing record or keyword, -2 no formula, -3 another text.
long long GetLoopCountFromFormula(const tlvEclRecord* record, const tlvEclKeyword* keyword);

// Writes "unknown_keywords.txt" style reports: the keyword count and each keyword the book did
// not know; 0, or -1 when the file does not open. The second form adds the reader's problems.
int ReportUnknownKeywords(const std::string& path, const tlvEclKeywordFile* deck);
int ReportUnknownKeywords(const std::string& path, const tlvEclKeywordFile* deck,
                          const std::vector<tlvDeckProblem>& problems);
