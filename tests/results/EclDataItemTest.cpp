/*
 * Checks the record reader on small files that EclRecordWriter builds in memory and ReadRecord
 * reads back in the order written. One item usually serves a whole stream, so the tests also fix
 * what a record leaves behind for the next. ReadRecord gives 0 both for a good record and at the
 * clean end, which an empty keyword together with eof tells apart. A type it skips gives
 * kEclRecordUnread with the header fields filled in, and damage gives kEclRecordCorrupt.
 */
#include "results/tlvEclDataItem.h"
#include "tests/support/EclRecordWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using testsupport::EclRecordWriter;

namespace {

// Gives -3, 4, 11 and so on, no two alike, so a lost, repeated or shifted value shows in a
// comparison.
std::vector<int32_t> Sequence(int n)
{
    std::vector<int32_t> values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        values[static_cast<size_t>(i)] = i * 7 - 3;
    return values;
}

TEST(EclDataItem, NewAndResetItemsAreEmptyWithTypeOne)
{
    tlvEclDataItem item;
    EXPECT_EQ(item.m_typeCode, 1);
    EXPECT_EQ(item.m_count, 0);
    // Fields are set by hand so that Reset has something to clear. The type goes back to 1, the
    // code of INTE, and not to 0, which marks an unknown type.
    item.m_floatValues = {1.0f};
    item.m_keyword = "X";
    item.m_typeCode = 4;
    item.Reset();
    EXPECT_TRUE(item.m_floatValues.empty());
    EXPECT_EQ(item.m_keyword, "");
    EXPECT_EQ(item.m_typeCode, 1);
}

TEST(EclDataItem, TypeCodesAreExactOnFourCharacters)
{
    // Only the literal text "C0nn" gives 6; actual widths such as C008 give 0, as do lower case
    // and blanks.
    const std::pair<const char*, int> cases[] = {{"INTE", 1}, {"REAL", 2}, {"LOGI", 3}, {"DOUB", 4}, {"CHAR", 5},
                                                 {"C0nn", 6}, {"MESS", 7}, {"X231", 8}, {"C008", 0}, {"C056", 0},
                                                 {"inte", 0}, {"    ", 0}};
    for (const auto& [text, code] : cases)
        EXPECT_EQ(tlvEclDataItem::TypeCodeOf(text), code) << text;
}

TEST(EclDataItem, ReadsEveryTypeAcrossBlockBoundaries)
{
    std::stringstream file;
    EclRecordWriter writer(file);
    // A block holds at most 1000 numbers or 105 strings, so 1001 integers, and the 106 names
    // further down, each put a single value into a second block.
    writer.Ints("ONEBLOCK", Sequence(1000));
    writer.Ints("TWOBLOCK", Sequence(1001));
    writer.Floats("PRESSURE", {1.5f, -2.25f, 3e30f});
    writer.Doubles("DOUBHEAD", {0.1, -1e300, 365.25});
    writer.Ints("LOGIHEAD", {0, -1, 1}, "LOGI");
    std::vector<std::string> names(106);
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = "W" + std::to_string(i);
    writer.Strings("ZWEL", names);
    writer.Message("STARTSOL");
    writer.Ints("EMPTY", {});
    writer.Ints("LAST", {42});

    tlvEclDataItem item;
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.GetKeyword(), "ONEBLOCK");
    EXPECT_EQ(item.m_intValues, Sequence(1000));
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_count, 1001);
    EXPECT_EQ(item.m_intValues, Sequence(1001));
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_typeCode, 2);
    EXPECT_EQ(item.m_floatValues, (std::vector<float>{1.5f, -2.25f, 3e30f}));
    EXPECT_EQ(item.m_intValues.size(), 1001u); // other arrays keep what earlier records left
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_doubleValues, (std::vector<double>{0.1, -1e300, 365.25}));
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_typeCode, 3);
    EXPECT_EQ(item.m_intValues, (std::vector<int32_t>{0, -1, 1}));
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_count, 106);
    // Strings keep their padding to eight characters, unlike keywords. Index 106 is one past the
    // last and gives an empty string.
    EXPECT_EQ(item.GetString(0), "W0      ");
    EXPECT_EQ(item.GetString(105), "W105    ");
    EXPECT_EQ(item.GetString(106), "");
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.GetKeyword(), "STARTSOL");
    EXPECT_EQ(item.m_typeCode, 7);
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.GetKeyword(), "EMPTY");
    EXPECT_EQ(item.m_count, 0);
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.GetKeyword(), "LAST");
    EXPECT_EQ(item.m_intValues, std::vector<int32_t>{42});
    // Reading the last record does not set eof; the next call finds nothing left, sets it and
    // returns 0 with an empty keyword and no error.
    EXPECT_FALSE(file.eof());
    EXPECT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.GetKeyword(), "");
    EXPECT_EQ(item.m_count, 0);
    EXPECT_TRUE(file.eof());
    EXPECT_EQ(item.GetLastError(), "");
}

