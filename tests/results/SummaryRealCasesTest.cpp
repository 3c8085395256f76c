// The case open with "eisx" on real simulator output, checked against the OPM readers and the
// decks, and the run summary texts of the same runs against their binary summaries.
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// One simulator run to test. The label only appears in failure messages, the paths of the other
// files of the run are derived from the deck, and unified is handed to OpenModel as it stands: 1
// for most runs, 0 for the two labelled "numbered".
struct RealCase {
    std::string label;
    fs::path deck;
    unsigned char unified;
};

// The order matters: the catalogue test takes front() and expects spe1 there, and the reload test
// takes back(). New cases belong between those two ends.
std::vector<RealCase> Cases()
{
    std::vector<RealCase> cases;
    const fs::path shared = testsupport::SharedDataDir();
    if (!shared.empty()) {
        cases.push_back({"spe1", shared / "cases/spe1/SPE1CASE1.DATA", 1});
        cases.push_back({"spe1-numbered", shared / "cases/spe1-numbered/SPE1CASE1.DATA", 0});
        cases.push_back({"spe9", shared / "cases/spe9/SPE9.DATA", 1});
    }
    const fs::path own = testsupport::FixtureDir();
    cases.push_back({"box4x3x1", own / "box4x3x1/BOX4X3X1.DATA", 1});
    cases.push_back({"cp3x2x2", own / "cp3x2x2/CP3X2X2.DATA", 1});
    cases.push_back({"cp3x2x2-numbered", own / "cp3x2x2-numbered/CP3X2X2.DATA", 0});
    // Decks that are not on this machine drop out here, so the loops over the list run on whatever
    // is present. Without the shared data only the fixture cases remain.
    std::erase_if(cases, [](const RealCase& c) { return !fs::exists(c.deck); });
    return cases;
}

// The same checksum as the dump script: sum of float32 bit patterns weighted by position.
uint64_t Checksum(const std::vector<float>& values)
{
    // Weighting by position makes the order count. {1.0f, 2.0f} gives 1065353216 * 1 + 1073741824
    // * 2 = 3212836864, while {2.0f, 1.0f} gives 3204448256. Since bit patterns are summed, there
    // is no rounding tolerance, and even 0.0f and -0.0f differ.
    uint64_t sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        uint32_t bits = 0;
        // memcpy reads the bits without breaking the aliasing rules, which a cast of the float
        // pointer would do.
        std::memcpy(&bits, &values[i], 4);
        sum += static_cast<uint64_t>(bits) * (i + 1);
    }
    return sum;
}

// Runs the dump script and returns its standard output line by line. The arguments go to the shell
// unchanged, so callers put the quotes around file names themselves. The exit status is not looked
// at; a script that cannot run shows up as an empty list, which is why callers assert that there
// are lines.
std::vector<std::string> OpmDump(const std::string& arguments)
{
    const fs::path script = testsupport::FixtureDir().parent_path() / "results" / "opm_dump.py";
    const std::string command =
        std::string(testsupport::kSystemPython) + " " + testsupport::ShellQuote(script.string()) + " " + arguments;
    std::vector<std::string> lines;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return lines;
    std::string line;
    char buffer[4096];
    // fgets hands over at most 4095 characters at a time, so a longer line arrives in pieces. The
    // pieces collect in line until one ends in a newline, and only then is the line stored,
    // without that newline.
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    return lines;
}

fs::path WithExtension(const fs::path& deck, const std::string& extension)
{
    // replace_extension changes the path in place, so it works on a copy and the deck of the case
    // stays as it was: SPE1CASE1.DATA gives SPE1CASE1.SMSPEC.
    fs::path path = deck;
    return path.replace_extension(extension);
}

