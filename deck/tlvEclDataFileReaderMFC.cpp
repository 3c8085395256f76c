/*
 * Reads a deck file and the files it includes into one flat list of keywords, guided by a keyword
 * book that tells which records a keyword has. ReadDeck opens a file and runs the loop of
 * ReadKeywords, which copies the book's entry for a name, adds the copy to the deck and then fills
 * its records. A record that names a file starts a nested reader on the same deck; it shares the
 * problem list and the include state, and hands the grid size back. Faults in the text become
 * problems and the reading goes on, but running out of memory ends it at all levels.
 */
#include "deck/tlvEclDataFileReaderMFC.h"

#include "deck/tlvDeckPath.h"
#include "deck/tlvDeckText.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvEclRecordMultiLine.h"
#include "deck/tlvEclRecordUser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>

namespace {

// Marks in the flat list where the keywords of an include end and those of the including file go
// on.
const std::wstring kEndInclude = L"@endinclude";

// ReadRows casts records of these kinds to tlvEclRecordMultiLine without a check, so a kind may be
// listed here only if its class derives from that one.
bool IsRowKind(int kind)
{
    return kind == tlvEclRecord::kMultiLine || kind == tlvEclRecord::kMultiTable ||
           kind == tlvEclRecord::kMultiGrid;
}

// Records of these kinds are cast to tlvEclRecordSingleLine unchecked; the same condition holds
// for their classes.
bool IsValueKind(int kind)
{
    return kind == tlvEclRecord::kSingleLine || kind == tlvEclRecord::kGridProperty;
}

// Trims blanks and the private-use character U+F8F5 that some editors leave around names.
std::wstring TrimToken(const std::wstring& token)
{
    const auto junk = [](wchar_t c) {
        return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0xF8F5;
    };
    std::size_t first = 0;
    std::size_t last = token.size();
    while (first < last && junk(token[first]))
        ++first;
    while (last > first && junk(token[last - 1]))
        --last;
    return token.substr(first, last - first);
}

// Judges by length and first character alone: "12" is data because it is short, "3*0.5" because it
// starts with a digit, while "WOPR" may be a name. A name of one or two characters counts as data
// here, so Lookup asks the book before it asks this.
bool IsDataToken(const std::wstring& token)
{
    if (token.size() < 3)
        return true;
    const wchar_t c = token.front();
    return c == L'\'' || c == L'.' || c == L'/' || c == L'*' || (c >= L'0' && c <= L'9');
}

// Records of numbers only: a keyword name among their values means a "/" is missing. Records
// with text items (report switches, names) may hold such words on purpose.
bool HoldsNumbersOnly(const tlvEclRecordSingleLine& record)
{
    if (record.m_kind == tlvEclRecord::kGridProperty)
        return true;
    // Without item definitions nothing shows that the record is purely numeric, so the search for
    // a missing "/" is left out for it.
    const auto items = record.GetItemDefinitions();
    if (!items || items->GetItemCount() == 0)
        return false;
    for (std::size_t i = 0; i < items->GetItemCount(); ++i)
        if (items->GetItem(i).m_itemType != tlvEclRecordItem::kNumber)
            return false;
    return true;
}

// The include stack and the read counts compare paths as text, so two spellings of one file, such
// as "a/../b" and "b", must become the same string. When the file system reports an error the path
// is used as given.
std::string CanonicalPath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

} // namespace

// A reader starts with a problem list and an include state of its own; ReadIncludes replaces both
// in a nested reader by those of the reader that made it.
tlvEclDataFileReaderMFC::tlvEclDataFileReaderMFC()
    : m_problems(std::make_shared<std::vector<tlvDeckProblem>>()),
      m_includes(std::make_shared<IncludeState>())
{
}

void tlvEclDataFileReaderMFC::AddProblem(int code, const std::string& text)
{
    AddProblem(code, IsOpen() ? CurrentLine() : 0, text);
}

void tlvEclDataFileReaderMFC::AddProblem(int code, int line, const std::string& text)
{
    m_problems->push_back({code, m_path, line, text});
    // Leaves a free slot after each problem, so that AddOutOfMemoryProblem can store one more
    // without allocating. With 4 problems in a capacity of 4, room for 8 is made now and not at
    // the next problem.
    if (m_problems->size() == m_problems->capacity())
        m_problems->reserve(2 * m_problems->size());
}

// Tells whether the main loop would stop at this word instead of stepping over it as data. An
// overlong word counts as well, since the main loop reports and skips it by itself.
bool tlvEclDataFileReaderMFC::IsNameWord(std::string_view word, const tlvEclKeywordFile& book)
{
    if (word.size() > kMaxKeywordLength)
        return true;
    const std::wstring wide = tlvDeckText::Wide(std::string(word));
    return book.Find(wide) || !IsDataToken(wide);
}