// Large arrays are read in pieces of many blocks and squeezed in place; the values must come out
// whole across those pieces, also when the array shrinks or grows between records.
TEST(EclDataItem, LargeArraysSpanSeveralReadPieces)
{
    // 300001 values make 300 full blocks and one value over. Multiples of 0.5 this small are exact
    // in a float, so the arrays can be compared for equality.
    std::vector<float> floats(300001);
    for (size_t i = 0; i < floats.size(); ++i)
        floats[i] = static_cast<float>(i) * 0.5f;
    std::vector<double> doubles(140003);
    for (size_t i = 0; i < doubles.size(); ++i)
        doubles[i] = static_cast<double>(i) * -1.25;
    std::stringstream file;
    EclRecordWriter writer(file);
    writer.Floats("BIG", floats);
    writer.Floats("SMALL", {7.0f});
    writer.Floats("BIG", floats);
    writer.Doubles("BIGD", doubles);
    writer.Ints("BIGI", Sequence(262001));
    tlvEclDataItem item;
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_floatValues, floats);
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_floatValues, std::vector<float>{7.0f});
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_floatValues, floats);
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_doubleValues, doubles);
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.m_intValues, Sequence(262001));

    // The last record takes about a million bytes, so losing 100000 stays inside it and the four
    // before it still read well. The integers left from the earlier read must be gone after the
    // corrupt code.
    std::string cut = file.str();
    cut.resize(cut.size() - 100000);
    std::stringstream truncated(cut);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(item.ReadRecord(truncated), 0);
    EXPECT_EQ(item.ReadRecord(truncated), kEclRecordCorrupt);
    EXPECT_TRUE(item.m_intValues.empty());
}

TEST(EclDataItem, KeywordsStopAtTheFirstBlankOrZero)
{
    std::stringstream file;
    EclRecordWriter writer(file);
    writer.Message("ENDLGR");
    writer.Message("AB CD");
    // The explicit length keeps the leading zero byte; a plain literal would be taken as empty.
    writer.Message(std::string("\0XYZ", 4));
    writer.Strings("NAMES", {std::string("\0ABC", 4), "OIL "});
    tlvEclDataItem item;
    item.ReadRecord(file);
    EXPECT_EQ(item.GetKeyword(), "ENDLGR");
    item.ReadRecord(file);
    EXPECT_EQ(item.GetKeyword(), "AB");
    item.ReadRecord(file);
    EXPECT_EQ(item.GetKeyword(), "");
    item.ReadRecord(file);
    EXPECT_EQ(item.GetString(0), "");
    EXPECT_EQ(item.GetString(1), "OIL     ");
}

TEST(EclDataItem, UnreadTypesAreSkippedToTheNextHeader)
{
    std::stringstream file;
    EclRecordWriter writer(file);
    std::vector<std::string> longNames(230, std::string(20, 'n'));
    writer.Strings("LONGNAME", longNames, "C020", 20);
    writer.Strings("LITERAL", {"abcdefgh", "ijklmnop"}, "C0nn", 8);
    writer.Ints("ODDTYPE", Sequence(2500), "XXXX");
    // The X231 header has no data block here, and its count of -1 is no damage as it would be for
    // INTE: the next read must start right at AFTER.
    writer.Header("EXTEND", -1, "X231");
    writer.Ints("AFTER", {5, 6});

    tlvEclDataItem item;
    EXPECT_EQ(item.ReadRecord(file), kEclRecordUnread);
    EXPECT_EQ(item.GetKeyword(), "LONGNAME");
    EXPECT_EQ(item.m_typeCode, 0);
    EXPECT_EQ(item.GetTypeText(), "C020");
    EXPECT_EQ(item.ReadRecord(file), kEclRecordUnread);
    EXPECT_EQ(item.m_typeCode, 6);
    EXPECT_EQ(item.ReadRecord(file), kEclRecordUnread);
    EXPECT_EQ(item.GetKeyword(), "ODDTYPE");
    EXPECT_EQ(item.ReadRecord(file), kEclRecordUnread);
    EXPECT_EQ(item.m_typeCode, 8);
    ASSERT_EQ(item.ReadRecord(file), 0);
    EXPECT_EQ(item.GetKeyword(), "AFTER");
    EXPECT_EQ(item.m_intValues, (std::vector<int32_t>{5, 6}));

    // An unknown type as the last item ends at the end of the file.
    std::stringstream tail;
    EclRecordWriter(tail).Ints("ODDTYPE", Sequence(10), "XXXX");
    // The end of the file right after the skipped data is not damage: this call still gives the
    // unread code, and the clean end comes with the next one.
    EXPECT_EQ(item.ReadRecord(tail), kEclRecordUnread);
    EXPECT_EQ(item.ReadRecord(tail), 0);
    EXPECT_EQ(item.GetKeyword(), "");
}

