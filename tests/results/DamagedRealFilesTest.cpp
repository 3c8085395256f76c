// Damage by class over real result files: every cut at and inside a record, an empty file,
// dropped and swapped records, element counts of 2^31-1 and -1. Each open either fails with a
// code and a report naming the file, or keeps exactly the undamaged file's figures for what it
// keeps; never a success with other figures.

#include "results/ResultsApi.h"
#include "results/tlvReservoirModel.h"
#include "tests/results/DamagedFiles.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using namespace damaged;

struct Damage {
    std::string name;
    std::string bytes;
};

// Every class of damage, at every stride-th record.
std::vector<Damage> DamagesOf(const std::string& bytes, std::size_t stride = 1)
{
    const std::vector<Span> spans = RecordSpans(bytes);
    std::vector<Damage> damages{{"empty file", ""}};
    for (std::size_t i = 0; i < spans.size(); i += stride) {
        const Span& s = spans[i];
        const std::string at = " record " + std::to_string(i) + " " + s.keyword;
        if (i + 1 < spans.size())
            damages.push_back({"cut after" + at, bytes.substr(0, s.end)});
        damages.push_back({"cut in header of" + at, bytes.substr(0, s.begin + 10)});
        if (s.end - s.begin > 24)
            damages.push_back({"cut in data of" + at, bytes.substr(0, (s.begin + 24 + s.end) / 2)});
        std::string dropped = bytes;
        dropped.erase(s.begin, s.end - s.begin);
        damages.push_back({"dropped" + at, dropped});
        if (i + 1 < spans.size()) {
            const Span& t = spans[i + 1];
            damages.push_back(
                {"swapped with next" + at, bytes.substr(0, s.begin) + bytes.substr(t.begin, t.end - t.begin) +
                                               bytes.substr(s.begin, s.end - s.begin) + bytes.substr(t.end)});
        }
        for (const int32_t count : {int32_t(2147483647), int32_t(-1)}) {
            std::string changed = bytes;
            SetBigEndian(changed, s.begin + 12, count);
            damages.push_back({"count " + std::to_string(count) + " in" + at, changed});
        }
    }
    return damages;
}

// A copy of a real case's files in a folder of its own, opened with the given letters.
class DamagedRealFiles : public testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SHARED_DATA();
        m_source = testsupport::SharedDataDir() / "cases" / Folder();
        for (const auto& entry : fs::directory_iterator(m_source))
            fs::copy_file(entry.path(), m_dir.Path() / entry.path().filename());
    }

    virtual const char* Folder() const { return "spe1"; }
    virtual unsigned char Unified() const { return 1; }

    fs::path File(const std::string& extension) const { return m_dir.Path() / ("SPE1CASE1" + extension); }

    int Open(const std::string& letters, std::unique_ptr<tlvReservoirModel>& model, std::vector<std::string>& report)
    {
        testing::internal::CaptureStdout();
        const int code = LoadModel(File(".DATA").string(), Unified(), letters, {}, model, &report);
        testing::internal::GetCapturedStdout();
        return code;
    }

    // Opens the restart with the file's first PRESSURE record dropped: the one line of the
    // report names the first step's loss.
    void OpenWithoutTheFirstPressure(const std::string& extension, std::unique_ptr<tlvReservoirModel>& model)
    {
        std::string bytes = ReadAll(File(extension));
        for (const Span& span : RecordSpans(bytes))
            if (span.keyword == "PRESSURE") {
                bytes.erase(span.begin, span.end - span.begin);
                break;
            }
        WriteAll(File(extension), bytes);
        std::vector<std::string> report;
        ASSERT_EQ(Open("x", model, report), 0);
        EXPECT_EQ(report, std::vector<std::string>{File(extension).string() +
                                                   ": 缺少后一步的数组（PRESSURE）：第一步，在字节 0 处"});
    }

    // Opens the case once sound and once for every damage of the file; a success must pass
    // same(sound, damaged), a failure must name the file in the report.
    void CheckEveryDamage(const std::string& extension, const std::string& letters, std::size_t stride,
                          const std::function<void(const tlvReservoirModel&, const tlvReservoirModel&,
                                                   const std::vector<std::string>&, const std::string&)>& same)
    {
        std::unique_ptr<tlvReservoirModel> sound;
        std::vector<std::string> report;
        ASSERT_EQ(Open(letters, sound, report), 0);
        EXPECT_TRUE(report.empty()) << report.front();
        const std::string original = ReadAll(File(extension));
        int failed = 0, kept = 0, reported = 0;
        for (const Damage& damage : DamagesOf(original, stride)) {
            WriteAll(File(extension), damage.bytes);
            std::unique_ptr<tlvReservoirModel> model;
            const int code = Open(letters, model, report);
            if (code != 0) {
                ++failed;
                EXPECT_LT(code, 0) << damage.name;
                ASSERT_FALSE(report.empty()) << damage.name;
                EXPECT_NE(report.front().find(File(extension).string()), std::string::npos)
                    << damage.name << ": " << report.front();
            } else {
                ++kept;
                ASSERT_NE(model, nullptr);
                if (!report.empty()) {
                    ++reported;
                    EXPECT_TRUE(Names(report, File(extension).string())) << damage.name << ": " << report.front();
                }
                same(*sound, *model, report, damage.name);
            }
        }
        WriteAll(File(extension), original);
        EXPECT_GT(failed + reported, 0);
        std::cout << extension << ": " << failed << " damaged copies failed, " << kept << " kept figures (" << reported
                  << " with a report)\n";
    }

    fs::path m_source;
    testsupport::TempDir m_dir{"damaged"};
};