// Decides where the lines kept as raw text stop. A keyword-shaped word alone on its line is
// enough, even if the book does not know it; with more text behind it the word must be in the
// book. So "ABCD" alone ends the raw lines, but "ABCD 1 2" does so only when the book has ABCD.
bool tlvEclDataFileReaderMFC::IsKeywordLine(std::string_view word, bool alone,
                                            const tlvEclKeywordFile& book) const
{
    if (word.size() > kMaxKeywordLength || (alone && LooksLikeKeyword(word)))
        return true;
    const std::wstring wide = tlvDeckText::Wide(std::string(word));
    return !IsDataToken(wide) && book.Find(wide);
}

void tlvEclDataFileReaderMFC::KeepStrayKeyword(tlvEclKeyword* keyword, std::size_t afterName, int line,
                                               const tlvEclKeywordFile& book)
{
    AddProblem(kDeckStrayData, line,
               "关键字 " + tlvDeckText::Narrow(keyword->m_name) + " 后面有其定义容纳不下的数据；该关键字按原文保留");
    // The records parsed so far are given up, because the same text is now read a second time as
    // plain lines and would otherwise be held twice.
    keyword->DropRecordsFrom(0);
    keyword->m_rawLines.clear();
    // ReadKeywordLine took the tail along with the name, so this is the end of the name's line.
    // ReadRawLines steps over that line end and keeps the lines from the next one on.
    m_pos = afterName;
    ReadRawLines(keyword->m_rawLines,
                 [&](std::string_view word, bool alone) { return IsKeywordLine(word, alone, book); });
}

void tlvEclDataFileReaderMFC::UpdateValueBound(const tlvEclKeyword* keyword)
{
    // Once the grid size is known, a cell array holds no more values than the grid has cells (or
    // corners, or pillar coordinates); a larger repeat count is a fault of the deck, not a reason
    // to allocate.
    if (keyword->m_name != L"DIMENS")
        return;
    const auto* record = keyword->GetRecordCount() > 0
                             ? dynamic_cast<const tlvEclRecordSingleLine*>(keyword->GetRecord(0))
                             : nullptr;
    constexpr long long kMaxCells = 2147483647;
    long long n[3] = {0, 0, 0};
    bool fits = record && record->GetValues().size() >= 3;
    // The first value that is no number or is out of range clears the flag, which also ends the
    // loop.
    for (int i = 0; fits && i < 3; ++i)
        fits = tlvDeckText::ParseInt(record->GetValues()[i], n[i]) && n[i] >= 1 && n[i] <= kMaxCells;
    // Each factor is at most 2147483647, so the first product fits in 64 bits; the second is
    // formed only when the first has passed, and then fits too. A grid of 1000 x 1000 x 3000
    // passes number by number but is refused for its 3000000000 cells.
    fits = fits && n[0] * n[1] <= kMaxCells && n[0] * n[1] * n[2] <= kMaxCells;
    if (!fits) {
        AddProblem(kDeckBadDimens, "DIMENS 给出的不是不小于 1 的整数网格维数，或网格超过 2147483647 个网格块；"
                                   "未采用其网格尺寸");
        return;
    }
    // Reached only with three good numbers, so a refused DIMENS leaves the grid size as it was.
    std::copy(n, n + 3, m_gridSize);
}

// A grid of 10 x 20 x 3 gives 600 values for a plain cell array, 8 * 600 = 4800 for ZCORN and 6 *
// 11 * 21 = 1386 for COORD. A result of 0 makes ReadRecord fall back on m_maxValues.
std::size_t tlvEclDataFileReaderMFC::CellArraySize(const std::wstring& name) const
{
    const long long cells = m_gridSize[0] * m_gridSize[1] * m_gridSize[2];
    if (name == L"ZCORN")
        return static_cast<std::size_t>(8 * cells);
    if (name == L"COORD")
        return static_cast<std::size_t>(6 * (m_gridSize[0] + 1) * (m_gridSize[1] + 1));
    return static_cast<std::size_t>(cells);
}

// Tries the word as written, then trimmed, and in the SUMMARY section also as a pattern. Null has
// two meanings: with skip set the word is data to step over, without it the word is a name the
// book does not know. The name looked up comes back in name in either case.
const tlvEclKeyword* tlvEclDataFileReaderMFC::Lookup(const std::string& token, const tlvEclKeywordFile& book,
                                                     std::wstring& name, bool& skip,
                                                     bool summaryByLetter) const
{
    skip = false;
    name = tlvDeckText::Wide(token);
    // In RUNSPEC this word stands for another entry of the book than elsewhere, so it is renamed
    // before the lookup.
    if (name == L"CPR" && m_section == "RUNSPEC")
        name = L"CPR_";
    // Must come before the test for data, which would throw out the short names of the book.
    if (const tlvEclKeyword* found = book.Find(name))
        return found;
    name = TrimToken(name);
    if (name.empty() || IsDataToken(name)) {
        skip = true;
        return nullptr;
    }
    if (const tlvEclKeyword* found = book.Find(name))
        return found;
    // By letter, "WOPR" is looked up as "W_____"; otherwise the name itself is given to the
    // pattern search.
    if (m_section == "SUMMARY")
        return summaryByLetter ? book.FindPattern(std::wstring(1, name.front()) + L"_____")
                               : book.FindPattern(name);
    return nullptr;
}

