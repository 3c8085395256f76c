// Truncated and corrupted copies of real summary, restart and run summary files: every reader
// ends with a code or what it could read, never with a crash or a hang.
#include "results/tlvSolutionResult.h"
#include "results/tlvSummaryResult.h"

#include "results/ResultCodes.h"
#include "results/tlvEclDataItem.h"
#include "tests/results/GridTestFiles.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace {

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Cuts at evenly spread lengths, then copies with a few bytes overwritten at random.
std::vector<std::string> Damaged(const std::string& bytes)
{
    std::vector<std::string> copies;
    for (int n = 1; n < 24; ++n)
        copies.push_back(bytes.substr(0, bytes.size() * static_cast<std::size_t>(n) / 24 + n));
    std::mt19937 random(11);
    for (int n = 0; n < 24; ++n) {
        std::string copy = bytes;
        for (int k = 0; k < 4; ++k)
            copy[random() % copy.size()] = static_cast<char>(random());
        copies.push_back(copy);
    }
    return copies;
}

const std::filesystem::path kCase = testsupport::FixtureDir() / "cp3x2x2";

} // namespace

TEST(SummaryDamagedFiles, BinarySummaryReadersEndWithACode)
{
    const std::string spec = Bytes(kCase / "CP3X2X2.SMSPEC");
    const std::string data = Bytes(kCase / "CP3X2X2.UNSMRY");
    ASSERT_FALSE(spec.empty());
    for (const std::string& damaged : Damaged(spec)) {
        tlvSummaryResult summary;
        std::istringstream in(damaged);
        const int code = summary.ReadSmspec(in);
        EXPECT_TRUE(code == 0 || code == kEclRecordCorrupt || code == kResultRecordMissing ||
                    code == kResultArrayLength)
            << code;
    }
    for (const std::string& damaged : Damaged(data)) {
        tlvSummaryResult summary;
        std::istringstream specIn(spec);
        ASSERT_EQ(summary.ReadSmspec(specIn), 0);
        std::istringstream in(damaged);
        const int code = summary.ReadSummaryData(in);
        EXPECT_TRUE(code == 0 || code == kEclRecordCorrupt || code == kSummaryParamsLength) << code;
        // Whole records only: every vector holds as many values as the others.
        for (std::size_t i = 1; i < summary.m_vectors.Size(); ++i)
            EXPECT_EQ(summary.m_vectors.At(i)->m_values.size(), summary.m_vectors.At(0)->m_values.size());
        try {
            summary.BuildCatalogue(false);
        } catch (const std::exception&) {
            // a damaged SMSPEC may leave no time vector; the case load turns this into a code
        }
    }
}

TEST(SummaryDamagedFiles, RestartReaderEndsWithACode)
{
    const std::string restart = Bytes(kCase / "CP3X2X2.UNRST");
    ASSERT_FALSE(restart.empty());
    for (const std::string& damaged : Damaged(restart)) {
        tlvSolutionResult result;
        std::istringstream in(damaged);
        const int code = result.ReadRestartRecords(in);
        EXPECT_TRUE(code == 0 || code == kEclRecordCorrupt || code == kRestartMisplacedLgr ||
                    code == kResultRecordMissing)
            << code;
        result.AddOilSaturation();
    }
}

TEST(SummaryDamagedFiles, RunSummaryReaderEndsWithACode)
{
    const std::string text = Bytes(kCase / "CP3X2X2.RSM");
    ASSERT_FALSE(text.empty());
    gridtest::TempDir dir;
    for (const std::string& damaged : Damaged(text)) {
        std::ofstream(dir.File("D.RSM"), std::ios::binary) << damaged;
        tlvSummaryResult summary;
        testing::internal::CaptureStdout();
        const int code = summary.ReadRsm(dir.File("D.RSM"));
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(code == 0 || code == -101 || code == kRsmFormatError || code == kSummaryCatalogueError) << code;
    }
}
