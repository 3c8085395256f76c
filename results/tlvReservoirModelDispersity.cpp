// Dispersity of the favourable regions of one layer: area and perimeter of every labelled patch,
// the mean patch area, patch density and shape index of every report step, and their entropy
// weights.

#include "results/AnalysisCodes.h"
#include "results/tlvReservoirModel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

float Distance(const tlvPoint3f& a, const tlvPoint3f& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// One quarter of the square root of Heron's product for sides a, b and the diagonal c; a product
// below 0 (a degenerate outline) counts as 0.
double HeronQuarter(float a, float b, float c)
{
    float product = (a + b - c) * (c + a + b) * (c + a - b) * (c + b - a);
    if (!(product > 0.0f))
        product = 0.0f;
    return 0.25 * std::sqrt(double(product));
}

// (max - x) / (max - min) reversed, else (x - min) / (max - min); all 0 when max equals min.
std::vector<double> Normalised(const std::vector<double>& series, bool reverse)
{
    std::vector<double> result(series.size(), 0.0);
    if (series.empty())
        return result;
    const auto [low, high] = std::minmax_element(series.begin(), series.end());
    const double range = *high - *low;
    if (range == 0.0)
        return result;
    for (std::size_t m = 0; m < series.size(); ++m)
        result[m] = reverse ? (*high - series[m]) / range : (series[m] - *low) / range;
    return result;
}

// 1 - entropy of a normalised series over n steps. A series that sums to 0 (an index that does
// not vary, or a single step where ln 1 = 0) tells the steps apart by nothing: 0.
double Divergence(const std::vector<double>& series)
{
    const std::size_t n = series.size();
    double sum = 0.0;
    for (const double x : series)
        sum += x;
    if (n < 2 || sum == 0.0)
        return 0.0;
    double entropy = 0.0;
    for (const double x : series) {
        const double p = x / sum;
        if (p != 0.0)
            entropy += p * std::log(p);
    }
    return 1.0 - (-1.0 / std::log(double(n))) * entropy;
}

} // namespace

int tlvReservoirModel::ComputeDispersity(const std::string& name, int layer, int stepIndex,
                                         std::vector<float>& areas, std::vector<float>& perimeters)
{
    if (!m_geologicalModel)
        return kAnalysisNoGeologicalModel;
    if (!m_solution)
        return kAnalysisNoRestart;
    tlvSolutionPropertyArray* array = m_solution->FindPropertyArray(name);
    if (!array)
        return kAnalysisInputMissing;
    if (stepIndex < 0 || std::size_t(stepIndex) >= array->Size())
        return kAnalysisNoStepProperty;
    const tlvGeologicalModel& grid = *m_geologicalModel;
    const int nx = grid.m_nx, ny = grid.m_ny, nz = grid.m_nz;
    const std::size_t layerCells = std::size_t(std::max(nx, 0)) * std::size_t(std::max(ny, 0));
    if (nx <= 0 || ny <= 0 || layer < 1 || layer > nz || !grid.m_gridGeometry ||
        std::size_t(grid.m_gridGeometry->GetCellCount()) < layerCells * std::size_t(nz))
        return kAnalysisNoGeologicalModel;
    const std::vector<float>& labels = *array->GetAt(std::size_t(stepIndex))->GetRealArray();

    // The label of an active cell of the layer, or null for an inactive cell (or one whose index
    // the array does not reach).
    const std::size_t first = std::size_t(layer - 1) * layerCells;
    auto labelAt = [&](int i, int j) -> const float* {
        const std::size_t g = first + std::size_t(i) + std::size_t(nx) * std::size_t(j);
        const int32_t a = g < grid.m_activeMap.size() ? grid.m_activeMap[g] : -1;
        return a >= 0 && std::size_t(a) < labels.size() ? &labels[std::size_t(a)] : nullptr;
    };

    areas.push_back(0.0f);
    perimeters.push_back(0.0f);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float* value = labelAt(i, j);
            if (!value)
                continue;
            const double truncated = std::trunc(double(*value));
            // Negative, non-finite or impossible labels name no patch.
            if (!(truncated >= 0.0) || truncated > double(layerCells))
                continue;
            const std::size_t label = std::size_t(truncated);
            if (label >= areas.size()) {
                areas.resize(label + 1, 0.0f);
                perimeters.resize(label + 1, 0.0f);
            }
            tlvCellGeometry& cell =
                *grid.m_gridGeometry->GetCell(int(first + std::size_t(i) + std::size_t(nx) * std::size_t(j)));
            if (cell.m_points.size() < 4)
                continue;
            const tlvPoint3f& c0 = cell.m_points[0];
            const tlvPoint3f& c1 = cell.m_points[1];
            const tlvPoint3f& c2 = cell.m_points[2];
            const tlvPoint3f& c3 = cell.m_points[3];
            const float d01 = Distance(c0, c1), d02 = Distance(c0, c2), d13 = Distance(c1, c3);
            const float d23 = Distance(c2, c3), d03 = Distance(c0, c3);
            const float upper = float(HeronQuarter(d23, d02, d03));
            const float lower = float(HeronQuarter(d13, d01, d03));
            areas[label] += float(double(upper) + double(lower));

            auto borders = [&](int ni, int nj) {
                const float* other = labelAt(ni, nj);
                return other && *other != *value;
            };
            float perimeter = 0.0f;
            if (i == 0 || borders(i - 1, j))
                perimeter += d02;
            if (i == nx - 1 || borders(i + 1, j))
                perimeter += d13;
            // The J-1 neighbour shares the edge c0-c1, the J+1 neighbour the edge c2-c3.
            if (j == 0 || borders(i, j - 1))
                perimeter += d01;
            if (j == ny - 1 || borders(i, j + 1))
                perimeter += d23;
            perimeters[label] += perimeter;
        }
    }
    return 0;
}