// Runs once for the main file, with an empty include stack, and once in a nested reader for each
// include. The code returned is either the reason this file was not read or m_result, which may
// have come up from an include further down.
int tlvEclDataFileReaderMFC::ReadDeck(const std::wstring& path, tlvEclKeywordFile& deck,
                                      const tlvEclKeywordFile& book)
{
    std::vector<std::string>& stack = m_includes->stack;
    const std::size_t depth = stack.size();
    tlvDeckProblem outOfMemory;
    m_result = kDeckOk;
    try {
        const std::string narrowPath = tlvDeckText::Narrow(path);
        // The message is put together while there is still memory; building it after an allocation
        // has failed could fail again.
        outOfMemory = {kDeckOutOfMemory, narrowPath, 0,
                       "读入文件 " + narrowPath + " 所需内存超过可用内存；读入到此为止"};
        // Makes sure of the free slot for that message even when no problem has been added yet.
        if (m_problems->size() == m_problems->capacity())
            m_problems->reserve(2 * m_problems->size() + 4);
        const std::string canonical = CanonicalPath(narrowPath);
        // The stack holds only the files being read right now. A file included twice in a row is
        // therefore no cycle, but A including B including A is one.
        if (std::find(stack.begin(), stack.end(), canonical) != stack.end())
            return kDeckIncludeCycle;
        if (depth >= static_cast<std::size_t>(kMaxIncludeDepth))
            return kDeckIncludeTooDeep;
        // An include is charged before it is opened, so a refused one costs no reading. If its
        // size cannot be had, the charge is left out and Open decides.
        if (depth > 0) {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(narrowPath, error);
            if (!error && !TakeIncludeRead(canonical, size)) {
                // The state is shared, so this stops further includes in the outer readers as
                // well.
                m_includes->stopped = true;
                return kDeckIncludeBound;
            }
        }
        // From here on the entry has to come off again on each way out: the pop below for a file
        // that does not open, the resize at the end for the rest.
        stack.push_back(canonical);
        const int opened = Open(narrowPath);
        if (opened != 0) {
            stack.pop_back();
            return opened == -1 ? kDeckNotOpen : opened;
        }
        // The text of the main file counts as distinct bytes and so raises the bound on what the
        // includes may read.
        if (depth == 0)
            TakeIncludeRead(canonical, m_buffer.size());
        // A nested reader arrives with the folder already set, so the names in an include are
        // resolved against that folder and not against the include's own.
        if (m_folder.empty())
            m_folder = tlvDeckText::Wide(DeckFolderOf(narrowPath));
        ReadKeywords(deck, book);
    } catch (const std::bad_alloc&) {
        AddOutOfMemoryProblem(outOfMemory);
    } catch (const std::length_error&) {
        // A string or vector asked to grow past its largest size throws this instead of bad_alloc;
        // it is handled the same way.
        AddOutOfMemoryProblem(outOfMemory);
    }
    Close();
    // Also reached after an exception, possibly before this file was pushed; taking the smaller
    // size keeps the resize from adding an empty entry.
    stack.resize(std::min(stack.size(), depth));
    return m_result;
}

// Runs after an allocation has failed, so it only moves the prepared problem into a slot already
// reserved. If the text was never finished or no slot is free, nothing is added, but the flag and
// the result are still set.
void tlvEclDataFileReaderMFC::AddOutOfMemoryProblem(tlvDeckProblem& problem)
{
    // Only the first reader to run out reports it; the readers it is nested in stop without a word.
    if (!m_includes->outOfMemory && !problem.m_text.empty() && m_problems->size() < m_problems->capacity()) {
        problem.m_line = IsOpen() ? CurrentLine() : 0;
        m_problems->push_back(std::move(problem));
    }
    // ReadKeywords tests this flag after the records of each keyword, which is how the outer
    // readers come to stop.
    m_includes->outOfMemory = true;
    m_result = kDeckOutOfMemory;
}

// Tests one read against two bounds that grow with the number and the total size of the different
// files seen. A deck of many includes passes, while one that reads the same few again and again
// runs into a bound: a file of 10 MB read five times adds 50 MB to bytesRead but only 10 MB to
// distinctBytes.
bool tlvEclDataFileReaderMFC::TakeIncludeRead(const std::string& canonical, std::uintmax_t size)
{
    IncludeState& state = *m_includes;
    const bool known = state.files.count(canonical) > 0;
    // A new file counts towards the bounds it is itself tested against, so its first read raises
    // them.
    const std::size_t files = state.files.size() + (known ? 0 : 1);
    const std::uintmax_t distinct = state.distinctBytes + (known ? 0 : size);
    const std::size_t openBound = std::max(kMinIncludeOpenBound, kIncludeOpensPerFile * files);
    const std::uintmax_t textBound = kIncludeTextFactor * distinct + kIncludeTextAllowance;
    if (state.opens + 1 > openBound || state.bytesRead + size > textBound)
        return false;
    // The state changes only after both tests have passed; a refused read leaves no trace in the
    // counts.
    if (!known)
        state.files.insert(canonical);
    state.distinctBytes = distinct;
    state.bytesRead += size;
    ++state.opens;
    return true;
}

