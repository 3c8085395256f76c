// Header items of real restart, INIT and grid files set in turn to 2^31-1, -1 and 0. Each open
// runs in a forked child beside the sound open of the same case: it ends within 2 s of CPU time
// and 64 MB over the sound open, keeps the sound figures or refuses with a report naming the
// file, and a damaged step header costs no other step.

#include "results/ResultsApi.h"
#include "results/tlvReservoirModel.h"
#include "tests/results/DamagedFiles.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace damaged;

namespace {

// AddressSanitizer keeps freed blocks in quarantine and reserves its shadow up front, so neither
// the peak nor an address-space cap says anything about the reader there; the sanitizers also
// slow every open, so the time allowed grows with the sound open's.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

struct HeaderItem {
    const char* folder;
    const char* base;
    const char* extension;
    const char* letters;
    unsigned char unified;
    const char* record;
    int occurrence; // which record of that name in the file (the step, for a restart file)
    int item;       // 0-based
    int value;      // index into kValues
};

constexpr int32_t kValues[] = {2147483647, -1, 0};
constexpr const char* kValueNames[] = {"Max", "MinusOne", "Zero"};

std::vector<HeaderItem> HeaderItems()
{
    std::vector<HeaderItem> items;
    const auto add = [&](HeaderItem item, std::initializer_list<int> numbers) {
        for (const int number : numbers)
            for (int value = 0; value < 3; ++value) {
                item.item = number;
                item.value = value;
                items.push_back(item);
            }
    };
    // Every INTEHEAD item the restart reader takes: sizes and counts, date, program marker.
    const HeaderItem unrst{"spe9", "SPE9", ".UNRST", "x", 1, "INTEHEAD", 0, 0, 0};
    add(unrst, {16, 17, 20, 24, 25, 26, 27, 32, 33, 34, 39, 64, 65, 66, 94, 206, 207, 410});
    add({"spe9", "SPE9", ".UNRST", "x", 1, "INTEHEAD", 45, 0, 0}, {16, 17, 20});
    add({"spe9", "SPE9", ".UNRST", "x", 1, "DOUBHEAD", 0, 0, 0}, {0});
    add({"spe9", "SPE9", ".UNRST", "x", 1, "DOUBHEAD", 45, 0, 0}, {0});
    add({"spe1-numbered", "SPE1CASE1", ".X0001", "x", 0, "INTEHEAD", 0, 0, 0}, {17, 20});
    // The INIT header items the open takes, and the tables' dimensions the exports take later.
    add({"spe9", "SPE9", ".INIT", "ei", 1, "INTEHEAD", 0, 0, 0}, {14, 64, 65, 66, 94, 206, 207, 410});
    add({"spe9", "SPE9", ".INIT", "ei", 1, "LOGIHEAD", 0, 0, 0}, {0, 1});
    add({"spe9", "SPE9", ".INIT", "ei", 1, "DOUBHEAD", 0, 0, 0}, {0});
    add({"spe9", "SPE9", ".INIT", "ei", 1, "TABDIMS", 0, 0, 0}, {6, 11, 20});
    add({"spe9", "SPE9", ".EGRID", "ei", 1, "GRIDHEAD", 0, 0, 0}, {0, 1, 2, 3});
    return items;
}

std::string ItemName(const HeaderItem& h)
{
    std::string extension = h.extension + 1;
    return std::string(h.folder[4] == '-' ? "Spe1Numbered" : "Spe9") + extension + "_" + h.record +
           std::to_string(h.occurrence) + "_Item" + std::to_string(h.item + 1) + "_" + kValueNames[h.value];
}

void PrintTo(const HeaderItem& h, std::ostream* out)
{
    *out << ItemName(h);
}

// The file with the item changed: an integer, or a double of the same value.
std::string Damaged(const std::string& bytes, const HeaderItem& h)
{
    int seen = 0;
    for (const Span& span : RecordSpans(bytes)) {
        if (span.keyword != h.record || seen++ != h.occurrence)
            continue;
        std::string changed = bytes;
        const std::string type = bytes.substr(span.begin + 16, 4);
        const std::size_t data = span.begin + 28; // header block, then the first block's marker
        if (type == "DOUB") {
            const double value = kValues[h.value];
            uint64_t raw = 0;
            std::memcpy(&raw, &value, sizeof raw);
            SetBigEndian(changed, data + 8 * std::size_t(h.item), int32_t(raw >> 32));
            SetBigEndian(changed, data + 8 * std::size_t(h.item) + 4, int32_t(raw & 0xffffffffu));
        } else {
            SetBigEndian(changed, data + 4 * std::size_t(h.item), kValues[h.value]);
        }
        return changed;
    }
    ADD_FAILURE() << "no record " << h.record << " " << h.occurrence;
    return bytes;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

struct OpenFigures {
    double cpuSeconds = 0.0;
    long growthKilobytes = 0;
};

// What one open costs: CPU time, and how far the peak resident memory rose above where it was.
template <typename Open>
OpenFigures Measure(Open open)
{
    // The peak is reset to the present size, so that each open is measured from where it starts.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = testsupport::StatusKilobytes("VmRSS:");
    const double start = CpuSeconds();
    open();
    return {CpuSeconds() - start, testsupport::StatusKilobytes("VmHWM:") - before};
}

struct ChildVerdict {
    int exited = 0;
    int failed = 1;
    OpenFigures sound, damaged;
};

class DamagedHeaders : public testing::TestWithParam<HeaderItem> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SHARED_DATA();
        const fs::path source = testsupport::SharedDataDir() / "cases" / GetParam().folder;
        for (const auto& entry : fs::directory_iterator(source))
            fs::copy_file(entry.path(), m_dir.Path() / entry.path().filename());
    }

