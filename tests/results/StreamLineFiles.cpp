/*
 * Writes the streamline specification and step files that tests read back, as a run of keyword
 * records through EclRecordWriter. A step is one INTEHEAD record followed by the records of its
 * banks, each bank starting at GEOMETRY. Arrays of the strips in a bank are joined in strip order,
 * and GEOMINDX is what tells where one strip ends and the next begins.
 */
#include "tests/results/StreamLineFiles.h"

#include "tests/support/EclRecordWriter.h"

#include <functional>

namespace testsupport {

void WriteSlnspec(std::ostream& out, const std::vector<std::string>& names, const std::vector<float>& mapAxes,
                  const std::string& unit)
{
    EclRecordWriter writer(out);
    writer.Strings("RESTART", {"CASE", ""});
    writer.Doubles("EXTENT", {0, 1000, 0, 1000, 2000, 2100});
    writer.Strings("NAMES", names);
    writer.Strings("GRIDUNIT", {unit, ""});
    // Without map axes the record is left out entirely, not written with zero entries.
    if (!mapAxes.empty())
        writer.Floats("MAPAXES", mapAxes);
    writer.Strings("MAPUNITS", {"METRES"});
}

namespace {

// Joins one array of all strips into a single record. The member function must return a reference:
// begin and end are taken from two calls and have to belong to the same vector.
template <typename T>
void WriteConcatenated(EclRecordWriter& writer, const std::string& keyword, const std::vector<SlnStrip>& strips,
                       const std::function<const std::vector<T>&(const SlnStrip&)>& member)
{
    std::vector<T> all;
    for (const SlnStrip& strip : strips)
        all.insert(all.end(), member(strip).begin(), member(strip).end());
    // If no strip has values, the keyword does not appear in the file at all.
    if (all.empty())
        return;
    if constexpr (std::is_same_v<T, int32_t>)
        writer.Ints(keyword, all);
    else
        writer.Doubles(keyword, all);
}

} // namespace

void WriteSlnSteps(std::ostream& out, const std::vector<SlnStep>& steps)
{
    EclRecordWriter writer(out);
    for (const SlnStep& step : steps) {
        writer.Ints("INTEHEAD", {0, 0, step.phaseCode, 0, step.day, step.month, step.year, step.hour,
                                 step.minute, step.second});
        for (const std::vector<SlnStrip>& strips : step.banks) {
            std::vector<double> geometry;
            // Positions count from 1 in single coordinates, with one entry more than there are
            // strips. Strips of 9 and 6 coordinates give 1, 10, 16.
            std::vector<int32_t> index{1};
            std::vector<int32_t> begins, ends;
            std::vector<double> fractions;
            for (const SlnStrip& strip : strips) {
                geometry.insert(geometry.end(), strip.points.begin(), strip.points.end());
                index.push_back(static_cast<int32_t>(geometry.size()) + 1);
                begins.push_back(strip.idBegin);
                ends.push_back(strip.idEnd);
                fractions.push_back(strip.pfracWater);
            }
            writer.Doubles("GEOMETRY", geometry);
            writer.Ints("GEOMINDX", index);
            writer.Ints("ID_BEG", begins);
            writer.Ints("ID_END", ends);
            writer.Doubles("PFRACWAT", fractions);
            // Names come from the first strip and the others are matched by position, with 0 where
            // a strip has fewer. The check for an empty bank must come before front().
            for (size_t f = 0; !strips.empty() && f < strips.front().fractions.size(); ++f) {
                std::vector<double> values;
                for (const SlnStrip& strip : strips)
                    values.push_back(f < strip.fractions.size() ? strip.fractions[f].second : 0.0);
                writer.Doubles(strips.front().fractions[f].first, values);
            }
            // The return type auto& keeps the lambda from returning a copy, which would leave the
            // reference dangling.
            WriteConcatenated<double>(writer, "TIME_BEG", strips, [](const SlnStrip& s) -> auto& { return s.timeBegin; });
            WriteConcatenated<double>(writer, "TIME_END", strips, [](const SlnStrip& s) -> auto& { return s.timeEnd; });
            WriteConcatenated<double>(writer, "FLOWAT", strips, [](const SlnStrip& s) -> auto& { return s.flowWater; });
            WriteConcatenated<int32_t>(writer, "ID_CELL", strips, [](const SlnStrip& s) -> auto& { return s.cells; });
            WriteConcatenated<double>(writer, "SWAT", strips, [](const SlnStrip& s) -> auto& { return s.swat; });
            WriteConcatenated<double>(writer, "SGAS", strips, [](const SlnStrip& s) -> auto& { return s.sgas; });
            WriteConcatenated<double>(writer, "PRESSURE", strips, [](const SlnStrip& s) -> auto& { return s.pressure; });
        }
    }
}

} // namespace testsupport