// Every kept step is the sound step of its time, with its date, arrays and wells; a step or an
// array lost is named in the report, unless the file was cut where a step ends (it then reads as
// a shorter sound file).
void SameSteps(const tlvReservoirModel& sound, const tlvReservoirModel& damaged, const std::vector<std::string>& report,
               const std::string& name)
{
    const tlvSolutionResult& a = *sound.m_solution;
    const tlvSolutionResult& b = *damaged.m_solution;
    std::vector<std::string> arrays;
    a.GetPropertyArrayNames(arrays);
    bool lost = b.GetStepCount() < a.GetStepCount();
    std::size_t from = 0;
    for (std::size_t i = 0; i < b.GetStepCount(); ++i) {
        const double t = b.m_stepTimes[i];
        while (from < a.GetStepCount() && a.m_stepTimes[from] != t)
            ++from;
        ASSERT_LT(from, a.GetStepCount()) << name << ": step at day " << t << " out of order or unknown";
        EXPECT_EQ(b.GetStepDate(i).ToString(), a.GetStepDate(from).ToString()) << name;
        for (const std::string& array : arrays) {
            tlvSolutionProperty* expected = a.FindPropertyArray(array)->FindAtTime(t);
            tlvSolutionPropertyArray* keptArray = b.FindPropertyArray(array);
            tlvSolutionProperty* kept = keptArray ? keptArray->FindAtTime(t) : nullptr;
            if (!kept) {
                lost = true;
                continue;
            }
            EXPECT_EQ(*kept->GetRealArray(), *expected->GetRealArray()) << name << " " << array << " day " << t;
        }
        SameWells(a, b, t, report, name);
        ++from;
    }
    std::vector<std::string> keptArrays;
    b.GetPropertyArrayNames(keptArrays);
    for (const std::string& array : keptArrays)
        EXPECT_NE(a.FindPropertyArray(array), nullptr) << name << ": array " << array;
    if (lost && report.empty()) {
        EXPECT_TRUE(name.rfind("cut after", 0) == 0 && name.find(" ENDSOL") != std::string::npos)
            << name << ": a loss without a report";
    }
}

// The values of every vector at each stored time.
std::vector<std::vector<float>> Rows(const tlvSummaryResult& summary)
{
    std::vector<std::vector<float>> rows;
    const std::size_t count = summary.m_vectors.Size() ? summary.m_vectors.At(0)->m_values.size() : 0;
    for (std::size_t r = 0; r < count; ++r) {
        rows.emplace_back();
        for (std::size_t i = 0; i < summary.m_vectors.Size(); ++i) {
            const std::vector<float>& values = summary.m_vectors.At(i)->m_values;
            EXPECT_EQ(values.size(), count);
            rows.back().push_back(r < values.size() ? values[r] : 0.0f);
        }
    }
    return rows;
}