// Goes through the open file one name at a time. A return of 0 with a token means that the file
// ends right behind it, so that keyword is still handled before the loop is left.
void tlvEclDataFileReaderMFC::ReadKeywords(tlvEclKeywordFile& deck, const tlvEclKeywordFile& book)
{
    std::string token;
    std::string tail;
    std::wstring name;
    for (;;) {
        const int read = ReadKeywordLine(token, tail);
        if (read == kDeckLongWord) {
            AddProblem(kDeckLongWord,
                       "关键字的位置上是一个超过 " + std::to_string(kMaxKeywordLength) + " 个字符的词；该行已跳过");
            continue;
        }
        if (read < 0) {
            // A stray "-" gives the same code as a closed file, but its text has already been
            // stepped over, so only a closed file ends the loop.
            if (!IsOpen())
                break;
            continue;
        }
        if (token.empty())
            break;
        bool skip = false;
        const tlvEclKeyword* found = Lookup(token, book, name, skip, false);
        if (skip) {
            if (read == 0)
                break;
            continue;
        }
        auto keyword = std::make_unique<tlvEclKeyword>();
        // The deck takes over the object below, before its records are read; this pointer is what
        // reaches it from then on.
        tlvEclKeyword* current = keyword.get();
        if (!found) {
            // Not in the book: kept bare, with the lines that follow it up to the next keyword,
            // so that saving the deck gives them back.
            keyword->m_name = name;
            keyword->m_known = false;
            keyword->m_section = tlvDeckText::Wide(m_section);
            keyword->m_rawTail = tail;
            ReadRawLines(keyword->m_rawLines,
                         [&](std::string_view word, bool alone) { return IsKeywordLine(word, alone, book); });
            deck.Add(std::move(keyword));
            continue;
        }
        keyword->CopyFrom(found);
        // The copy carries the name of the pattern; the name written in the deck takes its place,
        // and the copy is no longer a pattern itself.
        if (found->m_pattern) {
            keyword->m_name = name;
            keyword->m_pattern = false;
        }
        // Done before the section is stored, so that a section keyword is filed under the section
        // it opens.
        if (tlvDeckText::Lower(keyword->m_type) == L"section")
            m_section = tlvDeckText::Upper(tlvDeckText::Narrow(keyword->m_name));
        keyword->m_section = tlvDeckText::Wide(m_section);
        // Has to come before the records are read: an include adds the keywords of its file to the
        // deck while its record is parsed, and they must stand after the include itself.
        deck.Add(std::move(keyword));
        const std::size_t afterName = m_pos;
        const int nameLine = CurrentLine();
        if (!current->m_noRecord)
            ParseKeywordRecords(current, &deck, &book, kDeckKeyword);
        if (m_includes->outOfMemory)
            break;
        // An include is never turned back into raw lines, because the keywords of its file are
        // already in the deck by now.
        const bool includes = tlvDeckText::Lower(current->m_type) == L"include";
        // What the main loop would step over as data cannot start the next keyword.
        if (!includes &&
            PeekNextLine([&](std::string_view word, bool) { return IsNameWord(word, book); }) == NextLine::kData)
            KeepStrayKeyword(current, afterName, nameLine, book);
        UpdateValueBound(current);
        if (read == 0)
            break;
    }
}

// Reads one record and turns what the scan noticed into problems; the values stay as read and the
// code of ReadRecord is passed on. Given a null book it does not look for keyword names among the
// values.
int tlvEclDataFileReaderMFC::ReadRecordChecked(tlvDeckValueList& values, const tlvEclKeyword* keyword,
                                               const tlvEclKeywordFile* book, std::size_t expected, bool raw)
{
    std::string comments;
    // Taken before the scan, so that a record with too many values is reported where it begins and
    // not where it ends.
    const std::size_t start = Position();
    const int read = ReadRecord(values, comments, expected, raw);
    const std::string name = keyword ? tlvDeckText::Narrow(keyword->m_name) : std::string();
    if (read == kDeckRepeatTooLarge)
        AddProblem(kDeckRepeatTooLarge, name + " 中的重复次数超过了记录的大小；该记录的其余部分已跳过");
    if (!LastBadRepeat().empty())
        AddProblem(kDeckBadNumber, name + " 中 '" + LastBadRepeat() + "' 的重复次数不是整数");
    if (LastOpenQuote() != std::string::npos)
        AddProblem(kDeckOpenQuote, LineAt(LastOpenQuote()), name + " 中的引号到行尾仍未闭合");
    // Explicit values are kept as written, as many as there are; the grid cannot take them.
    if (expected > 0 && values.size() > expected)
        AddProblem(kDeckPastGrid, LineAt(start),
                   name + " 有 " + std::to_string(values.size()) + " 个值，多于网格的 " + std::to_string(expected) +
                       " 个；按原文保留");
    // No "/" and no values means that the file simply ended here, which is not reported as a
    // record cut short.
    if (!LastRecordEnded() && !values.empty())
        AddProblem(kDeckRecordNotEnded, "文件在 " + name + " 的记录结束之前结束（缺少 \"/\"）");
    if (book) {
        for (const std::string& word : LastLineStartWords()) {
            if (book->m_names->Find(tlvDeckText::Wide(word))) {
                AddProblem(kDeckMissingSlash, name + " 的记录一直延续到关键字 " + word + "（缺少 \"/\"）");
                // One name is enough to show that the "/" is missing; the words after it would
                // only repeat the message.
                break;
            }
        }
    }
    return read;
}

