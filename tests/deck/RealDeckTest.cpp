// The real decks of the reference data: every keyword known, and split and single-file writes
// that read back to the same keywords, records and values.
#include "DeckTestSupport.h"

#include "deck/tlvDeckText.h"
#include "deck/tlvEclDataWriter.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// A deck's path below the shared data folder and the least number of keywords it must give. The
// lower bound catches a read that stops early but still returns 0.
struct RealDeck
{
    const char* path;
    std::size_t minKeywords;
};

const RealDeck kRealDecks[] = {
    {"cases/spe1/SPE1CASE1.DATA", 50},
    {"cases/spe1-numbered/SPE1CASE1.DATA", 50},
    {"cases/spe9/SPE9.DATA", 50},
    {"decks/spe3/SPE3CASE1.DATA", 40},
    {"decks/spe3/SPE3CASE2.DATA", 40},
    {"decks/spe5/SPE5CASE1.DATA", 40},
    {"decks/spe10model1/SPE10_MODEL1.DATA", 40},
    {"decks/spe10model1/SPE10_MODEL1_CP.DATA", 40},
    {"decks/norne/NORNE_ATW2013.DATA", 1000},
};

class RealDeckTest : public ::testing::TestWithParam<RealDeck>
{
};

// Each unknown name is followed by a blank, so one unknown keyword gives "MYOWNKW " and expected
// texts need that closing blank. An empty result means that every keyword is known.
std::string UnknownNames(const tlvEclKeywordFile& deck)
{
    std::string names;
    for (std::size_t i = 0; i < deck.GetCount(); ++i)
        if (!deck.GetAt(i)->m_known)
            names += tlvDeckText::Narrow(deck.GetAt(i)->m_name) + " ";
    return names;
}

// What the reference decks may report: Norne's grid include is not in the reference data, and its
// TUNING carries a fourth "/" that no record takes (kept as written).
bool IsKnownNorneProblem(const tlvDeckProblem& problem)
{
    // Code and text must both match, so another file that cannot be opened, or stray data in
    // another keyword, still fails the test.
    return (problem.m_code == kDeckNotOpen && problem.m_text.find("IRAP_1005.GRDECL") != std::string::npos) ||
           (problem.m_code == kDeckStrayData && problem.m_text.find("TUNING") != std::string::npos);
}

// Reads a deck, writes it split and as one file, reads both back: the same keywords, records
// and values. Gives the deck first read.
void ExpectRoundTrip(const std::filesystem::path& source, decktest::ReadResult& original)
{
    // The deck goes out through a parameter because gtest's ASSERT macros need a function that
    // returns void. A failed ASSERT ends only this helper; the calling test goes on with its own
    // checks.
    decktest::ReadDeckFile(source, original);
    ASSERT_EQ(original.code, 0);
    const testsupport::TempDir roundtripDir("roundtrip");
    const auto folder = roundtripDir.Path();
    // The split copy keeps the source's file name and has a folder of its own, apart from
    // single.DATA.
    const std::string split = (folder / "split" / source.filename()).string();
    std::filesystem::create_directories(folder / "split");
    std::size_t position = 0;
    ASSERT_EQ(tlvEclDataWriter().WriteDeck(split, &original.deck, 0, position), 0);
    const std::string single = (folder / "single.DATA").string();
    ASSERT_EQ(tlvEclDataWriter().WriteDeckSingleFile(single, &original.deck), 0);

    decktest::ReadResult splitBack;
    decktest::ReadDeckFile(split, splitBack);
    ASSERT_EQ(splitBack.code, 0);
    EXPECT_EQ(decktest::Describe(splitBack.deck), decktest::Describe(original.deck));

    decktest::ReadResult singleBack;
    decktest::ReadDeckFile(single, singleBack);
    ASSERT_EQ(singleBack.code, 0);
    for (const tlvDeckProblem& problem : singleBack.reader.GetProblems())
        if (!IsKnownNorneProblem(problem) || problem.m_code != kDeckStrayData)
            ADD_FAILURE() << problem.m_code << " " << problem.m_line << " " << problem.m_text;
    EXPECT_EQ(decktest::Describe(singleBack.deck, false), decktest::Describe(original.deck, false));
}

TEST_P(RealDeckTest, ReadsWithEveryKeywordKnownAndWritesBackTheSameValues)
{
    SKIP_WITHOUT_SHARED_DATA();
    decktest::ReadResult original;
    ExpectRoundTrip(testsupport::SharedDataDir() / GetParam().path, original);
    EXPECT_GE(original.deck.GetCount(), GetParam().minKeywords);
    EXPECT_EQ(UnknownNames(original.deck), "");
    for (const tlvDeckProblem& problem : original.reader.GetProblems())
        EXPECT_TRUE(IsKnownNorneProblem(problem)) << problem.m_code << " " << problem.m_text;
}

