#include "util/StringHelpers.h"
#include "util/TempFileName.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace talven::utils;

namespace {

TEST(StringHelpers, SplitDropsEmptyPiecesAndCutsAtAnySeparator)
{
    std::vector<std::string> pieces{"old"};
    SplitString("a,,b,", ",", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b"}));
    SplitString(" x;y z ", "; ", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"x", "y", "z"}));
    SplitString("", ",", pieces);
    EXPECT_TRUE(pieces.empty());
}

TEST(StringHelpers, SplitPathTable)
{
    struct Case {
        std::string path, folder, name, extension;
    } cases[] = {
        {R"(C:\data\case.DATA)", R"(C:\data)", "case", "DATA"},
        {R"(C:\data\case)", R"(C:\data)", "case", ""},
        {R"(C:\run.2\case)", R"(C:\run.2)", "case", ""},
        {"/home/u/SPE9.EGRID", "/home/u", "SPE9", "EGRID"},
    };
    for (const Case& c : cases) {
        std::string folder, name, extension = "kept";
        SplitPath(c.path, folder, name, extension);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
    std::wstring folder, name, extension = L"kept";
    SplitPath(std::wstring(L"case.DATA"), folder, name, extension);
    EXPECT_EQ(folder, L"case.DATA");
    EXPECT_EQ(name, L"");
    EXPECT_EQ(extension, L"kept"); // no separator: extension left as it was
}

TEST(StringHelpers, StripExtensionKeepsDotsOfFolders)
{
    EXPECT_EQ(StripExtension(std::wstring(LR"(C:\run.2\case)")), LR"(C:\run.2\case)");
    EXPECT_EQ(StripExtension(std::wstring(LR"(C:\d\case.x.y)")), LR"(C:\d\case.x)");
    EXPECT_EQ(StripExtension(std::wstring(L"/r.1/SPE1.DATA")), L"/r.1/SPE1");
    EXPECT_EQ(StripExtension(std::wstring(L"plain")), L"plain");
}

TEST(StringHelpers, FileNameOfTakesTheTextAfterTheLastSeparator)
{
    EXPECT_EQ(FileNameOf(R"(C:\run.2\case.RSM)"), "case.RSM");
    EXPECT_EQ(FileNameOf("/runs/v2.1/CASE"), "CASE");
    EXPECT_EQ(FileNameOf("CASE.RSM"), "CASE.RSM");
    EXPECT_EQ(FileNameOf("/runs/"), "");
}

TEST(StringHelpers, JoinStrings)
{
    std::string text = "old";
    EXPECT_EQ(JoinStrings({"a", "b", "c"}, text, ","), 0);
    EXPECT_EQ(text, "a,b,c");
    EXPECT_EQ(JoinStrings({}, text, ","), 0);
    EXPECT_EQ(text, "");
    JoinStrings({"a", "b"}, text, ", ");
    EXPECT_EQ(text, "a, b,"); // only the last character of a longer separator goes
}

TEST(StringHelpers, WideAndNarrowRoundTripOutsideAscii)
{
    const std::wstring wide = L"油藏 Ölfeld \U0001F600";
    const std::string narrow = CStringToUtf8(wide);
    EXPECT_EQ(narrow, "\xE6\xB2\xB9\xE8\x97\x8F \xC3\x96lfeld \xF0\x9F\x98\x80");
    EXPECT_EQ(StringToCString(narrow), wide);
    EXPECT_EQ(AcpToWide(narrow), wide);
    EXPECT_EQ(WideToAcp(std::wstring(L"ab\0cd", 5)), "ab");
    EXPECT_EQ(AcpToWide(std::string("ab\0cd", 5)), std::wstring(L"ab\0cd", 5));
}

TEST(StringHelpers, MalformedUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(StringToCString("a\xFF" "b"), L"a\uFFFDb");
    EXPECT_EQ(StringToCString("\xE6\xB2"), L"\uFFFD\uFFFD"); // cut inside a character
    EXPECT_EQ(StringToCString("\xC0\xAF"), L"\uFFFD\uFFFD"); // overlong "/"
}

TEST(TempFileName, CreatesANewFileWithThePrefix)
{
    const std::wstring first = MakeTempFileName();
    const std::wstring second = MakeTempFileName();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    const std::filesystem::path path(CStringToUtf8(first));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(path.filename().string().substr(0, 2), "os");
    std::filesystem::remove(path);
    std::filesystem::remove(std::filesystem::path(CStringToUtf8(second)));
}

} // namespace
