// The keyword book: its XML reader, alias resolution and the catalogue lookups.
#include "DeckTestSupport.h"

#include "deck/tlvDeckText.h"
#include "deck/tlvEclRecordGridProperty.h"
#include "deck/tlvEclRecordMultiGrid.h"
#include "deck/tlvEclRecordUser.h"
#include "deck/tlvXMLEclDataset.h"

#include <gtest/gtest.h>

namespace {

// Writes the text to a file in a fresh temporary folder, loads it and gives back the loader's
// code. Aliases are resolved only after code 0, so after a failed load the book is as
// LoadKeywordBook left it.
int LoadBookText(const std::string& xml, tlvEclKeywordFile& book, bool resolve = true)
{
    const testsupport::TempDir bookDir("book");
    const auto path = bookDir.Path() / "keywordBook.xml";
    decktest::WriteFile(path, xml);
    tlvXMLEclDataset dataset;
    const int code = dataset.LoadKeywordBook(tlvDeckText::Wide(path.string()), book);
    if (code == 0 && resolve)
        dataset.ResolveAliases(book);
    return code;
}

std::unique_ptr<tlvEclKeyword> Named(const std::wstring& name, bool pattern = false)
{
    auto keyword = std::make_unique<tlvEclKeyword>();
    keyword->m_name = name;
    keyword->m_pattern = pattern;
    return keyword;
}

TEST(KeywordBookReader, EmptyRootLoadsAnEmptyBook)
{
    tlvEclKeywordFile book;
    EXPECT_EQ(LoadBookText("<book version='1'/>", book), 0);
    EXPECT_EQ(book.GetCount(), 0u);
}

TEST(KeywordBookReader, MissingOrBrokenFileGivesMinusTwoAndLeavesTheBook)
{
    tlvEclKeywordFile book;
    // One keyword is put in beforehand, so the count of 1 at the end shows that neither failed
    // load cleared or extended the book.
    book.Add(Named(L"DIMENS"));
    tlvXMLEclDataset dataset;
    EXPECT_EQ(dataset.LoadKeywordBook(L"/nonexistent/keywordBook.xml", book), -2);
    // DIMENS is still open when the root closes, so the XML is not well formed. It gives the same
    // -2 as the absent file.
    EXPECT_EQ(LoadBookText("<book><DIMENS></book>", book), -2);
    EXPECT_EQ(book.GetCount(), 1u);
}

TEST(KeywordBookReader, KeywordAttributesRecordsAndItemsFollowTheFormat)
{
    tlvEclKeywordFile book;
    ASSERT_EQ(LoadBookText(R"(<book>
  <!-- comments and text are ignored --> text
  <GRID Type="SeCtion" NORECORD="TRUE" endrun="yes"><note>grid section</note></GRID>
  <PVTX>
    <record type="MULTITABLE" Loop="keyword+EMPTY" Control="TABDIMS" ControlRecordNo="1" ControlItemNo="2">
      <note>one table</note>
      <item name="RS" type="Number" once="TRUE"/>
      <item name="P"><note>pressure</note></item>
      <item name="W" type="string"/>
    </record>
    <record type="bogus"><item name="lost"/></record>
    <record type="singleline" Loop="auto" Control="X" ControlRecordNo="3" Mode="nextline" Operation="INCLUDE">
      <item name="F" type="file"/>
    </record>
    <record type="gridproperty"/>
    <record type="gridproperty" Cols="8"/>
    <record type="gridproperty" Cols="eight"/>
    <record type="multigrid" Cols="6"><item name="kept-not"/></record>
  </PVTX>
  <note/>
</book>)", book), 0);
    // GRID, PVTX and the empty note element count; the XML comment and the loose text under the
    // root do not.
    ASSERT_EQ(book.GetCount(), 3u);
    const tlvEclKeyword* grid = book.Find(L"grid");
    ASSERT_NE(grid, nullptr);
    // The type keeps the case it was written in, while the lookup above finds GRID by a lower-case
    // name.
    EXPECT_EQ(grid->GetType(), L"SeCtion");
    EXPECT_TRUE(grid->m_noRecord);
    // The value "yes" does not set a flag, while "TRUE" on the same element sets m_noRecord.
    EXPECT_FALSE(grid->m_endRun);
    EXPECT_EQ(grid->GetNote(), L"grid section");
    EXPECT_EQ(book.GetAt(2)->GetName(), L"note") << "an element named note under the root is a keyword";

    const tlvEclKeyword* pvt = book.Find(L"PVTX");
    // PVTX has seven record elements and the bogus one leaves no gap: the singleline record, third
    // in the text, is record 1.
    ASSERT_EQ(pvt->GetRecordCount(), 6u) << "the record of an unknown type is skipped";
    // The cast succeeds because a multitable record is also a tlvEclRecordSingleLine, so m_kind is
    // what tells the two apart.
    const auto* table = dynamic_cast<const tlvEclRecordSingleLine*>(pvt->GetRecord(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->m_kind, tlvEclRecord::kMultiTable);
    // The one attribute Loop="keyword+EMPTY" fills two fields: the loop kind and, in any case of
    // letters, the flag that an empty record may end the list.
    EXPECT_EQ(table->m_loopKind, tlvEclRecord::kLoopKeyword);
    EXPECT_TRUE(table->m_endsOnEmpty);
    EXPECT_EQ(table->GetControl(), L"TABDIMS");
    EXPECT_EQ(table->GetControlItemNo(), L"2");
    EXPECT_EQ(table->GetNote(), L"one table");
    const auto items = table->GetItemDefinitions();
    ASSERT_EQ(items->GetItemCount(), 3u);
    EXPECT_TRUE(items->GetItem(0).m_once);
    // An item without a type attribute gets item type 0 and is not quoted; the "string" type of W
    // sets m_quoted.
    EXPECT_EQ(items->GetItem(1).m_itemType, 0);
    EXPECT_FALSE(items->GetItem(1).m_quoted);
    EXPECT_EQ(items->GetItem(1).GetNote(), L"pressure");
    EXPECT_TRUE(items->GetItem(2).m_quoted);

    const tlvEclRecord* single = pvt->GetRecord(1);
    EXPECT_EQ(single->m_kind, tlvEclRecord::kSingleLine);
    EXPECT_EQ(single->GetControl(), L"") << "an automatic loop reads no control";
    EXPECT_EQ(single->m_mode, tlvEclRecord::kModeNextLine);
    EXPECT_EQ(single->m_include, 1);
    // Records 2 to 4 differ only in Cols: absent gives the default 4, "8" gives 8, and "eight",
    // which is no number, falls back to 4.
    EXPECT_EQ(dynamic_cast<const tlvEclRecordGridProperty*>(pvt->GetRecord(2))->GetValuesPerLine(), 4);
    EXPECT_EQ(dynamic_cast<const tlvEclRecordGridProperty*>(pvt->GetRecord(3))->GetValuesPerLine(), 8);
    EXPECT_EQ(dynamic_cast<const tlvEclRecordGridProperty*>(pvt->GetRecord(4))->GetValuesPerLine(), 4);
    const auto* multiGrid = dynamic_cast<const tlvEclRecordMultiGrid*>(pvt->GetRecord(5));
    EXPECT_EQ(multiGrid->GetValuesPerLine(), 6);
    EXPECT_EQ(multiGrid->GetItemDefinitions()->GetItemCount(), 0u) << "multigrid items are not kept";
}

TEST(KeywordBookReader, UserRecordHoldsASubKeywordTemplate)
{
    tlvEclKeywordFile book;
    // The records nested in the user record become the records of its sub-keyword, and the nested
    // note becomes the sub-keyword's note.
    ASSERT_EQ(LoadBookText(R"(<book><TAB><record type="user" Loop="auto">
      <note>sub</note>
      <record type="singleline"><item name="A"/></record>
      <record type="multiline"><item name="B"/></record>
    </record></TAB></book>)", book), 0);
    const auto* user = dynamic_cast<const tlvEclRecordUser*>(book.Find(L"TAB")->GetRecord(0));
    ASSERT_NE(user, nullptr);
    const auto sub = user->GetSubKeywordTemplate();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetName(), L"SUBKEYWORD");
    EXPECT_TRUE(sub->m_subKeyword);
    EXPECT_EQ(sub->GetNote(), L"sub");
    EXPECT_EQ(sub->GetRecordCount(), 2u);
    // Items A and B belong to the nested records, so the user record's own item list stays empty.
    EXPECT_EQ(user->GetItemDefinitions()->GetItemCount(), 0u);
}

TEST(KeywordBookReader, AliasesCopyTheirTargetOnceResolved)
{
    tlvEclKeywordFile book;
    // Three alias cases: COPYOF names an existing keyword in lower case, LOST names one that is
    // not in the book, and SELF names itself.
    ASSERT_EQ(LoadBookText(R"(<book>
      <BASE><note>base note</note><record type="singleline"/><record type="multiline"/><record type="user"/></BASE>
      <COPYOF alias="base"/>
      <LOST alias="NOWHERE"><record type="singleline"/></LOST>
      <SELF alias="SELF"><record type="singleline"/></SELF>
    </book>)", book), 0);
    const tlvEclKeyword* copy = book.Find(L"COPYOF");
    // Records and note come from BASE, but the copy keeps its own name; otherwise COPYOF could no
    // longer be found.
    EXPECT_EQ(copy->GetName(), L"COPYOF");
    EXPECT_EQ(copy->GetRecordCount(), 3u);
    EXPECT_EQ(copy->GetNote(), L"base note");
    // A resolved alias loses its flag. LOST below keeps flag, alias name and its own record,
    // because there was no target to copy from.
    EXPECT_FALSE(copy->m_hasAlias);
    EXPECT_EQ(copy->GetRecord(2)->m_kind, tlvEclRecord::kUser);
    const tlvEclKeyword* lost = book.Find(L"LOST");
    EXPECT_EQ(lost->GetAlias(), L"NOWHERE");
    EXPECT_TRUE(lost->m_hasAlias);
    EXPECT_EQ(lost->GetRecordCount(), 1u);
    const tlvEclKeyword* self = book.Find(L"SELF");
    EXPECT_EQ(self->GetRecordCount(), 1u) << "an alias of itself leaves the keyword unchanged";
}

TEST(KeywordCatalogue, FindsByNameThenByPattern)
{
    tlvEclKeywordFile book;
    book.Add(Named(L"DIMENS"));
    book.Add(Named(L"TVDP_", true));
    book.Add(Named(L"W____", true));
    // A null keyword is dropped without an exception, so the count stays at 3.
    book.Add(nullptr);
    EXPECT_EQ(book.GetCount(), 3u);
    EXPECT_EQ(book.Find(L"dimens"), book.GetAt(0));
    // TVDP_ has one underscore, yet the name goes on with the four characters F2FB: the underscore
    // does not fix the length of the rest.
    EXPECT_EQ(book.Find(L"tvdpF2FB"), book.GetAt(1)) << "a four-letter fixed part matches in any case";
    EXPECT_EQ(book.Find(L"TV"), nullptr);
    EXPECT_EQ(book.Find(L"WOPR"), nullptr) << "one-letter families are for FindPattern only";
    // W____ matches WOPR although only three letters follow the W. Unlike Find, FindPattern heeds
    // case, so "wopr" gives null.
    EXPECT_EQ(book.FindPattern(L"WOPR"), book.GetAt(2));
    EXPECT_EQ(book.FindPattern(L"wopr"), nullptr);
    EXPECT_EQ(book.GetAt(1)->GetName(), L"TVDP_") << "the first pattern follows the plain names";
    EXPECT_THROW(book.GetAt(3), std::out_of_range);
    // The second DIMENS is accepted and stored; only the lookup order decides which of the two is
    // found.
    book.Add(Named(L"DIMENS"));
    EXPECT_EQ(book.Find(L"DIMENS"), book.GetAt(0)) << "the first of two equal names wins";
    book.Clear();
    EXPECT_EQ(book.GetCount(), 0u);
    EXPECT_EQ(book.Find(L"DIMENS"), nullptr);
}

TEST(ShippedKeywordBook, DescribesSectionsIncludesAndSummaryFamilies)
{
    const tlvEclKeywordFile& book = decktest::Book();
    ASSERT_GT(book.GetCount(), 1000u);
    for (const wchar_t* section : {L"RUNSPEC", L"GRID", L"EDIT", L"PROPS", L"REGIONS", L"SOLUTION", L"SUMMARY", L"SCHEDULE"}) {
        const tlvEclKeyword* keyword = book.Find(section);
        ASSERT_NE(keyword, nullptr) << tlvDeckText::Narrow(section);
        EXPECT_EQ(keyword->GetType(), L"section");
        EXPECT_TRUE(keyword->m_noRecord);
    }
    const tlvEclKeyword* include = book.Find(L"INCLUDE");
    EXPECT_EQ(include->GetType(), L"include");
    EXPECT_EQ(include->GetRecord(0)->m_include, 1);
    EXPECT_TRUE(book.Find(L"END")->m_endRun);
    EXPECT_TRUE(book.Find(L"OIL")->m_noRecord);
    EXPECT_EQ(book.Find(L"PORO")->GetRecord(0)->m_kind, tlvEclRecord::kGridProperty);
    EXPECT_EQ(book.Find(L"COMPDAT")->GetRecord(0)->m_kind, tlvEclRecord::kMultiLine);
    // Here the pattern is looked up by its own spelling, underscore included.
    EXPECT_EQ(book.Find(L"CPR_")->GetSection(), L"");
    // One vector for each of the first letters W, G, F, R, B and C. They go through FindPattern
    // because Find does not try one-letter families.
    for (const wchar_t* vector : {L"WOPR", L"GGIR", L"FOPT", L"RPR", L"BPR", L"CWIR"})
        EXPECT_NE(book.FindPattern(vector), nullptr) << tlvDeckText::Narrow(vector);
}

} // namespace

namespace {

TEST(KeywordBookFile, IsReadFromTheDbFolderBesideTheCurrentFolder)
{
    // The last folder of the path is replaced by db, with or without a closing slash. A backslash
    // path keeps its own separators, and the added part uses forward slashes.
    EXPECT_EQ(KeywordBookPath(L"/work/bin"), L"/work/db/keywordBook.xml");
    EXPECT_EQ(KeywordBookPath(L"/work/bin/"), L"/work/db/keywordBook.xml");
    EXPECT_EQ(KeywordBookPath(L"C:\\work\\bin"), L"C:\\work/db/keywordBook.xml");
    tlvEclKeywordFile book;
    // The empty wide literal in front joins with the macro's narrow literal at compile time, which
    // makes the whole path a wide string.
    EXPECT_EQ(ReloadKeywordBook(L"" PONDIX_KEYWORD_BOOK, book), 0);
    const std::size_t count = book.GetCount();
    EXPECT_GT(count, 1000u);
    EXPECT_EQ(ReloadKeywordBook(L"" PONDIX_KEYWORD_BOOK, book), 0);
    EXPECT_EQ(book.GetCount(), count) << "a reload replaces the book";
    EXPECT_EQ(ReloadKeywordBook(L"/nonexistent/keywordBook.xml", book), -2);
    // A failed reload leaves an empty book. LoadKeywordBook differs: with the same code -2 it
    // leaves the book's keywords in place.
    EXPECT_EQ(book.GetCount(), 0u);
}

} // namespace
