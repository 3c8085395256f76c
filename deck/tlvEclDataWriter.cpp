/*
 * Writes a keyword list as deck text, either split into a main file and include files or flattened
 * into one, and derives schedule, completion and injection files from the same list. WriteDeck and
 * WriteIncludeFile call each other: the first writes keywords up to a closing marker, the second
 * finds the path of each included run and moves the position past it. Both rely on m_folder and
 * m_written, which WriteDeck resets when includeFlag is 0, so that call has to come first. The two
 * completion exports share WalkWithGridSize, which tracks grid size and section for their
 * visitors.
 */
#include "deck/tlvEclDataWriter.h"

#include "deck/tlvDeckPath.h"
#include "deck/tlvDeckText.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvEclRecordMultiLine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <set>
#include <vector>

namespace {

const std::wstring kEndInclude = L"@endinclude";
const char* const kIncludeStart = "--Start of original include file\n";
const char* const kIncludeEnd = "--End of original include file\n";

bool IsEndInclude(const tlvEclKeyword* keyword)
{
    return keyword && keyword->m_name == kEndInclude;
}

// Goes by the type in any letter case, not by the name, so a keyword of another name is followed
// as an include when its type says so.
bool IsInclude(const tlvEclKeyword* keyword)
{
    return keyword && tlvDeckText::Lower(keyword->m_type) == L"include";
}

bool NameIs(const tlvEclKeyword* keyword, const wchar_t* lowerName)
{
    return keyword && tlvDeckText::Lower(keyword->m_name) == lowerName;
}

// Position of the "@endinclude" that closes the include file starting at the position.
std::size_t MatchingEnd(const tlvEclKeywordFile& deck, std::size_t position)
{
    // The position is the keyword after the INCLUDE, so the run itself starts at depth 0. For A,
    // INCLUDE, B, @endinclude, @endinclude from position 0, the first marker only takes the depth
    // from 1 back to 0 and the second one, at 4, is returned.
    int depth = 0;
    for (std::size_t i = position; i < deck.GetCount(); ++i) {
        const tlvEclKeyword* keyword = deck.GetAt(i);
        if (IsInclude(keyword))
            ++depth;
        else if (IsEndInclude(keyword) && depth-- == 0)
            return i;
    }
    // Without a closing marker the run reaches to the end of the list; callers have to compare
    // with the count before they read the keyword at this position.
    return deck.GetCount();
}

// A keyword of a single-file form: INCLUDE kept as a comment between markers, its included
// keywords inline.
void WriteInline(std::ostream& out, const tlvEclKeyword* keyword)
{
    if (!keyword)
        return;
    if (IsInclude(keyword)) {
        out << kIncludeStart;
        // The INCLUDE must not stay active here: its keywords follow inline, and a simulator would
        // otherwise read them a second time from the include file.
        keyword->WriteCommented(out);
    } else if (IsEndInclude(keyword)) {
        out << kIncludeEnd;
    } else {
        WriteDeckKeyword(out, *keyword);
    }
}

bool OpenOutput(std::ofstream& out, const std::string& path, bool makeFolder)
{
    // Folders are made on request, which WriteDeck does for include files only. The error code
    // keeps create_directories from throwing; a folder that could not be made shows up as a failed
    // open below.
    if (makeFolder) {
        std::error_code error;
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty())
            std::filesystem::create_directories(parent, error);
    }
    out.open(path, std::ios::out | std::ios::trunc);
    return static_cast<bool>(out);
}

// The output of a deck-wide write: 0, -2 without a deck, -1 when the file does not open.
int OpenDeckOutput(std::ofstream& out, const std::string& path, const tlvEclKeywordFile* deck)
{
    // Tested before the open, because opening truncates: a call without a deck leaves an existing
    // file as it was.
    if (!deck)
        return -2;
    return OpenOutput(out, path, false) ? 0 : -1;
}

const tlvEclRecordMultiLine* FirstRows(const tlvEclKeyword* keyword)
{
    // The count is tested first because GetRecord throws on an empty list. A first record of
    // another class gives null, so callers must test the result; the keyword itself must not be
    // null.
    return keyword->GetRecordCount() ? dynamic_cast<const tlvEclRecordMultiLine*>(keyword->GetRecord(0)) : nullptr;
}

