#include "util/Base64.h"
#include "util/Scrambler.h"

#include <gtest/gtest.h>

using namespace talven::utils;

namespace {

TEST(Base64, UnpaddedGroupsAndSkippedCharacters)
{
    const std::vector<unsigned char> bytes{'M', 'a', 'n', 'M', 'a'};
    EXPECT_EQ(Base64Encode({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(Base64Encode({'M'}), "TQ");
    EXPECT_EQ(Base64Encode(bytes), "TWFuTWE");
    EXPECT_EQ(Base64Decode("TWFu\nTWE="), bytes);
    EXPECT_TRUE(Base64Decode("").empty());
}

TEST(Scrambler, KnownOutputIsTheSameOnEveryPlatform)
{
    // "ab" as UTF-16LE is 61 00 62 00; key "k" (0x6B): 0A 6B 09 6B; swap 0<->3: 6B 6B 09 0A;
    // add 4 + i: 6F 70 0F 11.
    EXPECT_EQ(ScrambleString(L"ab", L"k"), L"b3APEQ");
    EXPECT_EQ(UnscrambleString(L"b3APEQ", L"k"), L"ab");
}

TEST(Scrambler, RoundTripsAnyTextAndKey)
{
    const std::wstring texts[] = {L"", L"x", L"PORO", L"油藏模型 A-1", L"\U0001F600 odd", std::wstring(301, L'z')};
    const std::wstring keys[] = {L"", L"k", L"tlv25", L"键"};
    for (const auto& text : texts)
        for (const auto& key : keys) {
            const std::wstring scrambled = ScrambleString(text, key);
            EXPECT_EQ(UnscrambleString(scrambled, key), text);
            if (!text.empty()) {
                EXPECT_NE(scrambled, text);
            }
        }
    EXPECT_EQ(ScrambleString(L"", L"k"), L"");
}

} // namespace