// Opens the case and returns the manager's current model, or null if the id is not positive. The
// expectations here do not stop the test, so each caller asserts on the pointer before using it.
// The API functions called without a model afterwards answer for the model opened here.
tlvReservoirModel* Open(const RealCase& c)
{
    // Each capture has to be closed by GetCapturedStdout before the next one starts, as gtest
    // allows one at a time. Keep the pair around the call with no early return between.
    testing::internal::CaptureStdout();
    const int id = OpenModel(c.deck.string(), c.unified, "eisx", {});
    testing::internal::GetCapturedStdout();
    EXPECT_GT(id, 0) << c.label;
    tlvReservoirModel* model = id > 0 ? g_resModelManager->GetCurrentModel() : nullptr;
    // A sound case gives the output pane nothing to say of its files.
    if (model) {
        // The message is only built when the expectation fails, so front() is reached only if the
        // report has something in it.
        EXPECT_TRUE(model->m_loadReport.Empty()) << c.label << ": " << model->m_loadReport.Lines().front();
    }
    return model;
}

// The vector an OPM summary key names, through the catalogue's lookups.
const tlvEclSummaryVector* VectorOfKey(const tlvSummaryResult& summary, const std::string& key)
{
    // The colon separates the parts: "WBHP:INJ" becomes {"WBHP", "INJ"}, and "BPR:1,1,1" keeps its
    // cell "1,1,1" in one piece because commas do not split. The key must not be empty, since
    // parts[0] is read without a check.
    std::vector<std::string> parts;
    std::stringstream in(key);
    for (std::string part; std::getline(in, part, ':');)
        parts.push_back(part);
    const std::string& keyword = parts[0];
    // Blocks and connections sit two levels deep: a parent node, then a child per cell. The child
    // holds indices into the summary's flat vector list, not vectors. A miss at any level ends as
    // index -1 and so as null.
    const auto childVector = [&](const tlvEclSummaryNodes& nodes, const std::string& node,
                                 const std::string& cell) -> const tlvEclSummaryVector* {
        const tlvEclSummaryNode* parent = nodes.FindNode(node);
        const tlvEclSummaryNode* child = parent ? parent->m_children->FindNode(cell) : nullptr;
        const int index = child ? child->FindVectorIndex(keyword) : -1;
        return index < 0 ? nullptr : summary.m_vectors.At(static_cast<std::size_t>(index));
    };
    // This has to come before the switch, where 'T' would fall to the default and be looked up
    // among the miscellaneous vectors.
    if (keyword == "TIME")
        return summary.GetTimeVector();
    // The first letter chooses the lookup. Field vectors are filed under a group named "FIELD", so
    // they share the group lookup. A key with too few parts for its kind gives null, which the
    // caller's assertion reports together with the key.
    switch (keyword[0]) {
    case 'F': return summary.GetGroupVector("FIELD", keyword);
    case 'G': return parts.size() > 1 ? summary.GetGroupVector(parts[1], keyword) : nullptr;
    case 'W': return parts.size() > 1 ? summary.GetWellVector(parts[1], keyword) : nullptr;
    case 'A': return parts.size() > 1 ? summary.GetAquiferVector(parts[1], keyword) : nullptr;
    case 'B': return parts.size() > 1 ? childVector(summary.m_blocks, kBlockNodeName, parts[1]) : nullptr;
    case 'C': return parts.size() > 2 ? childVector(summary.m_connections, parts[1], parts[2]) : nullptr;
    case 'R': {
        const tlvEclSummaryNode* node = parts.size() > 1 ? summary.m_regions.FindNode(parts[1]) : nullptr;
        const int index = node ? node->FindVectorIndex(keyword) : -1;
        return index < 0 ? nullptr : summary.m_vectors.At(static_cast<std::size_t>(index));
    }
    default: return summary.GetMiscVector(keyword);
    }
}

