#include "tests/pages/PageTestSupport.h"

#include "canvas/tlvPlotLegend.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvViewport.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"

#include <algorithm>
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

int PointsUnderLegends(const talven::canvas::tlvViewport& viewport)
{
    using talven::canvas::tlvPlotLine;
    std::vector<const tlvPlotLine*> lines;
    int legendBottom = -1;
    for (int i = 0; i < viewport.GetPlotObjectCount(); ++i) {
        const auto* line = dynamic_cast<const tlvPlotLine*>(viewport.GetPlotObject(i));
        if (!line || !line->m_visible)
            continue;
        lines.push_back(line);
        if (line->m_legend.m_visible && !line->m_yData.empty())
            legendBottom = std::max(legendBottom, line->m_legend.m_top + 18);
    }
    int covered = 0;
    for (const tlvPlotLine* line : lines)
        for (double y : line->m_yData)
            covered += line->ToScreenY(y) <= legendBottom ? 1 : 0;
    return covered;
}

} // namespace pagetest