// Fills the records in order, each starting where the one before it stopped. In the
// kSubKeywordAuto mode kListEnded tells ReadSubKeywords that an empty record has closed the list
// and that this sub-keyword is to be dropped.
int tlvEclDataFileReaderMFC::ParseKeywordRecords(tlvEclKeyword* keyword, tlvEclKeywordFile* deck,
                                                 const tlvEclKeywordFile* book, int mode)
{
    if (!keyword)
        return kDeckOk;
    for (std::size_t i = 0; i < keyword->GetRecordCount(); ++i) {
        tlvEclRecord* record = keyword->GetRecord(i);
        if (!record)
            continue;
        // Such a record is the whole next line as a single value, so a "/" or a "*" in it has no
        // special meaning.
        if (record->m_kind == tlvEclRecord::kSingleLine && record->m_mode == tlvEclRecord::kModeNextLine) {
            auto* single = static_cast<tlvEclRecordSingleLine*>(record);
            std::string line;
            ReadLine(line);
            if (std::count(line.begin(), line.end(), '\'') % 2 != 0)
                AddProblem(kDeckOpenQuote, tlvDeckText::Narrow(keyword->m_name) + " 中的引号到行尾仍未闭合");
            // Outer blanks are cut off: "  CASE 1  " gives "CASE 1". A blank line still gives one
            // value, an empty one.
            const std::size_t first = line.find_first_not_of(" \t");
            const std::size_t last = line.find_last_not_of(" \t");
            single->GetValues().assign(1, first == std::string::npos ? std::string()
                                                                     : line.substr(first, last - first + 1));
        } else if (IsValueKind(record->m_kind)) {
            auto* single = static_cast<tlvEclRecordSingleLine*>(record);
            // The look ahead consumes nothing. When a keyword or the end of the file comes next,
            // this record and those after it are dropped and the next keyword is read from an
            // unchanged position.
            if (record->m_optional && book && PeekNextLine([&](std::string_view word, bool alone) {
                                                  return IsKeywordLine(word, alone, *book);
                                              }) != NextLine::kData) {
                keyword->DropRecordsFrom(i);
                return kDeckOk;
            }
            // Only a grid property gets a bound from the grid size; for the others 0 leaves the
            // general limit of repeats in force.
            ReadRecordChecked(single->GetValues(), keyword, HoldsNumbersOnly(*single) ? book : nullptr,
                              record->m_kind == tlvEclRecord::kGridProperty ? CellArraySize(keyword->m_name) : 0,
                              single->IsRaw());
            if (mode == kSubKeywordAuto && single->GetValues().empty())
                return kListEnded;
            if (record->m_include == 1)
                ReadIncludes(record, deck, book);
        } else if (IsRowKind(record->m_kind)) {
            int result = kDeckOk;
            ReadRows(record, keyword, deck, mode, result);
            // A list that runs to its own empty record finishes the sub-keyword, so records after
            // it are not read. The result tells whether it had a row at all.
            if (mode == kSubKeywordAuto && record->m_loopKind == tlvEclRecord::kLoopAuto)
                return result;
        } else if (record->m_kind == tlvEclRecord::kUser) {
            ReadSubKeywords(record, deck, book);
        }
    }
    return kDeckOk;
}

// Reads the files named in the record at this very place of the deck. Whether a file is read or
// not, an end mark follows it, so includes and marks stay in pairs.
void tlvEclDataFileReaderMFC::ReadIncludes(tlvEclRecord* record, tlvEclKeywordFile* deck,
                                           const tlvEclKeywordFile* book)
{
    auto* single = static_cast<tlvEclRecordSingleLine*>(record);
    const auto items = single->GetItemDefinitions();
    const std::size_t count = items ? items->GetItemCount() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (items->GetItem(i).m_itemType != tlvEclRecordItem::kFile)
            continue;
        // A record may hold fewer values than it has items; the absent ones count as an empty
        // name.
        const std::string_view name = i < single->GetValues().size() ? single->GetValues()[i] : std::string_view();
        if (name.empty()) {
            // Still closed by its end mark, so that the main-file write keeps what follows.
            AddProblem(kDeckEmptyInclude, "INCLUDE 没有给出文件名；未读入任何内容");
            AddEndInclude(deck, true);
            continue;
        }
        const std::string path = ResolveDeckPath(tlvDeckText::Narrow(m_folder), std::string(name));
        // The problem was added when the bound was passed; later includes only get their mark.
        if (m_includes->stopped) {
            AddEndInclude(deck, true);
            continue;
        }
        const int line = CurrentLine();
        tlvEclDataFileReaderMFC nested;
        // The nested reader goes on in the section, folder and grid of this one, as if its text
        // stood here.
        nested.m_section = m_section;
        nested.m_folder = m_folder;
        std::copy(m_gridSize, m_gridSize + 3, nested.m_gridSize);
        nested.m_problems = m_problems;
        nested.m_includes = m_includes;
        // Compared afterwards to see whether the nested reader has already reported something.
        const std::size_t problemsBefore = m_problems->size();
        const int result = deck && book ? nested.ReadDeck(tlvDeckText::Wide(path), *deck, *book) : kDeckOk;
        ReportUnreadInclude(result, path, line, problemsBefore);
        // An include that is not read leaves the rest of the deck sound; memory running out
        // ends the whole read.
        const bool skipped =
            result == kDeckNotOpen || result == kDeckNotText || result == kDeckTooLarge || result == kDeckIncludeBound;
        // Otherwise the first failure is kept, while running out of memory replaces an earlier
        // one.
        if (result == kDeckOutOfMemory || (result != kDeckOk && !skipped && m_result == kDeckOk))
            m_result = result;
        // A DIMENS inside the include has to bound the cell arrays that follow in this file too.
        std::copy(nested.m_gridSize, nested.m_gridSize + 3, m_gridSize);
        // The mark is noted as unread for a failure passed up from a deeper include as well, not
        // just when this file was refused.
        AddEndInclude(deck, result != kDeckOk);
    }
}

