// How keywords and the six record kinds render: editor text, deck text and commented text.
#include "deck/WriteFloatArrayKeyword.h"
#include "deck/tlvEclKeyword.h"
#include "deck/tlvEclRecordFactory.h"
#include "deck/tlvEclRecordGridProperty.h"
#include "deck/tlvEclRecordMultiGrid.h"
#include "deck/tlvEclRecordMultiTable.h"
#include "deck/tlvEclRecordUser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A template because keywords and records are both rendered here; all it needs is a WriteDeck that
// takes a stream.
template <typename Record>
std::string Deck(const Record& record)
{
    std::ostringstream out;
    record.WriteDeck(out);
    return out.str();
}

template <typename Record>
std::string Commented(const Record& record)
{
    std::ostringstream out;
    record.WriteCommented(out);
    return out.str();
}

// Appends item definitions in column order. Their number sets the line width in the table modes,
// and their type decides whether deck text quotes a value.
void AddItems(tlvEclRecordSingleLine& record, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> items)
{
    for (const auto& [name, type] : items) {
        tlvEclRecordItem item;
        item.m_name = name;
        item.SetItemType(type);
        record.GetItemDefinitions()->AddItem(item);
    }
}

TEST(KeywordText, KeywordWithoutRecordsIsItsNameLine)
{
    tlvEclKeyword keyword;
    keyword.m_name = L"OIL";
    // Editor text ends its lines with CR LF, deck text with LF alone, and commented text puts "--"
    // in front.
    EXPECT_EQ(keyword.GetText(), L"OIL\r\n");
    EXPECT_EQ(Deck(keyword), "OIL\n");
    EXPECT_EQ(Commented(keyword), "--OIL\n");
    EXPECT_THROW(keyword.GetRecord(0), std::out_of_range);
    EXPECT_THROW(keyword.AddRecord(nullptr), std::invalid_argument);
}

TEST(KeywordText, SubKeywordRendersWithoutItsName)
{
    tlvEclKeyword keyword;
    // The name alone makes this a sub-keyword for the writers; the test does not set m_subKeyword.
    // Editor text shows the line "--@" where the name would stand, and the two other forms start
    // with the record.
    keyword.m_name = L"SUBKEYWORD";
    auto record = std::make_unique<tlvEclRecordSingleLine>();
    record->GetValues() = {"1"};
    keyword.AddRecord(std::move(record));
    EXPECT_EQ(keyword.GetText(), L"--@\r\n1   / \r\n");
    EXPECT_EQ(Deck(keyword), "  1 /\n");
    EXPECT_EQ(Commented(keyword), "--1 /\n");
}

TEST(KeywordText, CopyFromReplacesRecordsByCopiesOfTheTemplate)
{
    tlvEclKeyword book;
    book.m_name = L"TMPL";
    book.m_type = L"x";
    book.SetAlias(L"OTHER");
    for (int kind : {1, 3, 5})
        book.AddRecord(CreateRecord(kind));
    // Kind 5 is the grid property record, so the cast holds for index 2. The width 7 differs from
    // the default 4, which shows that the setting itself is copied.
    static_cast<tlvEclRecordGridProperty*>(book.GetRecord(2))->SetValuesPerLine(7);
    tlvEclKeyword deck;
    deck.m_section = L"GRID";
    // This record must go: three records after the copy, not four, show that CopyFrom replaces
    // instead of appending.
    deck.AddRecord(CreateRecord(2));
    deck.CopyFrom(&book);
    ASSERT_EQ(deck.GetRecordCount(), 3u);
    EXPECT_EQ(deck.GetRecord(0)->m_kind, 1);
    EXPECT_EQ(deck.GetRecord(1)->m_kind, 3);
    EXPECT_EQ(static_cast<tlvEclRecordGridProperty*>(deck.GetRecord(2))->GetValuesPerLine(), 7);
    // Different addresses: the deck owns copies, so changing its records leaves the template
    // alone.
    EXPECT_NE(deck.GetRecord(0), book.GetRecord(0));
    EXPECT_TRUE(deck.m_hasAlias);
    EXPECT_EQ(deck.GetSection(), L"GRID") << "the section is not copied";
}

