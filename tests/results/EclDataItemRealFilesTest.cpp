// The record reader against real simulator output: the same records and values as the OPM
// reader, byte-identical write-back, and a table of cuts and byte flips.

#include "results/tlvEclDataItem.h"
#include "tests/support/EclRecordWriter.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool IsBinaryResult(const fs::path& path)
{
    // regex_match must cover the whole extension, so ".S0001" passes while ".S00010" or a
    // lower-case ".init" does not.
    static const std::regex kResult(R"(\.(EGRID|GRID|INIT|SMSPEC|UNSMRY|UNRST|[SX][0-9]{4}))");
    return std::regex_match(path.extension().string(), kResult);
}

// Every binary result file of the project's fixtures and, when present, of the reference cases,
// in a fixed order.
std::vector<fs::path> ResultFiles()
{
    std::vector<fs::path> roots{testsupport::FixtureDir()};
    if (!testsupport::SharedDataDir().empty())
        roots.push_back(testsupport::SharedDataDir() / "cases");
    std::vector<fs::path> files;
    for (const fs::path& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && IsBinaryResult(entry.path()))
                files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; without the sort, the numbers of the dump files
    // made from this list could change from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}


const char* OpmTypeName(const tlvEclDataItem& item)
{
    switch (item.m_typeCode) {
    case tlvEclDataItem::kInte: return "INTE";
    case tlvEclDataItem::kReal: return "REAL";
    case tlvEclDataItem::kLogi: return "LOGI";
    case tlvEclDataItem::kDoub: return "DOUB";
    case tlvEclDataItem::kChar: return "CHAR";
    case tlvEclDataItem::kMess: return "MESS";
    // Codes 0, 6 and 8 all end here, so a record of an unread type matches only when the index
    // calls it C0nn too.
    default: return "C0nn";
    }
}

// The values of the item in the canonical form of tools/ecl_dump.py.
std::string Canonical(const tlvEclDataItem& item)
{
    // Numbers are copied as raw bytes, whole arrays and not just m_count values, so an array
    // longer than the record would show as a difference. MESS and unread types give an empty
    // string.
    std::string bytes;
    auto append = [&](const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); };
    switch (item.m_typeCode) {
    case tlvEclDataItem::kInte: append(item.m_intValues.data(), 4 * item.m_intValues.size()); break;
    case tlvEclDataItem::kReal: append(item.m_floatValues.data(), 4 * item.m_floatValues.size()); break;
    case tlvEclDataItem::kDoub: append(item.m_doubleValues.data(), 8 * item.m_doubleValues.size()); break;
    case tlvEclDataItem::kLogi:
        // One byte per logical, 0 or 1: a stored -1 and a stored 1 both come out as 1.
        for (const int32_t v : item.m_intValues)
            bytes += static_cast<char>(v != 0);
        break;
    case tlvEclDataItem::kChar:
        for (size_t i = 0; i < item.m_stringValues.size(); ++i) {
            std::string text = item.m_stringValues[i];
            // For all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the
            // whole text goes. The min in the next step then turns the npos of the empty text into
            // a valid position. "  AB    " becomes "  AB" and then "AB".
            text.erase(text.find_last_not_of(' ') + 1);
            text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
            bytes += (i ? "\n" : "") + text;
        }
        break;
    default: break;
    }
    return bytes;
}