    fs::path File(const std::string& extension) const { return m_dir.Path() / (GetParam().base + extension); }

    int Open(std::unique_ptr<tlvReservoirModel>& model, std::vector<std::string>& report)
    {
        testing::internal::CaptureStdout();
        const int code = LoadModel(File(".DATA").string(), GetParam().unified, GetParam().letters, {}, model, &report);
        testing::internal::GetCapturedStdout();
        return code;
    }

    // Both opens and the comparison in a child, whose failures are told on its own output.
    ChildVerdict OpenInChild(const std::string& damagedBytes)
    {
        ChildVerdict verdict;
        const testsupport::ChildOutput output = testsupport::RunInChild([&] {
            // A reader that spins or eats memory ends here instead of taking the machine.
            const rlimit cpu{120, 120};
            setrlimit(RLIMIT_CPU, &cpu);
            verdict.exited = 1;
            std::unique_ptr<tlvReservoirModel> sound, model;
            std::vector<std::string> soundReport, report;
            int soundCode = -1, code = -1;
            verdict.sound = Measure([&] { soundCode = Open(sound, soundReport); });
            if (!kSanitized) {
                const rlim_t cap = rlim_t(testsupport::StatusKilobytes("VmSize:") + 2 * 1024 * 1024) * 1024;
                const rlimit memory{cap, cap};
                setrlimit(RLIMIT_AS, &memory);
            }
            WriteAll(File(GetParam().extension), damagedBytes);
            verdict.damaged = Measure([&] { code = Open(model, report); });
            std::cout << ItemName(GetParam()) << ": code " << code << ", "
                      << (report.empty() ? std::string("no report") : report.front()) << std::endl;
            EXPECT_EQ(soundCode, 0);
            EXPECT_TRUE(soundReport.empty()) << soundReport.front();
            if (soundCode == 0)
                Compare(*sound, code, model.get(), report);
            verdict.failed = testing::Test::HasFailure() ? 1 : 0;
            return std::string_view(reinterpret_cast<const char*>(&verdict), sizeof verdict);
        });
        // This process's verdict is untouched by the child's run: it takes what the child sent.
        if (output.bytes.size() == sizeof verdict)
            std::memcpy(&verdict, output.bytes.data(), sizeof verdict);
        return verdict;
    }

