/*
 * Answers streamline queries on a reservoir model, from the names of its values to the lines of
 * one step as x and y columns with a value per point. Each query without a model argument forwards
 * to its namesake with the current model. The model forms reach the data through StreamLinesOf and
 * StreamLineStep, which turn a null model or a bad index into a null pointer. Queries that fill a
 * list clear it first and return 0 or a negative code; the others answer 0 or null.
 */
#include "results/ResultsApi.h"

#include "results/tlvEclStreamLineResult.h"
#include "results/tlvResModelManager.h"

namespace {

const tlvReservoirModel* Current()
{
    return g_resModelManager->GetCurrentModel();
}

const tlvEclStreamLineResult* StreamLinesOf(const tlvReservoirModel* model)
{
    return model ? model->m_streamLines.get() : nullptr;
}

// Null stands for missing streamlines as well as an index out of range, so a caller that must tell
// the two apart tests StreamLinesOf first.
const tlvEclStreamLineStep* StreamLineStep(const tlvReservoirModel* model, int stepIndex)
{
    const tlvEclStreamLineResult* streamLines = StreamLinesOf(model);
    if (!streamLines || stepIndex < 0 || static_cast<size_t>(stepIndex) >= streamLines->m_steps->Size())
        return nullptr;
    return streamLines->m_steps->At(static_cast<size_t>(stepIndex));
}

// The strip's values of one array, as long as its points: cut when longer, padded with the last
// value (or 0) when shorter.
void TraceValues(const tlvIStreamLineStrip& strip, const std::string& name, size_t points, std::vector<double>& out)
{
    out.clear();
    // Cell ids are integers in a list of their own, so this name is converted to double and never
    // looked up among the values.
    if (name == "ID_CELL") {
        const std::vector<int32_t>& cells = *strip.GetCellIds();
        out.assign(cells.begin(), cells.end());
    } else if (const std::vector<double>* values = strip.GetValues(name); values && !values->empty()) {
        out = *values;
    } else {
        out.assign(points, 0.0);
    }
    // Values {4, 7} for four points become {4, 7, 7, 7}; for one point only the 4 stays.
    const double last = out.empty() ? 0.0 : out.back();
    out.resize(points, last);
}

} // namespace

int GetStreamLinePropertyNames(std::vector<std::string>& names)
{
    return GetStreamLinePropertyNames(Current(), names);
}

int GetStreamLinePropertyNames(const tlvReservoirModel* model, std::vector<std::string>& names)
{
    names.clear();
    const tlvEclStreamLineResult* streamLines = StreamLinesOf(model);
    // A result without steps is reported like missing streamlines.
    if (!streamLines || streamLines->m_steps->Size() == 0)
        return -118;
    streamLines->m_valueNames.GetKeys(names);
    return 0;
}

int GetStreamLineBankCount(int stepIndex)
{
    return GetStreamLineBankCount(Current(), stepIndex);
}

// 0 means a missing step as well as a step without banks. Null entries are counted too, so
// GetStreamLineBank can return null for an index below this count.
int GetStreamLineBankCount(const tlvReservoirModel* model, int stepIndex)
{
    const tlvEclStreamLineStep* step = StreamLineStep(model, stepIndex);
    return step ? static_cast<int>(step->m_banks.size()) : 0;
}

tlvIStreamLineBank* GetStreamLineBank(int stepIndex, int bankIndex)
{
    return GetStreamLineBank(Current(), stepIndex, bankIndex);
}

tlvIStreamLineBank* GetStreamLineBank(const tlvReservoirModel* model, int stepIndex, int bankIndex)
{
    const tlvEclStreamLineStep* step = StreamLineStep(model, stepIndex);
    if (!step || bankIndex < 0 || static_cast<size_t>(bankIndex) >= step->m_banks.size())
        return nullptr;
    // The step keeps ownership; the caller must not delete the bank.
    return step->m_banks[static_cast<size_t>(bankIndex)].get();
}

int GetStreamLines(int stepIndex, const std::string& valueName, std::vector<tlvStreamLineTrace>& traces)
{
    return GetStreamLines(Current(), stepIndex, valueName, traces);
}

int GetStreamLines(const tlvReservoirModel* model, int stepIndex, const std::string& valueName,
                   std::vector<tlvStreamLineTrace>& traces)
{
    traces.clear();
    // Tested apart from the step, so that missing streamlines give -118 and a bad step index -120.
    if (!StreamLinesOf(model))
        return -118;
    const tlvEclStreamLineStep* step = StreamLineStep(model, stepIndex);
    if (!step)
        return -120;
    // Null banks and strips are skipped, so a position in traces need not match a strip number.
    for (const auto& bank : step->m_banks) {
        if (!bank)
            continue;
        for (int i = 0; i < bank->GetStripCount(); ++i) {
            const tlvIStreamLineStrip* strip = bank->GetStrip(i);
            if (!strip)
                continue;
            tlvStreamLineTrace trace;
            trace.m_startName = strip->GetBeginName();
            trace.m_endName = strip->GetEndName();
            const std::vector<double>& points = *strip->GetPoints();
            // The points are flat triples of which the first two numbers are used; 7 numbers make
            // 2 points and the leftover is ignored.
            const size_t count = points.size() / 3;
            trace.m_x.reserve(count);
            trace.m_y.reserve(count);
            for (size_t p = 0; p < count; ++p) {
                trace.m_x.push_back(points[3 * p]);
                trace.m_y.push_back(points[3 * p + 1]);
            }
            // Passing count keeps m_values as long as m_x and m_y. An unknown value name gives
            // zeros, not an error.
            TraceValues(*strip, valueName, count, trace.m_values);
            traces.push_back(std::move(trace));
        }
    }
    return 0;
}