// The dump script numbers its output by the order of the files on its command line: n.idx lists
// the records of file n, and n.bin holds the values that the index offsets point into. The index
// drives the loop, and each ReadRecord call must keep in step with one index line.
TEST(EclDataItemRealFiles, EveryRecordMatchesTheOpmReader)
{
    SKIP_WITHOUT_OPM_READERS();
    const std::vector<fs::path> files = ResultFiles();
    ASSERT_FALSE(files.empty());
    const testsupport::TempDir dump("ecl-dump");
    const fs::path& dumpDir = dump.Path();
    const fs::path script = testsupport::FixtureDir().parent_path().parent_path() / "tools" / "ecl_dump.py";
    std::string command = std::string(testsupport::kSystemPython) + " " + testsupport::ShellQuote(script.string()) + " " +
                          testsupport::ShellQuote(dumpDir.string());
    for (const fs::path& file : files)
        command += " " + testsupport::ShellQuote(file.string());
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    size_t records = 0;
    for (size_t n = 0; n < files.size(); ++n) {
        SCOPED_TRACE(files[n].string());
        const std::string values = ReadAll(dumpDir / (std::to_string(n) + ".bin"));
        std::ifstream index(dumpDir / (std::to_string(n) + ".idx"));
        std::ifstream stream;
        ASSERT_EQ(OpenStream(files[n].string(), stream), 0);
        tlvEclDataItem item;
        std::string keyword, type;
        long count = 0, offset = 0, length = 0;
        while (index >> keyword >> type >> count >> offset >> length) {
            const int code = item.ReadRecord(stream);
            // An unread type is no failure here: its keyword, type and count are still compared
            // with the index, since they come from the header and not from the skipped data.
            ASSERT_TRUE(code == 0 || code == kEclRecordUnread) << keyword << " code " << code;
            ASSERT_EQ(item.GetKeyword(), keyword);
            ASSERT_EQ(OpmTypeName(item), type) << keyword;
            ASSERT_EQ(item.m_count, count) << keyword;
            if (length > 0) {
                ASSERT_TRUE(Canonical(item) == values.substr(static_cast<size_t>(offset), static_cast<size_t>(length)))
                    << "values of " << keyword << " differ";
            }
            ++records;
        }
        // With the index used up, one further read must find the clean end of the file: code 0, an
        // empty keyword and eof. This also catches an index that is missing or too short.
        EXPECT_EQ(item.ReadRecord(stream), 0);
        EXPECT_EQ(item.GetKeyword(), "") << "records after the last one the OPM reader saw";
        EXPECT_TRUE(stream.eof());
    }
    fs::remove_all(dumpDir);
    // Guards against a run that compares next to nothing: more than 100 records are needed without
    // the shared data, more than 1000 with it.
    EXPECT_GT(records, testsupport::SharedDataDir().empty() ? 100u : 1000u);
}

// Writes the item back as it was read.
void WriteBack(const tlvEclDataItem& item, testsupport::EclRecordWriter& writer)
{
    // The type text goes to Ints so that LOGI and MESS records keep their own type in the header.
    // Just the first m_count values are written; the array for the type must hold at least that
    // many, or the iterator range runs past its end.
    const std::string& type = item.GetTypeText();
    switch (item.m_typeCode) {
    case tlvEclDataItem::kInte:
    case tlvEclDataItem::kLogi:
    case tlvEclDataItem::kMess:
        writer.Ints(item.m_keyword, std::vector<int32_t>(item.m_intValues.begin(), item.m_intValues.begin() + item.m_count), type);
        break;
    case tlvEclDataItem::kReal:
        writer.Floats(item.m_keyword, std::vector<float>(item.m_floatValues.begin(), item.m_floatValues.begin() + item.m_count));
        break;
    case tlvEclDataItem::kDoub:
        writer.Doubles(item.m_keyword, std::vector<double>(item.m_doubleValues.begin(), item.m_doubleValues.begin() + item.m_count));
        break;
    case tlvEclDataItem::kChar:
        writer.Strings(item.m_keyword, std::vector<std::string>(item.m_stringValues.begin(), item.m_stringValues.begin() + item.m_count));
        break;
    default:
        FAIL() << "no writer for type " << type;
    }
}

TEST(EclDataItemRealFiles, ReadAndWrittenBackGivesTheSameBytes)
{
    for (const fs::path& file : ResultFiles()) {
        if (file.string().find("spe1-numbered") != std::string::npos && file.extension() != ".S0001" &&
            file.extension() != ".X0001" && file.extension() != ".SMSPEC")
            continue; // the numbered files all have the same form
        SCOPED_TRACE(file.string());
        std::ifstream stream;
        ASSERT_EQ(OpenStream(file.string(), stream), 0);
        std::ostringstream copy;
        testsupport::EclRecordWriter writer(copy);
        tlvEclDataItem item;
        for (;;) {
            ASSERT_EQ(item.ReadRecord(stream), 0);
            // Both conditions are needed: a record can have a blank keyword, so only together with
            // eof does an empty one mean the end.
            if (item.GetKeyword().empty() && stream.eof())
                break;
            WriteBack(item, writer);
        }
        ASSERT_TRUE(copy.str() == ReadAll(file)) << "written-back bytes differ";
    }
}