bool ToInt(std::string_view text, long long& value)
{
    return tlvDeckText::ParseInt(text, value);
}

bool ToDouble(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    // Writes the value even when the text is then refused. The whole text has to be a number:
    // "-2.5" passes, while "1.5D0" stops at the D and gives false.
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// nx, ny, nz from DIMENS; false when any is missing or below 1.
bool ReadDimens(const tlvEclKeyword* keyword, long long (&n)[3])
{
    const auto* record = keyword->GetRecordCount() ? dynamic_cast<const tlvEclRecordSingleLine*>(keyword->GetRecord(0)) : nullptr;
    if (!record || record->GetValues().size() < 3)
        return false;
    // On false the array may be partly filled; WalkWithGridSize stops then and does not pass it
    // on.
    for (int i = 0; i < 3; ++i)
        if (!ToInt(record->GetValues()[static_cast<std::size_t>(i)], n[i]) || n[i] < 1)
            return false;
    return true;
}

// Walks the keywords for the completion exports: DIMENS gives the grid size (-1 when a size is
// missing or below 1), SCHEDULE before DIMENS gives -2; every other keyword goes to the visitor
// with the grid size and whether SCHEDULE has been passed.
template <typename Visit>
int WalkWithGridSize(const tlvEclKeywordFile& deck, Visit visit)
{
    // A visitor called for a keyword ahead of DIMENS sees zeros here.
    long long n[3] = {0, 0, 0};
    bool haveDimens = false;
    bool inSchedule = false;
    for (std::size_t index = 0; index < deck.GetCount(); ++index) {
        const tlvEclKeyword* keyword = deck.GetAt(index);
        if (!keyword)
            continue;
        if (NameIs(keyword, L"dimens")) {
            if (!ReadDimens(keyword, n))
                return -1;
            haveDimens = true;
        } else if (NameIs(keyword, L"schedule")) {
            if (!haveDimens)
                return -2;
            inSchedule = true;
        } else {
            visit(*keyword, n, inSchedule);
        }
    }
    return 0;
}

} // namespace

void WriteDeckKeyword(std::ostream& out, const tlvEclKeyword& keyword)
{
    if (keyword.m_name != L"CPR_") {
        keyword.WriteDeck(out);
        return;
    }
    // The keyword is const and belongs to the deck, so the rename is made on a copy and the deck
    // keeps CPR_ for later lookups and writes.
    tlvEclKeyword copy;
    copy.CopyFrom(&keyword);
    copy.m_name = L"CPR";
    copy.WriteDeck(out);
    // The simulator reads the RUNSPEC CPR with a "/"-ended record; without one it takes the
    // keywords after it as that record and rejects the deck.
    if (copy.GetRecordCount() == 0)
        out << "/\n";
}

int tlvEclDataWriter::WriteDeck(const std::string& path, const tlvEclKeywordFile* deck, int includeFlag,
                                std::size_t& position)
{
    if (!deck)
        return -2;
    if (position >= deck->GetCount())
        return -3;
    // Only the outermost call sets the folder and empties the set. A nested call that did so would
    // forget the files already written and resolve further includes against the include file's own
    // folder.
    if (includeFlag == 0) {
        m_written.clear();
        m_folder = DeckFolderOf(path);
        if (m_folder.empty() && path.find_first_of("\\/") == std::string::npos)
            return -4;
    }
    std::ofstream out;
    if (!OpenOutput(out, path, includeFlag != 0))
        return -1;
    // An include file that cannot be written fails the whole write, after the rest is written:
    // the caller must not take the deck for saved.
    int includeResult = 0;
    for (std::size_t i = position; i < deck->GetCount(); ++i) {
        const tlvEclKeyword* keyword = deck->GetAt(i);
        if (!keyword)
            continue;
        // In an include file the marker ends this call, with the position left on it. In the main
        // file there is nothing to close, so a marker met there is dropped and the write goes on.
        if (IsEndInclude(keyword)) {
            if (includeFlag != 0) {
                // Closed before the stream is tested, since buffered text may fail to reach the
                // disk only at this point. A failed write gives -1 ahead of any include result.
                out.close();
                position = i;
                return out ? includeResult : -1;
            }
            continue;
        }
        WriteDeckKeyword(out, *keyword);
        if (IsInclude(keyword)) {
            // The run of included keywords starts right after the INCLUDE. WriteIncludeFile moves
            // next past it, and the - 1 makes up for the ++i of the loop; with no file record next
            // stays i + 1 and nothing is skipped.
            std::size_t next = i + 1;
            const int written = WriteIncludeFile(keyword, deck, next);
            // Keeps the first failure and goes on, so later include files are still written.
            if (written != 0 && includeResult == 0)
                includeResult = written;
            i = next - 1;
        }
    }
    out.close();
    position = deck->GetCount();
    return out ? includeResult : -1;
}