// The same vectors by keyword, name and unit, filed under the same names, and every kept time is
// a time of the sound file, in order; units or a start date lost, and times lost, are named in
// the report (times unless the file was cut where a ministep ends).
void SameSummary(const tlvReservoirModel& sound, const tlvReservoirModel& damaged,
                 const std::vector<std::string>& report, const std::string& name)
{
    const tlvSummaryResult& a = *sound.m_summary;
    const tlvSummaryResult& b = *damaged.m_summary;
    ASSERT_EQ(a.m_vectors.Size(), b.m_vectors.Size()) << name;
    const bool units = !Names(report, "没有 UNITS"), start = !Names(report, "没有 STARTDAT");
    for (std::size_t i = 0; i < a.m_vectors.Size(); ++i) {
        const tlvEclSummaryVector& x = *a.m_vectors.At(i);
        const tlvEclSummaryVector& y = *b.m_vectors.At(i);
        EXPECT_EQ(std::pair(x.m_keyword, x.m_name), std::pair(y.m_keyword, y.m_name)) << name;
        if (units) {
            EXPECT_EQ(x.m_unit, y.m_unit) << name;
        }
    }
    if (start) {
        EXPECT_EQ(a.GetStartDate().ToString(), b.GetStartDate().ToString()) << name;
    }
    EXPECT_EQ(a.m_allNames, b.m_allNames) << name;
    const std::vector<std::vector<float>> rows = Rows(a), kept = Rows(b);
    std::size_t from = 0;
    for (const std::vector<float>& row : kept) {
        while (from < rows.size() && rows[from] != row)
            ++from;
        ASSERT_LT(from++, rows.size()) << name << ": a time the sound file does not hold, or out of order";
    }
    if (kept.size() < rows.size() && report.empty()) {
        EXPECT_TRUE(name.rfind("cut after", 0) == 0 && name.find(" PARAMS") != std::string::npos)
            << name << ": a loss without a report";
    }
}

} // namespace

TEST_F(DamagedRealFiles, EgridDamageFailsOrKeepsTheGrid)
{
    CheckEveryDamage(".EGRID", "ei", 1, SameGrid);
}

TEST_F(DamagedRealFiles, InitDamageFailsOrKeepsTheProperties)
{
    CheckEveryDamage(".INIT", "ei", 1, SameGrid);
}

// A folder where a file should be is no file to read: a file the case cannot open without
// fails it, a restart file is named and its steps are missing.
TEST_F(DamagedRealFiles, AFolderInPlaceOfAFileFailsTheOpenOrIsNamed)
{
    struct Case {
        const char* extension;
        const char* letters;
        int code;
        std::string line;
    };
    const std::string cannot = "无法打开（文件不存在、不是普通文件或不可读）";
    for (const Case& c : {Case{".INIT", "ei", -1, cannot}, Case{".SMSPEC", "s", -1, cannot},
                          Case{".UNSMRY", "s", -1, cannot}, Case{".UNRST", "x", 0, cannot + "；其中的步缺失"}}) {
        const fs::path aside = m_dir.Path() / "aside";
        fs::rename(File(c.extension), aside);
        fs::create_directory(File(c.extension));
        std::unique_ptr<tlvReservoirModel> model;
        std::vector<std::string> report;
        EXPECT_EQ(Open(c.letters, model, report), c.code) << c.extension;
        EXPECT_EQ(report, std::vector<std::string>{File(c.extension).string() + ": " + c.line});
        fs::remove(File(c.extension));
        fs::rename(aside, File(c.extension));
    }
}

// 2760 records: every 47th (a different record of the 23 of a step each time).
TEST_F(DamagedRealFiles, UnrstDamageKeepsWholeStepsAndSaysSo)
{
    CheckEveryDamage(".UNRST", "x", 47, SameSteps);
}

TEST_F(DamagedRealFiles, SmspecDamageFailsOrKeepsTheVectors)
{
    CheckEveryDamage(".SMSPEC", "s", 1, SameSummary);
}

// 370 records: every third, so that SEQHDR, MINISTEP and PARAMS all take their turn.
TEST_F(DamagedRealFiles, UnsmryDamageKeepsWholeMinistepsAndSaysSo)
{
    CheckEveryDamage(".UNSMRY", "s", 3, SameSummary);
}

// The first step has no step before it: what it lacks is told against the step after it.
TEST_F(DamagedRealFiles, AFirstStepWithoutAnArrayIsNamed)
{
    std::unique_ptr<tlvReservoirModel> model;
    OpenWithoutTheFirstPressure(".UNRST", model);
}

class DamagedNumberedFiles : public DamagedRealFiles {
protected:
    const char* Folder() const override { return "spe1-numbered"; }
    unsigned char Unified() const override { return 0; }
};

TEST_F(DamagedNumberedFiles, NumberedRestartDamageKeepsTheOtherStepsAndSaysSo)
{
    CheckEveryDamage(".X0060", "x", 1, SameSteps);
}

TEST_F(DamagedNumberedFiles, AFirstNumberedStepWithoutAnArrayIsNamed)
{
    std::unique_ptr<tlvReservoirModel> model;
    ASSERT_NO_FATAL_FAILURE(OpenWithoutTheFirstPressure(".X0001", model));
    EXPECT_EQ(model->m_solution->GetStepCount(), 120u);
}