TEST(RecordText, SingleLineNormalAndTableModes)
{
    tlvEclRecordSingleLine record;
    // The empty value in the middle is written as 1*, the deck notation for a default. Left out,
    // it would let ABC move into second place.
    record.GetValues() = {"10", "", "ABC"};
    EXPECT_EQ(record.GetText(), L"10  1*  ABC   / \r\n");
    EXPECT_EQ(Deck(record), "  10 1* ABC /\n");
    EXPECT_EQ(Commented(record), "--10 1* ABC /\n");

    tlvEclRecordSingleLine table;
    // Three item definitions make lines of three values, so seven values give 3 + 3 + 1 and the
    // slash follows the last one.
    AddItems(table, {{L"A", L"number"}, {L"B", L"number"}, {L"C", L"number"}});
    table.m_mode = tlvEclRecord::kModeLineAsTable;
    table.GetValues() = {"1", "2", "3", "4", "5", "6", "7"};
    EXPECT_EQ(Deck(table), "  1 2 3 \n  4 5 6 \n  7 /\n");
    EXPECT_EQ(table.GetText(), L"1  2  3  \r\n4  5  6  \r\n7   / \r\n");
}

TEST(RecordText, ValuesThatWouldNotReadBackAreQuoted)
{
    tlvEclRecordSingleLine record;
    // The path contains blanks and slashes and P* an asterisk, all with a meaning of their own in
    // a deck; plain needs no quotes.
    record.GetValues() = {"./INCLUDE/A B.INC", "P*", "plain"};
    EXPECT_EQ(Deck(record), "  './INCLUDE/A B.INC' 'P*' plain /\n");
}

TEST(RecordText, GridPropertyEndsCompleteAndIncompleteLines)
{
    tlvEclRecordGridProperty grid;
    // Eight values at four a line end on a full line, and the slash gets a line of its own. The
    // ninth value added below leaves a line open, which the editor text closes before the slash.
    grid.GetValues() = {"1", "2", "3", "4", "5", "6", "7", "8"};
    EXPECT_EQ(grid.GetText(), L"1  2  3  4 \r\n5  6  7  8 \r\n /  \r\n");
    EXPECT_EQ(Deck(grid), " 1 2 3 4 \n5 6 7 8 \n /\n");
    grid.GetValues().push_back("9");
    EXPECT_EQ(grid.GetText(), L"1  2  3  4 \r\n5  6  7  8 \r\n9   \r\n/  \r\n");
    EXPECT_EQ(Commented(grid), "--1 2 3 4 \n--5 6 7 8 \n--9 --/\n");
}

TEST(RecordText, UserRecordWithoutSubKeywordsIsEmpty)
{
    tlvEclRecordUser user;
    EXPECT_EQ(user.GetText(), L"");
    EXPECT_EQ(Deck(user), "");
}