// Records of one keyword of a deck: tokens without quotes, "N*" expanded to N empty tokens.
std::vector<std::vector<std::string>> DeckRecords(const fs::path& deck, const std::string& keyword)
{
    // Only the first section of the keyword is read, up to the lone "/" that closes it. The record
    // 'PROD' 2* 3 5 / becomes {"PROD", "", "", "3", "5"}: defaulted items keep their places, so
    // callers can index items by position.
    std::ifstream in(deck);
    std::vector<std::vector<std::string>> records;
    std::string line;
    bool inside = false;
    std::vector<std::string> record;
    while (std::getline(in, line)) {
        // Comments go before the line is split, so that a keyword or slash inside one is not taken
        // for data.
        if (const std::size_t dashes = line.find("--"); dashes != std::string::npos)
            line.erase(dashes);
        std::istringstream words(line);
        std::string word;
        if (!inside) {
            // The keyword must be the first word of its line and match in full; the rest of that
            // line is ignored.
            if (words >> word && word == keyword)
                inside = true;
            continue;
        }
        while (words >> word) {
            // A slash on its own closes the record being gathered. With nothing gathered it closes
            // the whole section.
            if (word == "/") {
                if (record.empty())
                    return records;
                records.push_back(record);
                record.clear();
                continue;
            }
            bool ends = false;
            // The slash may also be attached to the last item. It is cut off here, but the record
            // is closed only after the item has been stored below.
            if (word.back() == '/') {
                word.pop_back();
                ends = true;
            }
            if (!word.empty()) {
                if (word.front() == '\'')
                    word = word.substr(1, word.size() - 2);
                // Only a star at the end of the word means defaults: "2*" adds two empty tokens,
                // while "3*0.5" is kept as one token.
                if (const std::size_t star = word.find('*'); star != std::string::npos && star + 1 == word.size())
                    record.insert(record.end(), std::stoul(word.substr(0, star)), "");
                else
                    record.push_back(word);
            }
            if (ends) {
                records.push_back(record);
                record.clear();
            }
        }
    }
    // Reached when the file ends before a closing slash, or when the keyword never occurs; the
    // latter gives an empty list.
    return records;
}

} // namespace

TEST(SummaryRealCases, EverySummaryVectorEqualsTheOpmReading)
{
    SKIP_WITHOUT_OPM_READERS();
    for (const RealCase& c : Cases()) {
        tlvReservoirModel* model = Open(c);
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->m_summary, nullptr);
        const tlvSummaryResult& summary = *model->m_summary;
        const std::vector<std::string> lines = OpmDump("smry '" + WithExtension(c.deck, ".SMSPEC").string() + "'");
        ASSERT_FALSE(lines.empty()) << c.label;
        // The check runs both ways. Each dumped key must find a vector, and the indices found must
        // add up to the whole list. A set is used so that a vector reached by two keys counts once
        // and cannot hide one that was never reached.
        std::set<int> seen;
        for (const std::string& line : lines) {
            std::istringstream in(line);
            std::string tag, key;
            std::size_t count = 0;
            uint64_t checksum = 0;
            in >> tag >> key >> count >> checksum;
            const tlvEclSummaryVector* vector = VectorOfKey(summary, key);
            ASSERT_NE(vector, nullptr) << c.label << " " << key;
            // The length is compared apart from the checksum, so a failure tells missing values
            // from wrong ones.
            EXPECT_EQ(vector->m_values.size(), count) << c.label << " " << key;
            EXPECT_EQ(Checksum(vector->m_values), checksum) << c.label << " " << key;
            for (std::size_t i = 0; i < summary.m_vectors.Size(); ++i)
                if (summary.m_vectors.At(i) == vector)
                    seen.insert(static_cast<int>(i));
        }
        // Every vector of the SMSPEC is one of the keys.
        EXPECT_EQ(seen.size(), summary.m_vectors.Size()) << c.label;
    }
}