int tlvEclDataWriter::WriteIncludeFile(const tlvEclKeyword* keyword, const tlvEclKeywordFile* deck, std::size_t& position)
{
    if (!keyword || !deck)
        return -1;
    if (!IsInclude(keyword))
        return -2;
    int result = 0;
    for (std::size_t r = 0; r < keyword->GetRecordCount(); ++r) {
        const auto* record = dynamic_cast<const tlvEclRecordSingleLine*>(keyword->GetRecord(r));
        // Only single-line records marked as an include operation name a file; other records of
        // the keyword do not use up a run of keywords.
        if (!record || record->m_kind != tlvEclRecord::kSingleLine || record->m_include != 1)
            continue;
        const auto items = record->GetItemDefinitions();
        if (!items || items->GetItemCount() == 0 || items->GetItem(0).m_itemType != tlvEclRecordItem::kFile ||
            record->GetValues().empty())
            continue;
        // Found before anything is written, so that a file that is skipped below still has its run
        // passed over.
        const std::size_t end = MatchingEnd(*deck, position);
        // An include file the reader could not open has nothing read: leave the file alone
        // rather than replace it by an empty one.
        const bool unread = end < deck->GetCount() && deck->GetAt(end)->m_note == L"unread";
        const std::string path = ResolveDeckPath(m_folder, std::string(record->GetValues()[0]));
        // The insert both tests and marks the path, and it comes before the recursive write, so an
        // include nested in its own file does not start writing that file again. The path is
        // marked even if the write then fails.
        if (!unread && position < deck->GetCount() && m_written.insert(path).second) {
            // WriteDeck moves its position to the closing marker; a separate variable leaves the
            // start of this run unchanged, and the step past the run is taken from end alone.
            std::size_t next = position;
            const int written = WriteDeck(path, deck, 1, next);
            if (written != 0 && result == 0)
                result = written;
        }
        // Steps over the marker to the run of the next file record. The limit matters when no
        // marker was found and end is already the count.
        position = std::min(end + 1, deck->GetCount());
    }
    return result;
}

int tlvEclDataWriter::WriteDeckSingleFile(const std::string& path, const tlvEclKeywordFile* deck)
{
    std::ofstream out;
    if (const int code = OpenDeckOutput(out, path, deck))
        return code;
    for (std::size_t i = 0; i < deck->GetCount(); ++i)
        WriteInline(out, deck->GetAt(i));
    return 0;
}

int tlvEclDataWriter::WriteMainDeck(const std::string& path, const tlvEclKeywordFile* deck)
{
    std::ofstream out;
    if (const int code = OpenDeckOutput(out, path, deck))
        return code;
    int depth = 0;
    for (std::size_t i = 0; i < deck->GetCount(); ++i) {
        const tlvEclKeyword* keyword = deck->GetAt(i);
        if (!keyword)
            continue;
        // Written before the depth changes, so an INCLUDE of the main file is kept while the
        // keywords it brings in are left out. With A, INCLUDE, B, @endinclude, C the output is A,
        // INCLUDE, C.
        if (depth == 0 && !IsEndInclude(keyword))
            WriteDeckKeyword(out, *keyword);
        if (IsInclude(keyword))
            ++depth;
        else if (IsEndInclude(keyword))
            depth = std::max(0, depth - 1);
    }
    return 0;
}