INSTANTIATE_TEST_SUITE_P(SharedData, RealDeckTest, ::testing::ValuesIn(kRealDecks));

// A deck of the test fixtures and the exact text UnknownNames must give for it, closing blank
// included.
struct FixtureDeck
{
    const char* path;
    const char* unknown;
};

class FixtureDeckTest : public ::testing::TestWithParam<FixtureDeck>
{
};

TEST_P(FixtureDeckTest, ReadsAndWritesBackTheSameValues)
{
    const auto source = testsupport::FixtureDir() / GetParam().path;
    if (!std::filesystem::exists(source))
        GTEST_SKIP() << source << " is absent";
    decktest::ReadResult original;
    ExpectRoundTrip(source, original);
    EXPECT_EQ(UnknownNames(original.deck), GetParam().unknown);
    // This holds for MIXED.DATA too: its unknown keyword MYOWNKW is marked in the deck but is not
    // reported as a problem.
    EXPECT_TRUE(original.reader.GetProblems().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureDeckTest,
                         ::testing::Values(FixtureDeck{"decks/mixed/MIXED.DATA", "MYOWNKW "},
                                           FixtureDeck{"box4x3x1/BOX4X3X1.DATA", ""},
                                           FixtureDeck{"cp3x2x2/CP3X2X2.DATA", ""}));

TEST(MixedFixtureDeck, WindowsLineEndsIncludesAndTablesReadAsWritten)
{
    decktest::ReadResult deck;
    decktest::ReadDeckFile(testsupport::FixtureDir() / "decks/mixed/MIXED.DATA", deck);
    ASSERT_EQ(deck.code, 0);
    std::string names;
    for (std::size_t i = 0; i < deck.deck.GetCount(); ++i)
        names += tlvDeckText::Narrow(deck.deck.GetAt(i)->m_name) + " ";
    // The included keywords stand in the same list as the rest, between INCLUDE and the marker
    // @endinclude; here the include brought PORO and PERMX.
    EXPECT_NE(names.find("INCLUDE PORO PERMX @endinclude PROPS"), std::string::npos) << names;
    EXPECT_NE(names.find("MYOWNKW SOLUTION"), std::string::npos) << names;
    const std::string text = decktest::Describe(deck.deck);
    // The first sub-keyword has two rows. The row 1.0 holds seven values, one leading value and
    // two groups of three, and the row 2.0 holds four. The row 1.5 belongs to a second
    // sub-keyword.
    EXPECT_NE(text.find("PVTO [6SUBKEYWORD [3 (1.0|100|1.10|1.0|200|1.08|1.1|) (2.0|300|1.20|0.9|)]\n"
                        "SUBKEYWORD [3 (1.5|150|1.15|0.95|)]\n]"),
              std::string::npos)
        << text;
    // With no record definition to split them by, an unknown keyword's data are kept as raw text,
    // closing slash included.
    EXPECT_NE(text.find("MYOWNKW? raw: 1 2 3 /"), std::string::npos) << text;
    EXPECT_NE(text.find("TITLE [1Mixed fixture deck|]"), std::string::npos) << text;
}

TEST(NorneDeck, MissingGridIncludeIsReportedAndSkipped)
{
    SKIP_WITHOUT_SHARED_DATA();
    decktest::ReadResult norne;
    decktest::ReadDeckFile(testsupport::SharedDataDir() / "decks/norne/NORNE_ATW2013.DATA", norne);
    ASSERT_EQ(norne.code, 0);
    // The count is exact and the order matters: the checks below take the missing include first
    // and the stray data second.
    ASSERT_EQ(norne.reader.GetProblems().size(), 2u);
    EXPECT_EQ(norne.reader.GetProblems()[0].m_code, kDeckNotOpen);
    EXPECT_EQ(norne.reader.GetProblems()[1].m_code, kDeckStrayData);
    EXPECT_EQ(norne.reader.GetProblems()[1].m_line, 622) << "the TUNING line";
    std::size_t includes = 0;
    std::size_t ends = 0;
    for (std::size_t i = 0; i < norne.deck.GetCount(); ++i) {
        // The comparison is a bool and adds 0 or 1.
        includes += norne.deck.GetAt(i)->m_name == L"INCLUDE";
        ends += norne.deck.GetAt(i)->m_name == L"@endinclude";
    }
    // The counts agree although one include could not be opened, so code that walks the list can
    // rely on paired markers.
    EXPECT_EQ(ends, includes);
    EXPECT_GE(includes, 55u);
}

} // namespace