TEST(SummaryRealCases, CatalogueFilesFieldGroupWellBlockAndMiscVectors)
{
    // With the shared data present, spe1 is first in the list; the literal names and counts below
    // belong to that run.
    SKIP_WITHOUT_SHARED_DATA();
    tlvReservoirModel* model = Open(Cases().front());
    ASSERT_NE(model, nullptr);
    std::vector<std::string> names;
    EXPECT_EQ(GetGroupNames(names), 0);
    EXPECT_EQ(names, std::vector<std::string>{"FIELD"});
    EXPECT_EQ(GetWellNames(names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"INJ", "PROD"})); // the order of the SMSPEC
    EXPECT_EQ(GetWellKeywords("INJ", names), 0);
    EXPECT_EQ(names.front(), "WBHP");
    EXPECT_EQ(GetGroupKeywords("FIELD", names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"FGOR", "FOPR"}));
    EXPECT_EQ(GetMiscKeywords(names), 0);
    EXPECT_EQ(names, std::vector<std::string>{"YEARS"});
    EXPECT_EQ(GetWellConnectionNames("PROD", names), 0);
    EXPECT_TRUE(names.empty());
    // An unknown well is an error, unlike PROD above, which is known but has no connections and
    // returns 0 with an empty list.
    EXPECT_EQ(GetWellConnectionNames("NONE", names), -106);
    EXPECT_EQ(GetAquiferNames(names), 0);
    EXPECT_TRUE(names.empty());
    const tlvSummaryResult& summary = *model->m_summary;
    summary.m_blocks.FindNode(kBlockNodeName)->m_children->GetNodeNames(names);
    EXPECT_EQ(names.size(), 9u); // the nine BGSAT cells; the two BPR cells are among them
    EXPECT_EQ(names.front(), "1,1,1");
    EXPECT_EQ(summary.GetTimeVector()->m_unit, "DAYS");
    EXPECT_EQ(summary.GetStartDate().ToString(), "2015-01-01 00:00:00.000000");
}

TEST(SummaryRealCases, EveryRestartArrayOfEveryStepEqualsTheOpmReading)
{
    SKIP_WITHOUT_OPM_READERS();
    for (const RealCase& c : Cases()) {
        tlvReservoirModel* model = Open(c);
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->m_solution, nullptr);
        const tlvSolutionResult& solution = *model->m_solution;
        // A numbered case can have several restart files. All go to the script in one call, each
        // in its own quotes, in the order the file set holds them.
        std::string files;
        for (const std::string& file : model->m_fileSet->m_restartFiles)
            files += " '" + file + "'";
        const std::vector<std::string> lines = OpmDump("rst" + files);
        ASSERT_FALSE(lines.empty()) << c.label;
        // A "T" line opens a report step, and the array lines after it belong to that step. So
        // time keeps its value until the next "T" line, and step counts the steps begun so far.
        std::size_t step = 0;
        std::size_t arrays = 0;
        double time = 0;
        for (const std::string& line : lines) {
            std::istringstream in(line);
            std::string tag;
            in >> tag;
            if (tag == "T") {
                int year = 0, month = 0, day = 0;
                in >> time >> year >> month >> day;
                // This must stop the test, since the next line indexes m_stepTimes with step.
                ASSERT_LT(step, solution.GetStepCount()) << c.label;
                EXPECT_EQ(solution.m_stepTimes[step], time) << c.label;
                const tlvSimulationDateTime& date = solution.GetStepDate(step);
                EXPECT_EQ(std::make_tuple(date.m_year, date.m_month, date.m_day), std::make_tuple(year, month, day));
                ++step;
                continue;
            }
            std::string name;
            std::size_t count = 0;
            uint64_t checksum = 0;
            in >> name >> count >> checksum;
            tlvSolutionPropertyArray* array = solution.FindPropertyArray(name);
            ASSERT_NE(array, nullptr) << c.label << " " << name;
            tlvSolutionProperty* property = array->FindAtTime(time);
            ASSERT_NE(property, nullptr) << c.label << " " << name << " at " << time;
            std::vector<float> values;
            property->CopyRealValues(values);
            EXPECT_EQ(values.size(), count) << c.label << " " << name;
            EXPECT_EQ(Checksum(values), checksum) << c.label << " " << name << " at " << time;
            ++arrays;
        }
        EXPECT_EQ(step, solution.GetStepCount()) << c.label;
        // The reverse check: the model may hold no more arrays than were dumped. SOIL is left out
        // of the count because it has no counterpart among the dumped arrays.
        std::size_t stored = 0;
        for (std::size_t a = 0; a < solution.m_propertyArrays.Size(); ++a)
            if (solution.m_propertyArrays.KeyAt(a) != "SOIL")
                stored += solution.m_propertyArrays.At(a)->Size();
        EXPECT_EQ(stored, arrays) << c.label;
    }
}