int tlvEclDataWriter::ExportFirstScheduleStep(const std::string& path, const tlvEclKeywordFile* deck)
{
    std::ofstream out;
    if (const int code = OpenDeckOutput(out, path, deck))
        return code;
    std::size_t start = deck->GetCount();
    for (std::size_t i = 0; i < deck->GetCount(); ++i) {
        if (deck->GetAt(i) && deck->GetAt(i)->m_name == L"SCHEDULE") {
            start = i;
            break;
        }
    }
    if (start == deck->GetCount())
        return -3;
    // Starts behind SCHEDULE, so the section keyword itself is not written. With DATES and TSTEP
    // left out nothing advances time, and the remaining keywords all apply at the same moment.
    for (std::size_t i = start + 1; i < deck->GetCount(); ++i) {
        const tlvEclKeyword* keyword = deck->GetAt(i);
        if (NameIs(keyword, L"dates") || NameIs(keyword, L"tstep"))
            continue;
        WriteInline(out, keyword);
    }
    return 0;
}

int tlvEclDataWriter::ExportFractureMultipliers(const std::string& path, const tlvEclKeywordFile* deck)
{
    std::ofstream out;
    if (!deck || !OpenOutput(out, path, false))
        return -999;
    // Shared by all COMPDAT keywords of the walk: a cell completed again later, or by another
    // well, gets no second multiplier block.
    std::set<long long> usedCells;
    return WalkWithGridSize(*deck, [&](const tlvEclKeyword& current, const long long (&n)[3], bool inSchedule) {
        const tlvEclKeyword* keyword = &current;
        if (NameIs(keyword, L"compdat")) {
            WriteDeckKeyword(out, *keyword);
            const tlvEclRecordMultiLine* rows = FirstRows(keyword);
            if (!rows)
                return;
            for (std::size_t r = 0; r < rows->GetRowCount(); ++r) {
                const auto& row = rows->GetRow(r);
                double skin = 0;
                long long i = 0, j = 0, k1 = 0, k2 = 0;
                // Defaulted or non-numeric completion items give no multiplier block.
                if (row.size() < 11 || !ToDouble(row[10], skin) || skin >= 0 || !ToInt(row[1], i) ||
                    !ToInt(row[2], j) || !ToInt(row[3], k1) || !ToInt(row[4], k2))
                    continue;
                std::vector<long long> layers;
                for (long long k = k1; k <= k2; ++k) {
                    // One-based cell number with i running fastest, then j, then k. In a grid with
                    // nx 10 and ny 5, cell 3, 2, 2 gives (2 + 5 - 1) * 10 + 3 = 63.
                    const long long cell = (j + (k - 1) * n[1] - 1) * n[0] + i;
                    if (usedCells.insert(cell).second)
                        layers.push_back(k);
                }
                if (layers.empty())
                    continue;
                // The box reaches three cells to each side of the completion and is cut at the
                // grid edge. With nx 10 and ny 20, a completion at 2, 10 covers i 1 to 5 and j 7
                // to 13, which is 35 cells.
                const long long i1 = std::max(1LL, i - 3), i2 = std::min(n[0], i + 3);
                const long long j1 = std::max(1LL, j - 3), j2 = std::min(n[1], j + 3);
                const long long cells = (i2 - i1 + 1) * (j2 - j1 + 1);
                // Grows tenfold for each 3.33 of negative skin: -5 gives 2 * 10^1.5, about 63.2.
                // The exponent stops at 5, so the factor does not pass 200000.
                const double multiplier = 2.0 * std::pow(10.0, std::min(5.0, 0.3 * std::fabs(skin)));
                out << "--*** Generated By Crevix for well: " << row[0] << "\n";
                for (long long k : layers) {
                    out << "BOX\n";
                    // Each layer has its own box of one k, since layers already used may leave
                    // gaps between k1 and k2.
                    const long long box[6] = {i1, i2, j1, j2, k, k};
                    for (int b = 0; b < 6; ++b)
                        out << std::setw(5) << box[b] << (b < 5 ? " " : " /");
                    out << "\n";
                    // The repeat count has to equal the number of cells in the box, as in
                    // "35*63.2456".
                    for (const char* name : {"MULTX", "MULTY", "MULTZ"})
                        out << name << "\n " << cells << "*" << multiplier << " /\n";
                    out << "ENDBOX\n\n";
                }
            }
            out << "--*** Generated By Crevix for Fracture Simulation: \n" << "WPIMULT\n";
            std::string previous;
            for (std::size_t r = 0; r < rows->GetRowCount(); ++r) {
                const auto& row = rows->GetRow(r);
                double skin = 0;
                // Neighbouring rows of one well give a single line, taken from the skin of the
                // first of them.
                if (row.size() < 11 || row[0] == previous)
                    continue;
                ToDouble(row[10], skin);
                // A skin of -4 gives 15 * 0.7 * 4 = 42; the lower limit of 1 keeps a small or
                // blank skin from reducing the well.
                out << " " << row[0] << " " << std::max(1.0, 15 * 0.7 * std::fabs(skin)) << " " << " /\n";
                previous = row[0];
            }
            out << " /\n";
        } else if (inSchedule && !keyword->m_name.empty() && (keyword->m_name.front() != L'@' || IsEndInclude(keyword))) {
            // Names that begin with "@" are markers of the list and not deck keywords, so they are
            // left out, except the include end, which WriteInline turns into a comment.
            WriteInline(out, keyword);
        }
    });
}