// Reads to the end and gives the first code that is neither 0 nor "unread type".
int ReadToEnd(const std::string& bytes, int* records = nullptr)
{
    std::istringstream stream(bytes);
    tlvEclDataItem item;
    int count = 0;
    // The limit of 100000 reads ends the loop even if a damaged file kept the reader from ever
    // reaching eof.
    for (int guard = 0; guard < 100000; ++guard) {
        const int code = item.ReadRecord(stream);
        if (code != 0 && code != kEclRecordUnread)
            return code;
        if (item.GetKeyword().empty() && stream.eof())
            break;
        ++count;
    }
    if (records)
        *records = count;
    return 0;
}

TEST(EclDataItemRealFiles, CutsAndByteFlipsNeverCrashOrHang)
{
    SKIP_WITHOUT_SHARED_DATA();
    const std::string original = ReadAll(testsupport::SharedDataDir() / "cases" / "spe1" / "SPE1CASE1.INIT");
    int records = 0;
    // The undamaged file must read through first, or the codes expected below would say nothing
    // about the damage.
    ASSERT_EQ(ReadToEnd(original, &records), 0);
    ASSERT_GT(records, 10);
    // INTEHEAD (411 integers) is the first record: header at 0, its data block marker at 24,
    // values from 28 to 1672, then the trailing marker and LOGIHEAD's header at 1676.
    const long size = static_cast<long>(original.size());
    // Cuts at 1 to 23 fall inside the 24-byte header, and 24 falls just behind it, where the
    // header promises data that is gone. The cut at size - 4 takes away only the last trailing
    // marker.
    struct Cut {
        long at;
        int code;
    } cuts[] = {
        {0, 0},           // empty file: clean end
        {1, kEclRecordCorrupt},
        {11, kEclRecordCorrupt},
        {12, kEclRecordCorrupt},
        {23, kEclRecordCorrupt},
        {24, kEclRecordCorrupt},
        {30, kEclRecordCorrupt},
        {1675, kEclRecordCorrupt},
        {1676, 0},        // at a record boundary: a shorter good file
        {size / 2, kEclRecordCorrupt},
        {size - 1, kEclRecordCorrupt},
        {size - 4, kEclRecordCorrupt},
    };
    for (const Cut& cut : cuts)
        EXPECT_EQ(ReadToEnd(original.substr(0, static_cast<size_t>(cut.at))), cut.code) << "cut at " << cut.at;

    // Numbers are big-endian, so the first byte of a field is its highest. The count 411 lies in
    // bytes 12 to 15 as 00 00 01 9B: mask 0x80 on byte 12 sets the sign, 0x40 on byte 13 adds
    // 4194304, and 0x01 on byte 15 gives 410, or 1640 data bytes against a marker of 1644.
    struct Flip {
        long at;
        unsigned char mask;
        int code;
    } flips[] = {
        {3, 0x01, kEclRecordCorrupt},    // header leading marker
        {23, 0x20, kEclRecordCorrupt},   // header trailing marker
        {12, 0x80, kEclRecordCorrupt},   // count becomes negative
        {13, 0x40, kEclRecordCorrupt},   // count beyond the file
        {15, 0x01, kEclRecordCorrupt},   // count one off: block markers disagree
        {16, 0x01, 0},                   // type "HNTE": unknown, skipped by its markers
        {16, 0x0B, 0},                   // type "BNTE"
        {4, 0x20, 0},                    // keyword letter changes case
        {27, 0x04, kEclRecordCorrupt},   // data block marker
        {1673, 0x01, kEclRecordCorrupt}, // trailing marker of the data block
        {100, 0xFF, 0},                  // a value: still a good file
        {1676 + 12, 0xFF, kEclRecordCorrupt},
    };
    for (const Flip& flip : flips) {
        std::string damaged = original;
        damaged[static_cast<size_t>(flip.at)] = static_cast<char>(damaged[static_cast<size_t>(flip.at)] ^ flip.mask);
        EXPECT_EQ(ReadToEnd(damaged), flip.code) << "flip at " << flip.at;
    }
    // Every single-byte cut and every flip of every byte in the first records must end cleanly.
    for (long at = 0; at < 3000; ++at) {
        // The codes are ignored because a cut or flip may leave a good file or a corrupt one; what
        // counts is that the call returns. 3000 reaches past the first record, which ends at 1676.
        ReadToEnd(original.substr(0, static_cast<size_t>(at)));
        std::string damaged = original;
        damaged[static_cast<size_t>(at)] = static_cast<char>(~damaged[static_cast<size_t>(at)]);
        ReadToEnd(damaged);
    }
}

} // namespace