void tlvEclDataFileReaderMFC::ReportUnreadInclude(int result, const std::string& path, int line,
                                                  std::size_t problemsBefore)
{
    // A cycle or nesting found further down was reported there.
    const bool reported = m_problems->size() != problemsBefore;
    // These first four codes stay at the level where they arise, so they need no test of reported.
    // A cycle or a nesting too deep is passed up through m_result: when A includes B and B
    // includes A, the reader of B reports it, and the reader of A finds a longer problem list and
    // adds nothing.
    if (result == kDeckNotOpen)
        AddProblem(kDeckNotOpen, line, "包含文件 " + path + " 无法打开；已跳过");
    else if (result == kDeckNotText)
        AddProblem(kDeckNotText, line, "包含文件 " + path + " 不是文本文件（开头含有零字节）；已跳过");
    else if (result == kDeckTooLarge)
        AddProblem(kDeckTooLarge, line, "包含文件 " + path + " 太大，无法读入；已跳过");
    else if (result == kDeckIncludeBound)
        AddProblem(kDeckIncludeBound, line,
                   "包含文件已读入 " + std::to_string(m_includes->opens) + " 次、共 " +
                       std::to_string(m_includes->bytesRead) + " 字节，远超任何实际模型；从包含文件 " + path +
                       " 起不再读入包含文件");
    else if (result == kDeckIncludeCycle && !reported)
        AddProblem(kDeckIncludeCycle, line, "包含文件 " + path + " 包含了它自己；已跳过");
    else if (result == kDeckIncludeTooDeep && !reported)
        AddProblem(kDeckIncludeTooDeep, line, "包含文件 " + path + " 嵌套过深；已跳过");
}

void tlvEclDataFileReaderMFC::AddEndInclude(tlvEclKeywordFile* deck, bool unread) const
{
    if (!deck)
        return;
    auto end = std::make_unique<tlvEclKeyword>();
    end->m_name = kEndInclude;
    end->m_noRecord = true;
    end->m_type = L"System";
    if (unread)
        end->m_note = L"unread";
    // The section is that of the including reader, not the one reached inside the include.
    end->m_section = tlvDeckText::Wide(m_section);
    deck->Add(std::move(end));
}

// Reads the rows of a list, either up to an empty record or as many as a control value asks for.
// Rows are added to those already there, so a record that is read again has to be cleared first.
void tlvEclDataFileReaderMFC::ReadRows(tlvEclRecord* record, tlvEclKeyword* keyword, tlvEclKeywordFile* deck,
                                       int mode, int& result)
{
    auto* rows = static_cast<tlvEclRecordMultiLine*>(record);
    tlvDeckValueList values;
    result = kDeckOk;
    const bool raw = rows->IsRaw();
    if (record->m_loopKind == tlvEclRecord::kLoopAuto) {
        for (;;) {
            ReadRecordChecked(values, keyword, nullptr, 0, raw);
            // The end of the file also gives an empty record, so the loop ends without a closing
            // "/".
            if (values.empty())
                break;
            rows->AddRow(values.ToVector());
        }
        // A list without a single row is the sign that the surrounding list of sub-keywords is
        // over.
        if (mode == kSubKeywordAuto && rows->GetRowCount() == 0)
            result = kListEnded;
        return;
    }
    if (record->m_loopKind != tlvEclRecord::kLoopKeyword && record->m_loopKind != tlvEclRecord::kLoopFormula)
        return;
    long long count = record->m_loopKind == tlvEclRecord::kLoopKeyword
                          ? GetLoopCountFromKeyword(record, deck, keyword)
                          : GetLoopCountFromFormula(record, keyword);
    // The negative codes of the two count functions, and a count of 0, are taken as one row.
    if (count < 1)
        count = 1;
    for (long long r = 0; r < count; ++r) {
        // Counted rows never run past the end of the file.
        if (AtEnd())
            break;
        ReadRecordChecked(values, keyword, nullptr, 0, raw);
        if (!values.empty()) {
            rows->AddRow(values.ToVector());
            continue;
        }
        // With m_endsOnEmpty an empty record closes the list before the count is reached. At the
        // end of the file an empty result is no entry at all and must not repeat the row before
        // it.
        if (record->m_endsOnEmpty || AtEnd())
            break;
        // An empty entry repeats the one before it (the first one stays empty).
        rows->AddRow(rows->GetRowCount() > 0 ? rows->GetRow(rows->GetRowCount() - 1)
                                             : tlvEclRecordMultiLine::Row());
    }
}

