#include "tests/pages/PageTestSupport.h"

#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

namespace pagetest {

std::string SimKey(int caseId, int depth, const std::string& path)
{
    return "SIM@" + std::to_string(caseId) + "@" + std::to_string(depth) + "@" + path;
}

std::map<std::string, std::vector<double>> OpmVectors(const std::string& deck, const std::vector<std::string>& keys)
{
    std::map<std::string, std::vector<double>> vectors;
    if (!testsupport::OpmReadersAvailable())
        return vectors;
    const std::filesystem::path script = testsupport::FixtureDir().parent_path() / "pages" / "smry_values.py";
    std::string smspec = deck;
    smspec.replace(smspec.rfind('.'), std::string::npos, ".SMSPEC");
    std::string command = std::string(testsupport::kSystemPython) + " " + testsupport::ShellQuote(script.string()) +
                          " " + testsupport::ShellQuote(smspec);
    for (const std::string& key : keys)
        command += " " + testsupport::ShellQuote(key);
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return vectors;
    std::string text;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, n);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string key;
        fields >> key;
        std::vector<double>& values = vectors[key];
        for (std::string value; fields >> value;)
            values.push_back(std::strtod(value.c_str(), nullptr));
    }
    return vectors;
}

} // namespace pagetest