int tlvEclDataWriter::ExportWellConnectionCells(const std::string& path, const tlvEclKeywordFile* deck)
{
    if (!deck)
        return -999;
    // A list of pairs rather than a map, so wells and their cells come out in the order the deck
    // first names them.
    std::vector<std::pair<std::string, std::vector<std::string>>> wells;
    const int walked = WalkWithGridSize(*deck, [&](const tlvEclKeyword& current, const long long (&)[3], bool) {
        const tlvEclKeyword* keyword = &current;
        if (!NameIs(keyword, L"compdat"))
            return;
        const tlvEclRecordMultiLine* rows = FirstRows(keyword);
        for (std::size_t r = 0; rows && r < rows->GetRowCount(); ++r) {
            const auto& row = rows->GetRow(r);
            long long k1 = 0, k2 = 0;
            if (row.size() < 5 || !ToInt(row[3], k1) || !ToInt(row[4], k2))
                continue;
            auto well = std::find_if(wells.begin(), wells.end(), [&](const auto& w) { return w.first == row[0]; });
            if (well == wells.end())
                well = wells.insert(wells.end(), {row[0], {}});
            // A row with layers 2 to 4 at 5, 7 gives the cells "5  7  2", "5  7  3" and "5  7  4".
            // The i and j are copied as text, so cells count as equal only when spelled alike.
            for (long long k = k1; k <= k2; ++k) {
                const std::string cell = row[1] + "  " + row[2] + "  " + std::to_string(k);
                if (std::find(well->second.begin(), well->second.end(), cell) == well->second.end())
                    well->second.push_back(cell);
            }
        }
    });
    // The file is opened only after a complete walk, so a deck refused for its DIMENS leaves an
    // earlier export untouched.
    if (walked != 0)
        return walked;
    std::ofstream out;
    if (!OpenOutput(out, path, false))
        return -999;
    for (const auto& [name, cells] : wells) {
        out << name << "\n";
        for (const std::string& cell : cells)
            out << "  " << cell << "\n";
        out << "\n";
    }
    return 0;
}

int tlvEclDataWriter::ExportInjectionTemperature(const std::string& path, const tlvEclKeywordFile* deck, int mode)
{
    std::ofstream out;
    if (!deck || !OpenOutput(out, path, false))
        return -999;
    // Literal text that stands in each WTEMP line where a temperature number would go.
    const std::string temperature = "_#inj_temp#_";
    for (std::size_t index = 0; index < deck->GetCount(); ++index) {
        const tlvEclKeyword* keyword = deck->GetAt(index);
        if (!keyword)
            continue;
        if (!NameIs(keyword, L"wconinjh")) {
            if (keyword->m_name.empty() || keyword->m_name.front() != L'@' || IsEndInclude(keyword))
                WriteInline(out, keyword);
            continue;
        }
        WriteDeckKeyword(out, *keyword);
        out << "--Exported \n";
        // Any mode other than 0 leaves just the comment line after the keyword, with no WTEMP
        // block.
        if (mode != 0)
            continue;
        out << "WTEMP   \n";
        const tlvEclRecordMultiLine* rows = FirstRows(keyword);
        for (std::size_t r = 0; rows && r < rows->GetRowCount(); ++r)
            if (!rows->GetRow(r).empty())
                out << "  '" << rows->GetRow(r)[0] << "'  " << temperature << " /\n";
        out << " /\n";
    }
    return 0;
}