// Reads a list of small keywords, each a fresh copy of one template that goes through
// ParseKeywordRecords like a keyword of the deck.
void tlvEclDataFileReaderMFC::ReadSubKeywords(tlvEclRecord* record, tlvEclKeywordFile* deck,
                                              const tlvEclKeywordFile* book)
{
    auto* user = static_cast<tlvEclRecordUser*>(record);
    const std::shared_ptr<tlvEclKeyword> subTemplate = user->GetSubKeywordTemplate();
    if (!subTemplate || subTemplate->GetRecordCount() == 0)
        return;
    if (record->m_loopKind == tlvEclRecord::kLoopAuto) {
        while (!AtEnd()) {
            const std::size_t before = Position();
            auto keyword = std::make_unique<tlvEclKeyword>();
            keyword->CopyFrom(subTemplate.get());
            // The copy that met the end mark is destroyed here and does not join the list.
            if (ParseKeywordRecords(keyword.get(), deck, book, kSubKeywordAuto) == kListEnded)
                break;
            user->AddSubKeyword(std::move(keyword));
            // A sub-keyword that reads nothing would never meet the end mark.
            if (Position() == before)
                break;
        }
    } else if (record->m_loopKind == tlvEclRecord::kLoopKeyword) {
        // No keyword is passed, so a control that starts with "$" gives -1 and one sub-keyword is
        // read.
        long long count = GetLoopCountFromKeyword(record, deck, nullptr);
        if (count < 1)
            count = 1;
        for (long long i = 0; i < count && !AtEnd(); ++i) {
            auto keyword = std::make_unique<tlvEclKeyword>();
            keyword->CopyFrom(subTemplate.get());
            // In the counted mode an empty record does not end the list; it is kept as a
            // sub-keyword with no values in that place.
            ParseKeywordRecords(keyword.get(), deck, book, kSubKeywordCounted);
            user->AddSubKeyword(std::move(keyword));
        }
    }
}

// Reads the values of one keyword again from a text and leaves the rest of the deck's keywords
// alone. The keywords before it are parsed and dropped, so that a word among their values is not
// mistaken for the one wanted. Gives -1 when the text does not hold the keyword.
int tlvEclDataFileReaderMFC::ReloadKeyword(const std::wstring& path, tlvEclKeyword* keyword,
                                           tlvEclKeywordFile* deck, const tlvEclKeywordFile* book)
{
    if (Open(path) != 0)
        return kDeckNotOpen;
    if (!keyword || !book) {
        Close();
        return -1;
    }
    const std::string section = tlvDeckText::Narrow(keyword->m_section);
    std::string token;
    std::string tail;
    std::wstring name;
    int result = -1;
    for (;;) {
        const int read = ReadKeywordLine(token, tail);
        // The file is open here, so a negative code stands for a word already skipped and the loop
        // moves on.
        if (read < 0)
            continue;
        if (token.empty())
            break;
        const std::wstring wide = tlvDeckText::Wide(token);
        // The deck keeps this keyword under the name that Lookup gave it, while the text still has
        // the written one.
        const bool isCpr = wide == L"CPR" && keyword->m_name == L"CPR_" && section == "RUNSPEC";
        if (isCpr || (wide == keyword->m_name && !keyword->m_noRecord)) {
            // Rows are added to a list and not replaced, so the old ones have to go before the
            // records are read.
            keyword->ClearValues();
            result = ParseKeywordRecords(keyword, deck, book, kDeckKeyword);
            break;
        }
        // Lookup depends on the section; the text is taken to belong to that of the keyword, since
        // this loop does not follow section keywords.
        m_section = section;
        bool skip = false;
        const tlvEclKeyword* found = Lookup(token, *book, name, skip, true);
        if (found && !found->m_noRecord) {
            // Another keyword of the text: read past its values.
            tlvEclKeywordFile scratch;
            auto other = std::make_unique<tlvEclKeyword>();
            other->CopyFrom(found);
            tlvEclKeyword* current = other.get();
            // The scratch deck receives whatever the skipped keyword brings along, such as the
            // keywords of an include, and is destroyed with it.
            scratch.Add(std::move(other));
            ParseKeywordRecords(current, &scratch, book, kDeckKeyword);
        }
        if (read == 0)
            break;
    }
    Close();
    return result;
}

