/*
 * Gives page tests independent readings to compare a page with. Two functions measure what a
 * viewport laid out: how well map labels stand apart from each other and their background, and how
 * many curve points lie at legend height. The others build item keys and fetch reference vectors
 * by running a Python script and parsing its output. No state is shared between them, but the
 * viewport has to be laid out before it is measured.
 */
#include "tests/pages/PageTestSupport.h"

#include "canvas/tlvPlotLegend.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvViewport.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

namespace pagetest {

namespace {

// Relative luminance of a colour given as 0-255 channels.
double Luminance(double red, double green, double blue)
{
    // Undoes the sRGB gamma. Channels up to 10 take the linear branch, as 10 / 255 is about
    // 0.0392; 255 gives exactly 1.
    auto linear = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

} // namespace

// The background is estimated from the picture, not from the label: pixels along a ring just
// inside the box are averaged and compared with the text colour.
LabelReading ReadMapLabels(const talven::canvas::tlvViewport& viewport, const QImage& image)
{
    LabelReading reading;
    const auto& placed = viewport.m_mapLabels.GetPlaced();
    for (std::size_t a = 0; a < placed.size(); ++a)
        for (std::size_t b = a + 1; b < placed.size(); ++b)
            reading.overlappingPairs += placed[a].box.Overlaps(placed[b].box) ? 1 : 0;
    for (const auto& label : placed) {
        const auto& box = label.box;
        double red = 0, green = 0, blue = 0;
        int count = 0;
        auto take = [&](int x, int y) {
            // A label may reach past the picture; pixels outside it are left out of the average.
            if (!image.rect().contains(x, y))
                return;
            const QColor colour = image.pixelColor(x, y);
            red += colour.red();
            green += colour.green();
            blue += colour.blue();
            ++count;
        };
        // The ring lies one pixel inside the box. For left 10 and right 20 it spans columns 11 to
        // 18. Corner pixels are taken by both loops and weigh double.
        for (int x = box.left + 1; x < box.right - 1; ++x) {
            take(x, box.top + 1);
            take(x, box.bottom - 2);
        }
        for (int y = box.top + 1; y < box.bottom - 1; ++y) {
            take(box.left + 1, y);
            take(box.right - 2, y);
        }
        // Nothing was sampled, because the box is off the picture or too thin. Going on would
        // divide by zero.
        if (count == 0)
            continue;
        // Colours are packed 0xAABBGGRR.
        const double text = Luminance(label.colour & 0xff, (label.colour >> 8) & 0xff, (label.colour >> 16) & 0xff);
        const double behind = Luminance(red / count, green / count, blue / count);
        // The lighter colour goes on top, so the ratio runs from 1 for equal colours to 1.05 /
        // 0.05 = 21 for black and white.
        const double contrast = (std::max(text, behind) + 0.05) / (std::min(text, behind) + 0.05);
        if (contrast < reading.worstContrast) {
            reading.worstContrast = contrast;
            reading.worstLabel = label.text;
        }
    }
    return reading;
}

std::string SimKey(int caseId, int depth, const std::string& path)
{
    return "SIM@" + std::to_string(caseId) + "@" + std::to_string(depth) + "@" + path;
}

// Returns an empty map when the readers are absent or the command cannot be started; callers take
// that as "nothing to compare".
std::map<std::string, std::vector<double>> OpmVectors(const std::string& deck, const std::vector<std::string>& keys)
{
    std::map<std::string, std::vector<double>> vectors;
    if (!testsupport::OpmReadersAvailable())
        return vectors;
    const std::filesystem::path script = testsupport::FixtureDir().parent_path() / "pages" / "smry_values.py";
    std::string smspec = deck;
    // Swaps the extension: SPE1CASE1.DATA becomes SPE1CASE1.SMSPEC. The path must contain a dot,
    // or replace throws.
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
        // Each output line is a key followed by its values. The entry is created even if no value
        // follows.
        std::vector<double>& values = vectors[key];
        for (std::string value; fields >> value;)
            values.push_back(std::strtod(value.c_str(), nullptr));
    }
    return vectors;
}

// Counts by height alone; where a point lies horizontally plays no part. The lowest legend must be
// known first, hence the two passes.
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