TEST(RecordFactory, KindsByNumberAndTypeName)
{
    const auto grid = RecordFromTypeName(L"MultiGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->m_kind, 4);
    EXPECT_EQ(dynamic_cast<tlvEclRecordMultiGrid&>(*grid).GetValuesPerLine(), 4);
    // "table" alone is no type name. The numbers 0 and 7 below lie just outside the six kinds.
    EXPECT_EQ(RecordFromTypeName(L"table"), nullptr);
    EXPECT_EQ(CreateRecord(0), nullptr);
    EXPECT_EQ(CreateRecord(7), nullptr);
    // Creation by class name gives a general deck object, so the record kind is reached through a
    // cast. The keyword book's class cannot be created this way.
    const auto object = CreateDeckObject("tlvEclRecordMultiTable");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(dynamic_cast<tlvEclRecord&>(*object).m_kind, 3);
    EXPECT_EQ(object->GetRuntimeClass().m_schema, 2);
    EXPECT_STREQ(object->GetRuntimeClass().m_className, "tlvEclRecordMultiTable");
    EXPECT_EQ(CreateDeckObject("tlvEclKeywordFile"), nullptr);
}

TEST(MultiLineText, AutomaticListEndsWithAnEmptyRecord)
{
    tlvEclRecordMultiLine list;
    AddItems(list, {{L"N", L"number"}, {L"W", L"string"}});
    list.AddRow({"1", "2"});
    // An empty row is a row: it prints its own slash, and the slash that ends the list follows it.
    list.AddRow({});
    EXPECT_EQ(list.GetText(), L"1  2   / \r\n / \r\n / \r\n");
    // The 2 in the string column W is quoted in deck text only; editor and commented text show it
    // bare.
    EXPECT_EQ(Deck(list), "  1 '2' /\n  /\n/\n");
    EXPECT_EQ(Commented(list), "--1 2 --/\n----/\n--/\n");
    EXPECT_THROW(list.GetRow(2), std::out_of_range);
}

TEST(MultiLineText, CountedListClosesOnlyWhenItMayEndEarly)
{
    tlvEclRecordMultiLine list;
    // A counted list needs no closing slash, since its length is known from elsewhere. Once an
    // empty record may end it early, the slash is written.
    list.m_loopKind = tlvEclRecord::kLoopKeyword;
    list.AddRow({"1"});
    EXPECT_EQ(Deck(list), "  1 /\n");
    list.m_endsOnEmpty = true;
    EXPECT_EQ(Deck(list), "  1 /\n/\n");
}

TEST(MultiTableText, OnceColumnsStandOnTheFirstLineOnly)
{
    tlvEclRecordMultiTable table;
    AddItems(table, {{L"RS", L"number"}, {L"P", L"number"}, {L"B", L"number"}, {L"V", L"number"}});
    tlvRcSingleLineParser items;
    // The once flag is set on copies of the definitions, which then replace the record's own
    // through CopyFrom. Only the first column, RS, gets it.
    for (std::size_t i = 0; i < 4; ++i) {
        tlvEclRecordItem item = table.GetItemDefinitions()->GetItem(i);
        item.m_once = i == 0;
        items.AddItem(item);
    }
    table.GetItemDefinitions()->CopyFrom(&items);
    // Seven values are one RS and two groups of P, B and V: the first line takes 1 2 3 4, the
    // second 5 6 7, indented because RS is not repeated.
    table.AddRow({"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(Deck(table), "  1 2 3 4 \n         5 6 7 /\n/\n");
    table.ClearValues();
    // Three values for four columns still make one line; nothing is filled in for V.
    table.AddRow({"1", "2", "3"});
    EXPECT_EQ(Deck(table), "  1 2 3 /\n/\n");
    EXPECT_EQ(table.GetText(), L"1  2  3   / \r\n / \r\n");
}

TEST(MultiGridText, RowsWrapAtTheValuesPerLine)
{
    tlvEclRecordMultiGrid grid;
    // Six values at the default width of 4 wrap as 4 + 2.
    grid.AddRow({"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(Deck(grid), "  1 2 3 4 \n  5 6 /\n/\n");
    EXPECT_EQ(Commented(grid), "--1 2 3 4 \n--5 6 --/\n--/\n");
    tlvEclRecordMultiGrid copy;
    grid.SetValuesPerLine(3);
    copy.CopyFrom(&grid);
    EXPECT_EQ(copy.GetValuesPerLine(), 3);
    EXPECT_EQ(copy.GetRowCount(), 1u);
}

TEST(FloatArrayKeyword, SevenValuesALineWithFourDecimals)
{
    std::ostringstream out;
    // The precision is set beforehand so that the check below can tell that the writer puts it
    // back after its four decimals. The fixed flag stays set, so later numbers on this stream
    // print in fixed notation too.
    out.precision(9);
    const std::vector<float> values = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.25f};
    EXPECT_EQ(WriteFloatArrayKeyword("SWATINIT", values, out), 0);
    EXPECT_EQ(out.str(), "SWATINIT        -- Exported by PONDIX\n"
                         "0.1000 0.2000 0.3000 0.4000 0.5000 0.6000 0.7000 \n0.2500 \n/\n");
    EXPECT_EQ(out.precision(), 9);
    EXPECT_TRUE(out.flags() & std::ios::fixed);
}

} // namespace

namespace {

TEST(DeckValueList, KeepsValuesInOrderThroughEdits)
{
    tlvDeckValueList values = {"10", "", "ABC"};
    // The count comes first: two empty values, then 0.5 three times, which makes 3 + 2 + 3 = 8
    // values with indices 0 to 7.
    values.append(2, "");
    values.append(3, "0.5");
    EXPECT_EQ(values.ToVector(), std::vector<std::string>({"10", "", "ABC", "", "", "0.5", "0.5", "0.5"}));
    // Each edit changes a value's length: 10 grows to 1000, an empty value gets text, and the last
    // value becomes empty. The neighbours must keep their values.
    values.set(0, "1000");
    values.set(1, "x");
    values.set(7, "");
    EXPECT_EQ(values.ToVector(), std::vector<std::string>({"1000", "x", "ABC", "", "", "0.5", "0.5", ""}));
    EXPECT_EQ(values.back(), "");
    EXPECT_THROW(values.at(8), std::out_of_range);
    EXPECT_TRUE(values == tlvDeckValueList(values.ToVector()));
    // Replaces the whole list, so one value is left of the eight.
    values.assign(1, "only");
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], "only");
}

} // namespace