int tlvReservoirModel::ComputeDispersityWeights(const std::string& name, int layer,
                                                std::vector<double>& weights, std::vector<double>& scores,
                                                double minimumArea)
{
    weights.clear();
    scores.clear();
    if (!m_geologicalModel)
        return kAnalysisNoGeologicalModel;
    if (!m_solution)
        return kAnalysisNoRestart;
    if (!m_solution->FindPropertyArray(name))
        return kAnalysisInputMissing;
    const std::vector<double> times = m_solution->m_stepTimes;
    const std::size_t n = times.size();

    // The dump goes beside the case's files; the case path is the base name of its files.
    const std::filesystem::path dumpPath = std::filesystem::path(m_casePath).parent_path() / "all_ts.txt";
    std::ofstream dump(dumpPath);
    std::vector<double> meanArea(n, 0.0), density(n, 0.0), shape(n, 0.0);
    for (std::size_t m = 0; m < n; ++m) {
        std::vector<float> areas, perimeters;
        ComputeDispersity(name, layer, int(m), areas, perimeters);
        dump << "@ " << times[m] << "\n";
        for (std::size_t i = 1; i < areas.size(); ++i)
            dump << i << "   " << areas[i] << "   " << perimeters[i] << "\n";
        std::size_t count = 0;
        double areaSum = 0.0, perimeterSum = 0.0;
        for (std::size_t i = 1; i < areas.size(); ++i)
            if (double(areas[i]) >= minimumArea) {
                ++count;
                areaSum += areas[i];
                perimeterSum += perimeters[i];
            }
        // No patch, or none large enough: the step's indices are 0.
        if (count == 0 || areaSum <= 0.0)
            continue;
        meanArea[m] = areaSum / double(count);
        density[m] = 1.0 / meanArea[m];
        shape[m] = perimeterSum * 0.25 / std::sqrt(areaSum);
    }
    dump << ">>> 汇总指标 \n";
    for (std::size_t m = 0; m < n; ++m)
        dump << times[m] << "   " << meanArea[m] << "   " << density[m] << "   " << shape[m] << "\n";
    dump.close();

    const std::vector<double> a = Normalised(meanArea, true);
    const std::vector<double> d = Normalised(density, false);
    const std::vector<double> s = Normalised(shape, false);
    const double ea = Divergence(a), ed = Divergence(d), es = Divergence(s);
    const double total = ed + ea + es;
    weights = {total == 0.0 ? 0.0 : ea / total, total == 0.0 ? 0.0 : ed / total,
               total == 0.0 ? 0.0 : es / total};
    for (std::size_t m = 0; m < n; ++m)
        scores.push_back(weights[1] * d[m] + weights[0] * a[m] + weights[2] * s[m]);
    return 0;
}