TEST(SummaryRealCases, WellsTypesAndConnectionCellsFollowTheDeck)
{
    for (const RealCase& c : Cases()) {
        tlvReservoirModel* model = Open(c);
        ASSERT_NE(model, nullptr);
        std::vector<std::string> wells;
        ASSERT_EQ(GetSolutionWellNames(wells), 0);
        std::vector<std::string> expected;
        for (const auto& record : DeckRecords(c.deck, "WELSPECS"))
            expected.push_back(record[0]);
        EXPECT_EQ(std::set<std::string>(wells.begin(), wells.end()),
                  std::set<std::string>(expected.begin(), expected.end()))
            << c.label;

        // The expected type comes from the second item of WCONINJE: 1 for oil, 2 for water, 3 for
        // gas. Wells not listed there are expected to have type 0.
        std::map<std::string, int> types;
        for (const auto& record : DeckRecords(c.deck, "WCONINJE"))
            types[record[0]] = record[1] == "OIL" ? 1 : record[1] == "WATER" ? 2 : record[1] == "GAS" ? 3 : -1;
        std::map<std::string, std::set<std::tuple<int, int, int>>> cells;
        std::map<std::string, std::pair<int, int>> heads;
        for (const auto& record : DeckRecords(c.deck, "WELSPECS"))
            heads[record[0]] = {std::stoi(record[2]), std::stoi(record[3])};
        for (const auto& record : DeckRecords(c.deck, "COMPDAT")) {
            const int i = record[1].empty() ? heads[record[0]].first : std::stoi(record[1]);
            const int j = record[2].empty() ? heads[record[0]].second : std::stoi(record[2]);
            for (int k = std::stoi(record[3]); k <= std::stoi(record[4]); ++k)
                cells[record[0]].insert({i, j, k});
        }
        std::vector<std::string> dates;
        model->GetTimeTexts(dates);
        ASSERT_FALSE(dates.empty());
        for (const std::string& name : wells) {
            // The wells are looked up at the last date, as the deck's records are gathered without
            // regard to when they take effect.
            tlvWellDynamic* well = FindWellDynamic(name, dates.back());
            ASSERT_NE(well, nullptr) << c.label << " " << name;
            EXPECT_EQ(well->GetWellType(), types.count(name) ? types[name] : 0) << c.label << " " << name;
            EXPECT_EQ(std::make_pair(well->GetHeadI(), well->GetHeadJ()), heads[name]) << c.label << " " << name;
            std::set<std::tuple<int, int, int>> found;
            for (std::size_t n = 0; n < well->GetConnectionCount(); ++n) {
                int i = 0, j = 0, k = 0;
                well->GetConnection(n)->GetCell(i, j, k);
                found.insert({i, j, k});
            }
            // For a well without COMPDAT records, cells[name] yields an empty set, so the well
            // must then have no connections.
            EXPECT_EQ(found, cells[name]) << c.label << " " << name;
        }
        EXPECT_EQ(FindWellDynamic(wells.front(), "1900-01-01 00:00:00.000000"), nullptr);
    }
}

