// The deck writer: split, single-file and main-only writes, and the special exports.
#include "DeckTestSupport.h"

#include "deck/tlvEclDataWriter.h"

#include <gtest/gtest.h>

namespace {

using decktest::ReadFile;
using decktest::ReadResult;
using decktest::WriteFile;

// A deck with an include file, a CPR without its slash and an unknown keyword, read and ready to
// write. folder is set from writerDir, so it must stay declared after it.
struct IncludedDeck {
    testsupport::TempDir writerDir{"writer"};
    std::filesystem::path folder = writerDir.Path();
    ReadResult read;

    IncludedDeck()
    {
        WriteFile(folder / "in" / "main.DATA",
                  "RUNSPEC\nCPR\nDIMENS\n 2 1 1 /\nGRID\nINCLUDE\n 'inc/poro.inc' /\nNOSUCHKW\n  keep   this /\nEND\n");
        WriteFile(folder / "in" / "inc" / "poro.inc", "PORO\n 2*0.2 /\n");
        decktest::ReadDeckFile(folder / "in" / "main.DATA", read);
    }
};

// position goes in as the keyword to start from and comes out as the one after the last written,
// so a full write ends at the keyword count.
TEST(DeckWriter, SplitWriteGivesTheMainFileAndItsIncludeFile)
{
    IncludedDeck deck;
    ASSERT_EQ(deck.read.code, 0);
    const auto out = deck.folder / "out" / "main.DATA";
    // Only the main file's folder is made here; the inc folder below it is left to the writer.
    std::filesystem::create_directories(out.parent_path());
    std::size_t position = 0;
    ASSERT_EQ(tlvEclDataWriter().WriteDeck(out.string(), &deck.read.deck, 0, position), 0);
    EXPECT_EQ(position, deck.read.deck.GetCount());
    // Known keywords are laid out afresh, and CPR gains the slash it lacked. The unknown keyword's
    // line keeps its own spacing.
    EXPECT_EQ(ReadFile(out), "RUNSPEC\nCPR\n/\nDIMENS\n  2 1 1 /\nGRID\nINCLUDE\n  'inc/poro.inc' /\n"
                             "NOSUCHKW\n  keep   this /\nEND\n");
    // Repeat counts are not restored: 2*0.2 was expanded on reading and is written as two values.
    EXPECT_EQ(ReadFile(deck.folder / "out" / "inc" / "poro.inc"), "PORO\n 0.2 0.2  /\n");
}

// The INCLUDE and its file name are turned into comments, so a reader of the single file meets the
// included keywords once and looks for no other file.
TEST(DeckWriter, SingleFileWriteInlinesIncludesBetweenMarkers)
{
    IncludedDeck deck;
    const auto out = deck.folder / "single.DATA";
    ASSERT_EQ(tlvEclDataWriter().WriteDeckSingleFile(out.string(), &deck.read.deck), 0);
    EXPECT_EQ(ReadFile(out), "RUNSPEC\nCPR\n/\nDIMENS\n  2 1 1 /\nGRID\n--Start of original include file\n--INCLUDE\n"
                             "--inc/poro.inc /\nPORO\n 0.2 0.2  /\n--End of original include file\n"
                             "NOSUCHKW\n  keep   this /\nEND\n");
}

// Keywords that came from an include file are left out, but the INCLUDE that names it stays.
TEST(DeckWriter, MainDeckKeepsIncludeKeywordsOnly)
{
    IncludedDeck deck;
    const auto out = deck.folder / "main-only.DATA";
    ASSERT_EQ(tlvEclDataWriter().WriteMainDeck(out.string(), &deck.read.deck), 0);
    const std::string text = ReadFile(out);
    EXPECT_NE(text.find("INCLUDE\n  'inc/poro.inc' /\nNOSUCHKW"), std::string::npos);
    EXPECT_EQ(text.find("PORO"), std::string::npos);
}

// Each call has one thing wrong. WriteDeck gives -2 for no deck, -3 for a start position past the
// last keyword, -4 for a path without a folder and -1 for a file that cannot be opened.
TEST(DeckWriter, ErrorCodes)
{
    IncludedDeck deck;
    tlvEclDataWriter writer;
    std::size_t position = 0;
    EXPECT_EQ(writer.WriteDeck("/tmp/x.DATA", nullptr, 0, position), -2);
    position = deck.read.deck.GetCount();
    EXPECT_EQ(writer.WriteDeck((deck.folder / "x.DATA").string(), &deck.read.deck, 0, position), -3);
    // Back to a valid start, so that the path is what fails in the next calls.
    position = 0;
    EXPECT_EQ(writer.WriteDeck("x.DATA", &deck.read.deck, 0, position), -4);
    EXPECT_EQ(writer.WriteDeck("/nonexistent/dir/x.DATA", &deck.read.deck, 0, position), -1);
    EXPECT_EQ(writer.WriteDeckSingleFile("/nonexistent/dir/x.DATA", &deck.read.deck), -1);
    EXPECT_EQ(writer.WriteMainDeck("/tmp/x.DATA", nullptr), -2);
    EXPECT_EQ(writer.WriteIncludeFile(nullptr, &deck.read.deck, position), -1);
    // Keyword 0 is RUNSPEC, not an INCLUDE, which gives -2; a null keyword gives -1.
    EXPECT_EQ(writer.WriteIncludeFile(deck.read.deck.GetAt(0), &deck.read.deck, position), -2);
}

TEST(DeckWriter, IncludeThatCouldNotBeReadIsNotOverwritten)
{
    const testsupport::TempDir unreadDir("unread");
    const auto folder = unreadDir.Path();
    WriteFile(folder / "main.DATA", "GRID\nINCLUDE\n 'missing.inc' /\nEND\n");
    ReadResult read;
    decktest::ReadDeckFile(folder / "main.DATA", read);
    // The file appears only after the read, so the deck knows the INCLUDE but none of its content.
    // Writing to the same folder must not replace the file with an empty one.
    WriteFile(folder / "missing.inc", "PORO\n 1 /\n");
    std::size_t position = 0;
    ASSERT_EQ(tlvEclDataWriter().WriteDeck((folder / "main.DATA").string(), &read.deck, 0, position), 0);
    EXPECT_EQ(ReadFile(folder / "missing.inc"), "PORO\n 1 /\n");
    EXPECT_EQ(ReadFile(folder / "main.DATA"), "GRID\nINCLUDE\n  missing.inc /\nEND\n");
}

// The grid is 10 x 10 x 3, hence 300 PORO values. P1 has a skin of -10 in cell 5,5 of layers 1 to
// 2 and a skin of 0 in cell 6,5 of layer 1; I1 is a history injector. The exports below draw on
// these.
const char* const kScheduleDeck =
    "RUNSPEC\nDIMENS\n 10 10 3 /\nGRID\nPORO\n 300*0.2 /\nSCHEDULE\n"
    "WELSPECS\n 'P1' 'G' 5 5 1* OIL /\n/\n"
    "COMPDAT\n 'P1' 5 5 1 2 OPEN 1* 1* 0.3 1* -10 /\n 'P1' 6 5 1 1 OPEN 1* 1* 0.3 1* 0 /\n/\n"
    "WCONINJH\n 'I1' WAT OPEN 100 /\n/\n"
    "DATES\n 1 JAN 2020 /\n/\nWCONPROD\n 'P1' OPEN ORAT 100 /\n/\nTSTEP\n 10 /\nEND\n";

TEST(DeckExports, FirstScheduleStepLeavesOutTheTimeSteps)
{
    ReadResult read;
    decktest::ReadDeckText(kScheduleDeck, read);
    const testsupport::TempDir exportDir("export");
    const auto folder = exportDir.Path();
    tlvEclDataWriter writer;
    ASSERT_EQ(writer.ExportFirstScheduleStep((folder / "first.sch").string(), &read.deck), 0);
    const std::string text = ReadFile(folder / "first.sch");
    // rfind from position 0 can match only at the start, so the export begins with WELSPECS and
    // the SCHEDULE line itself is not written.
    EXPECT_EQ(text.rfind("WELSPECS", 0), 0u);
    // WCONPROD stands after DATES in the deck: the export drops the time keywords but goes on past
    // them.
    EXPECT_NE(text.find("WCONPROD"), std::string::npos);
    EXPECT_EQ(text.find("DATES"), std::string::npos);
    EXPECT_EQ(text.find("TSTEP"), std::string::npos);
    EXPECT_EQ(text.find("PORO"), std::string::npos);

    ReadResult noSchedule;
    decktest::ReadDeckText("RUNSPEC\nDIMENS\n 1 1 1 /\n", noSchedule);
    EXPECT_EQ(writer.ExportFirstScheduleStep((folder / "none.sch").string(), &noSchedule.deck), -3);
    // ReadFile gives an empty text for an absent file as well as for an empty one, so this holds
    // in both cases.
    EXPECT_EQ(ReadFile(folder / "none.sch"), "");
}

TEST(DeckExports, FractureMultipliersForNegativeSkin)
{
    ReadResult read;
    decktest::ReadDeckText(kScheduleDeck, read);
    const testsupport::TempDir fractureDir("fracture");
    const auto path = fractureDir.Path() / "frac.sch";
    ASSERT_EQ(tlvEclDataWriter().ExportFractureMultipliers(path.string(), &read.deck), 0);
    const std::string text = ReadFile(path);
    // The box reaches three cells each way from the connection at 5,5, so from 2 to 8 in both
    // directions: 7 x 7 = 49 cells in one layer, which is the repeat count. Another box must
    // follow.
    EXPECT_NE(text.find("--*** Generated By Crevix for well: P1\nBOX\n    2     8     2     8     1     1 /\n"
                        "MULTX\n 49*2000 /\nMULTY\n 49*2000 /\nMULTZ\n 49*2000 /\nENDBOX\n\nBOX\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("WPIMULT\n P1 105  /\n /\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("PORO"), std::string::npos);
    EXPECT_NE(text.find("WCONPROD"), std::string::npos);

    // A grid size of zero gives -1. A SCHEDULE that comes before DIMENS gives -2, since the grid
    // size is not known by then; an output file that cannot be opened gives -999.
    ReadResult bad;
    decktest::ReadDeckText("RUNSPEC\nDIMENS\n 0 1 1 /\nSCHEDULE\n", bad);
    EXPECT_EQ(tlvEclDataWriter().ExportFractureMultipliers(path.string(), &bad.deck), -1);
    ReadResult early;
    decktest::ReadDeckText("SCHEDULE\nRUNSPEC\nDIMENS\n 1 1 1 /\n", early);
    EXPECT_EQ(tlvEclDataWriter().ExportFractureMultipliers(path.string(), &early.deck), -2);
    EXPECT_EQ(tlvEclDataWriter().ExportFractureMultipliers("/nonexistent/dir/f.sch", &read.deck), -999);
}

TEST(DeckExports, WellConnectionCellsListEachCellOnce)
{
    ReadResult read;
    decktest::ReadDeckText(kScheduleDeck, read);
    const testsupport::TempDir cellsDir("cells");
    const auto path = cellsDir.Path() / "cells.txt";
    ASSERT_EQ(tlvEclDataWriter().ExportWellConnectionCells(path.string(), &read.deck), 0);
    // The layer range 1 to 2 becomes one line per cell, and an empty line closes the well.
    EXPECT_EQ(ReadFile(path), "P1\n  5  5  1\n  5  5  2\n  6  5  1\n\n");
    ReadResult early;
    decktest::ReadDeckText("SCHEDULE\n", early);
    EXPECT_EQ(tlvEclDataWriter().ExportWellConnectionCells(path.string(), &early.deck), -2);
}

TEST(DeckExports, InjectionTemperatureFollowsEachHistoryInjector)
{
    ReadResult read;
    decktest::ReadDeckText(kScheduleDeck, read);
    const testsupport::TempDir temperatureDir("temperature");
    const auto path = temperatureDir.Path() / "temp.DATA";
    ASSERT_EQ(tlvEclDataWriter().ExportInjectionTemperature(path.string(), &read.deck, 0), 0);
    const std::string text = ReadFile(path);
    // The slash in front is the end of the injector's own list, so WTEMP must come straight after
    // it. The temperature is written as a marker text, not a number.
    EXPECT_NE(text.find("/\n--Exported \nWTEMP   \n  'I1'  _#inj_temp#_ /\n /\n"), std::string::npos) << text;
    // The export is the whole deck with the additions, not just the schedule part.
    EXPECT_NE(text.find("RUNSPEC"), std::string::npos);
    EXPECT_EQ(tlvEclDataWriter().ExportInjectionTemperature("/nonexistent/dir/t", &read.deck, 0), -999);
}

} // namespace

// The RUNSPEC CPR keyword ends with its "/": written without it, the simulator reads the
// keywords after it as CPR's record and rejects the deck.
TEST(DeckWriter, RunspecCprKeepsItsRecordEnd)
{
    ReadResult read;
    decktest::ReadDeckText("RUNSPEC\nDIMENS\n 2 1 1 /\nCPR\n/\nNONNC\nOIL\nWATER\nGRID\nPORO\n 2*0.2 /\nEND\n", read);
    ASSERT_EQ(read.code, 0);
    EXPECT_TRUE(read.reader.GetProblems().empty());
    const testsupport::TempDir cprDir("cpr");
    const auto out = cprDir.Path() / "cpr.DATA";
    std::size_t position = 0;
    ASSERT_EQ(tlvEclDataWriter().WriteDeck(out.string(), &read.deck, 0, position), 0);
    const std::string text = ReadFile(out);
    const std::size_t cpr = text.find("CPR\n");
    ASSERT_NE(cpr, std::string::npos) << text;
    // Other records have slashes too, so only the text between CPR and the next keyword is
    // searched.
    const std::size_t next = text.find("NONNC\n");
    ASSERT_NE(next, std::string::npos) << text;
    EXPECT_NE(text.substr(cpr, next - cpr).find('/'), std::string::npos) << text;

    // Reading the written deck back must give the same keywords, records and values and no
    // problems, which shows that CPR took none of the keywords after it.
    ReadResult back;
    decktest::ReadDeckFile(out, back);
    ASSERT_EQ(back.code, 0);
    EXPECT_TRUE(back.reader.GetProblems().empty());
    EXPECT_EQ(decktest::Describe(back.deck), decktest::Describe(read.deck));
}
