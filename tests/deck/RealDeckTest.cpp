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

struct RealDeck {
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

class RealDeckTest : public ::testing::TestWithParam<RealDeck> {};

std::string UnknownNames(const tlvEclKeywordFile& deck)
{
    std::string names;
    for (std::size_t i = 0; i < deck.GetCount(); ++i)
        if (!deck.GetAt(i)->m_known)
            names += tlvDeckText::Narrow(deck.GetAt(i)->m_name) + " ";
    return names;
}

TEST_P(RealDeckTest, ReadsWithEveryKeywordKnownAndWritesBackTheSameValues)
{
    SKIP_WITHOUT_SHARED_DATA();
    const auto source = testsupport::SharedDataDir() / GetParam().path;
    decktest::ReadResult original;
    decktest::ReadDeckFile(source, original);
    ASSERT_EQ(original.code, 0);
    EXPECT_GE(original.deck.GetCount(), GetParam().minKeywords);
    EXPECT_EQ(UnknownNames(original.deck), "");
    for (const tlvDeckProblem& problem : original.reader.GetProblems()) {
        // Norne's grid include is not in the reference data; nothing else may go wrong.
        EXPECT_EQ(problem.m_code, kDeckNotOpen) << problem.m_text;
        EXPECT_NE(problem.m_text.find("IRAP_1005.GRDECL"), std::string::npos) << problem.m_text;
    }

    const auto folder = decktest::TempDir("real");
    const std::string split = (folder / "split" / source.filename()).string();
    std::filesystem::create_directories(folder / "split");
    tlvEclDataWriter writer;
    std::size_t position = 0;
    ASSERT_EQ(writer.WriteDeck(split, &original.deck, 0, position), 0);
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
        ADD_FAILURE() << problem.m_code << " " << problem.m_line << " " << problem.m_text;
    EXPECT_EQ(decktest::Describe(singleBack.deck, false), decktest::Describe(original.deck, false));
}

INSTANTIATE_TEST_SUITE_P(SharedData, RealDeckTest, ::testing::ValuesIn(kRealDecks));

TEST(NorneDeck, MissingGridIncludeIsReportedAndSkipped)
{
    SKIP_WITHOUT_SHARED_DATA();
    decktest::ReadResult norne;
    decktest::ReadDeckFile(testsupport::SharedDataDir() / "decks/norne/NORNE_ATW2013.DATA", norne);
    ASSERT_EQ(norne.code, 0);
    ASSERT_EQ(norne.reader.GetProblems().size(), 1u);
    EXPECT_EQ(norne.reader.GetProblems()[0].m_code, kDeckNotOpen);
    std::size_t includes = 0;
    std::size_t ends = 0;
    for (std::size_t i = 0; i < norne.deck.GetCount(); ++i) {
        includes += norne.deck.GetAt(i)->m_name == L"INCLUDE";
        ends += norne.deck.GetAt(i)->m_name == L"@endinclude";
    }
    EXPECT_EQ(ends, includes);
    EXPECT_GE(includes, 55u);
}

} // namespace