// Takes a row count from a value read earlier: item m_controlItemNo of record m_controlRecordNo,
// both counted from 1, in the keyword that m_control names or, for "$", in the keyword passed in.
// With record 1, item 2 and the values "3 5 /" the count is 5. A place that does not exist gives
// 1, a missing argument -1.
long long GetLoopCountFromKeyword(const tlvEclRecord* record, const tlvEclKeywordFile* deck,
                                  const tlvEclKeyword* keyword)
{
    if (!record || !deck)
        return -1;
    const std::wstring control = tlvDeckText::TrimLeft(record->m_control);
    const tlvEclKeyword* source = nullptr;
    if (!control.empty() && control.front() == L'$') {
        if (!keyword)
            return -1;
        source = keyword;
    } else {
        source = deck->Find(control);
    }
    long long r = 0;
    long long i = 0;
    tlvDeckText::ParseInt(record->m_controlRecordNo, r);
    tlvDeckText::ParseInt(record->m_controlItemNo, i);
    if (!source || r < 1 || static_cast<std::size_t>(r) > source->GetRecordCount() || i < 1)
        return 1;
    const auto* single =
        dynamic_cast<const tlvEclRecordSingleLine*>(source->GetRecord(static_cast<std::size_t>(r - 1)));
    // Only a plain value record can hold the count; a list of rows or a record that is too short
    // gives 1.
    if (!single || !IsValueKind(single->m_kind) || single->GetValues().size() < static_cast<std::size_t>(i))
        return 1;
    long long count = 0;
    // A defaulted dimension (empty) or text that is not a number counts one, the default of
    // every dimension item that sizes a list.
    if (!tlvDeckText::ParseInt(single->GetValues()[static_cast<std::size_t>(i - 1)], count) || count == 0)
        return 1;
    return count;
}

// Understands two forms: "=12" is the number itself, and "cnt(1,3)" multiplies the numbers of
// values in records 1 and 3, so 4 and 5 values give 20 rows. The negative codes mean a missing
// argument, an empty control and a formula that cannot be read; ReadRows turns each of them into
// one row.
long long GetLoopCountFromFormula(const tlvEclRecord* record, const tlvEclKeyword* keyword)
{
    if (!record || !keyword)
        return -1;
    if (record->m_control.empty())
        return -2;
    const std::wstring formula = tlvDeckText::TrimLeft(record->m_control);
    long long value = 0;
    if (!formula.empty() && formula.front() == L'=')
        return tlvDeckText::ParseInt(formula.substr(1), value) ? value : -3;
    const std::size_t open = formula.find(L'(');
    const std::size_t close = formula.rfind(L')');
    if (open == std::wstring::npos || close == std::wstring::npos || close < open ||
        tlvDeckText::Lower(formula.substr(0, open)) != L"cnt")
        return -3;
    const std::wstring list = formula.substr(open + 1, close - open - 1);
    long long product = 1;
    std::size_t start = 0;
    while (start <= list.size()) {
        // Past the last comma the search finds nothing, and the end of the list takes its place.
        // For "1,3" the pieces run from 0 to 1 and from 2 to 3; start then becomes 4, beyond the
        // length of 3, and the loop ends.
        const std::size_t comma = std::min(list.find(L',', start), list.size());
        const std::wstring piece = list.substr(start, comma - start);
        // The first piece that is no number ends the list, and the product so far stands:
        // "cnt(1,x,3)" counts record 1 only.
        if (piece.empty() || !tlvDeckText::ParseInt(piece, value))
            break;
        // A record number outside the keyword is passed over and leaves the product as it is.
        if (value >= 1 && static_cast<std::size_t>(value) <= keyword->GetRecordCount()) {
            const auto* single = dynamic_cast<const tlvEclRecordSingleLine*>(
                keyword->GetRecord(static_cast<std::size_t>(value - 1)));
            const std::size_t n = single ? single->GetValues().size() : 0;
            // An empty record counts as one value, so that it does not bring the product down to
            // 0.
            product *= n == 0 ? 1 : static_cast<long long>(n);
            // Rows are bounded by the file anyway; keep the product from overflowing.
            product = std::min<long long>(product, 1LL << 40);
        }
        start = comma + 1;
    }
    return product;
}

// Writes the number of keywords, then the names the book did not know, then the problems in the
// order they were found. A null deck counts as empty, and -1 means that the file could not be
// opened for writing.
int ReportUnknownKeywords(const std::string& path, const tlvEclKeywordFile* deck,
                          const std::vector<tlvDeckProblem>& problems)
{
    std::ofstream out(path);
    if (!out)
        return -1;
    const std::size_t count = deck ? deck->GetCount() : 0;
    out << "Total " << count << " keywords read.\n";
    // Numbers the unknown names among themselves, not by their place in the deck.
    int number = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const tlvEclKeyword* keyword = deck->GetAt(i);
        if (keyword && !keyword->m_known)
            out << ++number << ":" << tlvDeckText::Narrow(keyword->m_name) << "\n";
    }
    for (const tlvDeckProblem& problem : problems)
        out << "Problem " << problem.m_code << ": " << problem.m_file << ":" << problem.m_line << ": "
            << problem.m_text << "\n";
    return 0;
}

int ReportUnknownKeywords(const std::string& path, const tlvEclKeywordFile* deck)
{
    return ReportUnknownKeywords(path, deck, {});
}