TEST(SummaryRealCases, RunSummaryTextGivesTheBinaryVectorsWithinPrintedPrecision)
{
    for (const RealCase& c : Cases()) {
        const fs::path rsm = WithExtension(c.deck, ".RSM");
        if (!fs::exists(rsm))
            continue;
        tlvReservoirModel* binaryModel = Open(c);
        ASSERT_NE(binaryModel, nullptr);
        // Opening the text summary makes another model current. Holding a share keeps the binary
        // summary alive for the comparison, whatever becomes of its model.
        std::shared_ptr<tlvSummaryResult> binary = binaryModel->m_summary;
        const int id = OpenRsmModel(rsm.string());
        ASSERT_GT(id, 0) << c.label;
        EXPECT_EQ(GetCurrentModelName(), c.deck.stem().string());
        const tlvSummaryResult& text = *g_resModelManager->GetCurrentModel()->m_summary;

        // Vectors pair up by keyword, the name where it matters, and the order of appearance.
        auto keyOf = [](const tlvEclSummaryVector& v) {
            const char k = v.m_keyword[0];
            // Other kinds drop the name, so two BPR cells both get the key "BPR:" and are told
            // apart only by their order.
            return v.m_keyword + ":" + (k == 'W' || k == 'G' || k == 'C' ? v.m_name : std::string());
        };
        std::map<std::string, std::vector<const tlvEclSummaryVector*>> binaryVectors;
        for (std::size_t i = 0; i < binary->m_vectors.Size(); ++i)
            binaryVectors[keyOf(*binary->m_vectors.At(i))].push_back(binary->m_vectors.At(i));
        const std::vector<float>& binaryTime = binary->GetTimeVector()->m_values;
        const std::vector<float>& textTime = text.GetTimeVector()->m_values;
        std::vector<std::size_t> rows; // binary position of each text row
        // The text may have fewer rows than the binary summary, so each row looks for the first
        // binary time close enough. The tolerance is 1e-4 up to time 1 and grows with it after
        // that: 0.1 at time 1000.
        for (const float t : textTime) {
            std::size_t at = 0;
            while (at < binaryTime.size() && std::fabs(binaryTime[at] - t) > 1e-4f * std::max(1.0f, t))
                ++at;
            ASSERT_LT(at, binaryTime.size()) << c.label << " time " << t;
            rows.push_back(at);
        }
        std::map<std::string, std::size_t> used;
        std::size_t compared = 0;
        for (std::size_t i = 0; i < text.m_vectors.Size(); ++i) {
            const tlvEclSummaryVector& vector = *text.m_vectors.At(i);
            const std::string key = keyOf(vector);
            if (key == "TIME:" && i > 0)
                continue; // repeated on every page after the first
            const auto& candidates = binaryVectors[key];
            // The n-th text vector with a key is paired with the n-th binary one. An unknown key
            // gets an empty candidate list, so the assertion below fails and names it.
            const std::size_t n = used[key]++;
            ASSERT_LT(n, candidates.size()) << c.label << " " << key;
            const std::vector<float>& expected = candidates[n]->m_values;
            ASSERT_EQ(vector.m_values.size(), rows.size()) << c.label << " " << key;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const double want = expected[rows[r]];
                // The relative part allows for the printed digits, the absolute part for values at
                // or near zero. A value of 5000 may be off by about 0.1, a zero by 1e-6.
                EXPECT_NEAR(vector.m_values[r], want, 1e-6 + 2e-5 * std::fabs(want)) << c.label << " " << key << " row " << r;
            }
            ++compared;
        }
        // Keeps a nearly empty text from passing: at least six vectors must have been compared.
        EXPECT_GT(compared, 5u) << c.label;
    }
}

TEST(SummaryRealCases, ReloadingACaseDoesNotAppendItsValuesAgain)
{
    const RealCase c = Cases().back();
    tlvReservoirModel* model = Open(c);
    ASSERT_NE(model, nullptr);
    // The sizes are copied before the reload and the members are read afresh after it, so the test
    // holds whether the load refills the result objects or replaces them. Appended values would
    // make the counts grow.
    const std::size_t values = model->m_summary->GetTimeVector()->m_values.size();
    const std::size_t steps = model->m_solution->GetStepCount();
    testing::internal::CaptureStdout();
    EXPECT_GE(model->LoadAllFiles(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(model->m_summary->GetTimeVector()->m_values.size(), values);
    EXPECT_EQ(model->m_solution->GetStepCount(), steps);
}