    void Compare(const tlvReservoirModel& sound, int code, const tlvReservoirModel* model,
                 const std::vector<std::string>& report)
    {
        const std::string file = File(GetParam().extension).string();
        const std::string name = ItemName(GetParam());
        if (code != 0) {
            EXPECT_LT(code, 0);
            ASSERT_FALSE(report.empty()) << name;
            EXPECT_EQ(report.front().rfind(file, 0), 0u) << name << ": " << report.front();
            return;
        }
        ASSERT_NE(model, nullptr);
        for (const std::string& line : report)
            EXPECT_EQ(line.rfind(file, 0), 0u) << name << ": " << line;
        if (std::string(GetParam().letters) == "ei")
            SameGrid(sound, *model, report, name);
        else
            SameStepsBesideTheDamagedOne(*sound.m_solution, *model->m_solution, report, name);
    }

    // Every step but the damaged one is kept as it was; the damaged one is kept as it was, or
    // dropped or changed with a report.
    static void SameStepsBesideTheDamagedOne(const tlvSolutionResult& a, const tlvSolutionResult& b,
                                             const std::vector<std::string>& report, const std::string& name)
    {
        const std::size_t damagedStep = std::size_t(GetParam().occurrence);
        std::vector<std::string> arrays;
        a.GetPropertyArrayNames(arrays);
        std::size_t kept = 0;
        for (std::size_t step = 0; step < a.GetStepCount(); ++step) {
            const double t = a.m_stepTimes[step];
            std::size_t at = 0;
            while (at < b.GetStepCount() && b.m_stepTimes[at] != t)
                ++at;
            if (at == b.GetStepCount()) {
                EXPECT_EQ(step, damagedStep) << name << ": the sound step at day " << t << " is lost";
                EXPECT_FALSE(report.empty()) << name << ": the damaged step is lost without a report";
                continue;
            }
            ++kept;
            EXPECT_EQ(b.GetStepDate(at).ToString(), a.GetStepDate(step).ToString()) << name << " day " << t;
            for (const std::string& array : arrays) {
                tlvSolutionPropertyArray* keptArray = b.FindPropertyArray(array);
                tlvSolutionProperty* values = keptArray ? keptArray->FindAtTime(t) : nullptr;
                ASSERT_NE(values, nullptr) << name << " " << array << " day " << t;
                EXPECT_EQ(*values->GetRealArray(), *a.FindPropertyArray(array)->FindAtTime(t)->GetRealArray())
                    << name << " " << array << " day " << t;
            }
            SameWells(a, b, t, report, name);
        }
        if (b.GetStepCount() > kept) {
            EXPECT_FALSE(report.empty()) << name << ": a step under another time without a report";
        }
    }

    testsupport::TempDir m_dir{"header"};
};

TEST_P(DamagedHeaders, OpenEndsSoonKeepsOrRefusesWithAReportAndLosesNoOtherStep)
{
    const std::string original = ReadAll(File(GetParam().extension));
    const std::string damagedBytes = Damaged(original, GetParam());
    if (damagedBytes == original)
        GTEST_SKIP() << "the sound file holds that value already";
    const ChildVerdict verdict = OpenInChild(damagedBytes);
    ASSERT_EQ(verdict.exited, 1) << "the open ended the process (time or memory limit, or a crash)";
    EXPECT_EQ(verdict.failed, 0) << "see the child's failures above";
    std::cout << "CPU " << verdict.sound.cpuSeconds << " s sound, " << verdict.damaged.cpuSeconds
              << " s damaged; peak growth " << verdict.sound.growthKilobytes << " kB sound, "
              << verdict.damaged.growthKilobytes << " kB damaged\n";
    const double allowed = kSanitized ? 10.0 + 3.0 * verdict.sound.cpuSeconds : 2.0 + verdict.sound.cpuSeconds;
    EXPECT_LE(verdict.damaged.cpuSeconds, allowed) << "s of CPU; the sound open took " << verdict.sound.cpuSeconds;
    if (!kSanitized) {
        EXPECT_LE(verdict.damaged.growthKilobytes, verdict.sound.growthKilobytes + 64 * 1024)
            << "kB; the sound open grew by " << verdict.sound.growthKilobytes << " kB";
    }
}

INSTANTIATE_TEST_SUITE_P(RealFiles, DamagedHeaders, testing::ValuesIn(HeaderItems()),
                         [](const auto& info) { return ItemName(info.param); });

} // namespace