// Damaged files: each case writes a small file, damages it and reads to the end.
TEST(EclDataItem, DamagedRecordsGiveTheCorruptCode)
{
    // make gets the bytes of one good record to damage or replace, and a writer whose output is
    // added behind them afterwards.
    struct Case {
        const char* what;
        std::function<void(EclRecordWriter&, std::string&)> make;
    };
    auto bytesOf = [](auto write) {
        std::stringstream s;
        EclRecordWriter w(s);
        write(w);
        return s.str();
    };
    // Byte 3 is the low byte of the header's leading marker, 16 in a good file. Byte 24 + 3 is the
    // low byte of the data block's marker, 12 for three integers, which the XOR with 4 makes 8. A
    // cut to 14 bytes ends inside the count.
    const Case cases[] = {
        {"negative count",
         [&](EclRecordWriter& w, std::string&) { w.Header("BAD", -5, "INTE"); }},
        {"count far beyond the file",
         [&](EclRecordWriter& w, std::string&) {
             w.Header("HUGE", 2000000000, "DOUB");
             w.Doubles("", {1.0});
         }},
        {"count one more than the data",
         [&](EclRecordWriter& w, std::string& bytes) {
             w.Header("MORE", 3, "INTE");
             std::string data = bytesOf([](EclRecordWriter& x) { x.Ints("", {1, 2}); }).substr(24);
             bytes += data;
         }},
        {"header marker not 16",
         [&](EclRecordWriter& w, std::string& bytes) { bytes[3] = 17; }},
        {"block marker wrong",
         [&](EclRecordWriter& w, std::string& bytes) { bytes[24 + 3] ^= 4; }},
        {"file cut inside the header",
         [&](EclRecordWriter& w, std::string& bytes) { bytes.resize(14); }},
        {"file cut inside the data",
         [&](EclRecordWriter& w, std::string& bytes) { bytes.resize(bytes.size() - 6); }},
        {"file cut inside a skipped type",
         [&](EclRecordWriter& w, std::string& bytes) {
             // This record replaces the good one. The 10 bytes cut off are its trailing marker and
             // 6 bytes of the last string, so even data that is only skipped must be there in
             // full.
             bytes = bytesOf([](EclRecordWriter& x) { x.Strings("S", {"a", "b", "c"}, "C016", 16); });
             bytes.resize(bytes.size() - 10);
         }},
    };
    for (const Case& c : cases) {
        std::stringstream raw;
        EclRecordWriter writer(raw);
        std::string bytes = bytesOf([](EclRecordWriter& x) { x.Ints("GOOD", {1, 2, 3}); });
        std::stringstream extra;
        EclRecordWriter extraWriter(extra);
        c.make(extraWriter, bytes);
        bytes += extra.str();
        std::stringstream file(bytes);
        tlvEclDataItem item;
        int code = 0;
        for (int guard = 0; guard < 10 && code == 0 && !file.eof(); ++guard)
            code = item.ReadRecord(file);
        EXPECT_EQ(code, kEclRecordCorrupt) << c.what;
        // After damage the item has an error text and no keyword, even where GOOD was read before,
        // and the stream stands at eof so that loops testing for it end.
        EXPECT_FALSE(item.GetLastError().empty()) << c.what;
        EXPECT_EQ(item.GetKeyword(), "") << c.what;
        EXPECT_TRUE(file.eof()) << c.what;
    }
}

TEST(EclDataItem, CutAtFirstBlankAndStreams)
{
    std::string text = "PORV    ";
    CutAtFirstBlank(text);
    EXPECT_EQ(text, "PORV");
    text = "NOBLANK";
    CutAtFirstBlank(text);
    EXPECT_EQ(text, "NOBLANK");

    std::ifstream stream;
    EXPECT_EQ(OpenStream("/nonexistent/dir/FILE.EGRID", stream), -1);
    std::ifstream good;
    // On Linux /proc/self/exe is the running test program itself, a file that can be opened
    // without any fixture.
    EXPECT_EQ(OpenStream("/proc/self/exe", good), 0);
    EXPECT_EQ(CloseStream(good), 0);
    EXPECT_FALSE(good.is_open());
}

} // namespace
