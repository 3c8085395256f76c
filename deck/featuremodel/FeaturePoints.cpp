/*
 * Reduces the cells reached by a model's wells to a set of distinct points from which Voronoi
 * cells can be built. ComputeFeaturePoints has the well cells collected first, derives a centre
 * per well, clusters either those centres or the cells themselves, adds a hull and may refine the
 * result by triangulation. Centres and samples travel as flat x, y arrays, with point i at 2i and
 * 2i + 1, while the merging steps use pairs that a set can compare. The model's points and seed
 * count are replaced only in the last lines, so a returned code leaves the earlier ones in place.
 */
#include "deck/featuremodel/FeaturePoints.h"

#include "deck/featuremodel/tlvEclDatafile.h"
#include "geometry/KMeans.h"
#include "geometry/cellVolumeAndHull.h"
#include "geometry/tlvTriangulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Point = std::pair<double, double>;

// Appends the points not met before, in order.
void AppendDistinct(const std::vector<Point>& points, std::vector<Point>& out, std::set<Point>& seen)
{
    // Points are compared exactly, so two that differ in the last digit both stay. Passing the
    // same set to several calls removes repeats across them.
    for (const Point& p : points)
        if (seen.insert(p).second)
            out.push_back(p);
}

double RingArea(const std::vector<double>& xs, const std::vector<double>& ys)
{
    // Shoelace sum, with b trailing a and starting at the last point to close the ring. The unit
    // square sums to 2 and gives area 1; the absolute value makes the direction of the ring
    // irrelevant.
    double twice = 0.0;
    for (std::size_t a = 0, b = xs.size() - 1; a < xs.size(); b = a++)
        twice += xs[b] * ys[a] - xs[a] * ys[b];
    return std::abs(twice) * 0.5;
}

// The centre of each well, well by well as the schedule names them: the mean top centre of its
// completion cells, or its head column when it has none. A well with neither inside the grid has none.
std::vector<double> WellCentres(const tlvEclDatafile& model)
{
    std::map<std::string, std::array<double, 3>> sums;
    auto add = [&](const tlvCompletionEntry& entry) {
        // Well entries number cells from 1, while TopCentre counts from 0.
        const auto [x, y] = model.TopCentre(std::size_t(entry.m_cell - 1));
        std::array<double, 3>& sum = sums[entry.m_well];
        sum[0] += x;
        sum[1] += y;
        sum[2] += 1.0;
    };
    for (std::size_t i = 0; i < model.m_completionCells.Size(); ++i)
        add(model.m_completionCells.At(i));
    // This must follow the completions, since a well already in sums is passed over. The first
    // head entry also creates the sum, so a second one for the same well is ignored.
    for (std::size_t i = 0; i < model.m_headCells.Size(); ++i)
        if (!sums.count(model.m_headCells.At(i).m_well))
            add(model.m_headCells.At(i));
    std::vector<double> centres;
    for (std::size_t w = 0; w < model.m_wellHeads.Size(); ++w) {
        // The wells' own order is followed, not the map's alphabetical one. Every sum found has a
        // count of at least 1, so the division is defined.
        const auto found = sums.find(model.m_wellHeads.KeyAt(w));
        if (found == sums.end())
            continue;
        const auto& [x, y, count] = found->second;
        centres.push_back(x / count);
        centres.push_back(y / count);
    }
    return centres;
}

// The centres followed by samples until there are k: each time the sample farthest from every
// centre so far, so the extra points start where the wells' cells spread the most.
std::vector<double> WithFarthestSamples(std::vector<double> centres, const std::vector<double>& samples, int k)
{
    // nearest holds each sample's distance to its closest centre, and measured counts the centres
    // already included, so a pass measures only the new one. With samples at x = 0, 1 and 10 and a
    // centre at 0, the distances 0, 1, 10 pick 10; they then become 0, 1, 0 and pick 1.
    const std::size_t count = samples.size() / 2;
    std::vector<double> nearest(count, std::numeric_limits<double>::max());
    std::size_t measured = 0;
    while (centres.size() < 2 * std::size_t(k)) {
        for (; measured < centres.size() / 2; ++measured)
            for (std::size_t s = 0; s < count; ++s)
                nearest[s] = std::min(nearest[s], std::hypot(samples[2 * s] - centres[2 * measured],
                                                             samples[2 * s + 1] - centres[2 * measured + 1]));
        // Without a centre all distances are equal and the first sample is taken. There must be at
        // least one sample, which the caller's check for empty well cells ensures.
        const std::size_t farthest = std::size_t(std::max_element(nearest.begin(), nearest.end()) - nearest.begin());
        centres.push_back(samples[2 * farthest]);
        centres.push_back(samples[2 * farthest + 1]);
    }
    return centres;
}

} // namespace

int ComputeFeaturePoints(tlvEclDatafile& model, const tlvFeaturePointOptions& options)
{
    model.CollectWellCells();
    if (model.m_wellCells.empty())
        return kFpNoWellCells;

    std::vector<double> samples, xs, ys;
    samples.reserve(2 * model.m_wellCells.size());
    for (int cell : model.m_wellCells) {
        const auto [x, y] = model.TopCentre(std::size_t(cell - 1));
        samples.push_back(x);
        samples.push_back(y);
        xs.push_back(x);
        ys.push_back(y);
    }
    const std::vector<double> wellCentres = WellCentres(model);
    const int wells = int(wellCentres.size() / 2);
    // With 5 wells, hwellCount 2, hwellPpw 3 and constrain -4 this is 5 + 6 - 4 = 7, more than the
    // wells, so the cells are clustered.
    const int k = wells + std::max(0, options.hwellCount) * std::max(1, options.hwellPpw) - std::abs(options.constrain);
    if (k < 1)
        return kFpNoClusters;

    // Up to one point per well, the wells themselves are clustered, so a well is never split and
    // two wells share a point only when points are taken away (or they share a column). Extra
    // points cluster the well cells, starting from the wells' centres.
    const bool byWell = k <= wells;
    const int n = byWell ? wells : int(xs.size());
    // This can stop only the clustering of cells, because by well k is at most the number of
    // wells.
    if (n < k)
        return kFpTooFewSamples;
    KMeans kmeans(2, k);
    if (byWell) {
        kmeans.SetInitMode(2);
    } else {
        kmeans.SetInitialCentres(WithFarthestSamples(wellCentres, samples, k).data());
    }
    std::vector<int> labels(std::size_t(n), -1);
    std::vector<double> centres(std::size_t(2 * k), 0.0);
    if (kmeans.Cluster(byWell ? wellCentres.data() : samples.data(), n, labels.data(), centres.data()) != 0)
        return kFpTooFewSamples;
    std::vector<int> members(std::size_t(k), 0);
    for (int label : labels)
        if (label >= 0 && label < k)
            ++members[std::size_t(label)];
    std::vector<Point> clustered;
    for (int c = 0; c < k; ++c)
        if (members[std::size_t(c)] > 0)
            clustered.emplace_back(centres[std::size_t(2 * c)], centres[std::size_t(2 * c + 1)]);

    std::vector<double> hullX, hullY;
    talven::geometry::BuildExpandedHull(xs, ys, hullX, hullY, 0.1, 100.0);
    std::vector<Point> hull;
    for (std::size_t i = 0; i < hullX.size(); ++i)
        hull.emplace_back(hullX[i], hullY[i]);

    std::vector<Point> input;
    std::set<Point> seen;
    // Both calls share one set, so a hull point that coincides with a centre is dropped, and the
    // centres come first among the seeds.
    AppendDistinct(clustered, input, seen);
    AppendDistinct(hull, input, seen);
    if (input.size() < 3)
        return kFpTooFewSeeds;

    // A hull area of 1000000 with k = 4 gives 250000, and areaLevel 2 divides that by 4 to 62500.
    double areaLimit = hullX.size() >= 3 ? RingArea(hullX, hullY) / k : 0.0;
    talven::geometry::tlvTriangulator triangulator;
    triangulator.SetConformingDelaunay(options.level == 2);
    if (options.areaLevel >= 1)
        areaLimit /= std::pow(2.0, options.areaLevel);
    triangulator.SetAreaLimit(options.areaUse);
    if (options.areaUse)
        triangulator.SetMaxArea(areaLimit);
    triangulator.SetNoBoundarySteiner(options.noEdgeInsertion);
    triangulator.SetAlgorithm(options.algorithm);

    std::vector<Point> output;
    if (options.level >= 1) {
        std::vector<Point> triangulated;
        std::vector<int> markers, triangles;
        triangulator.Triangulate(input, triangulated, markers, triangles);
        // A fresh set is needed: seen already holds the input points and would reject them when
        // the triangulation returns them.
        std::set<Point> kept;
        AppendDistinct(triangulated, output, kept);
    } else {
        output = input;
    }
    // The seed count is that of the points before triangulation, so it can be smaller than the
    // number of feature points.
    model.m_seedCount = input.size();
    model.m_featurePoints = std::move(output);
    return 0;
}

std::string FeaturePointMessage(int code)
{
    switch (code) {
    case kFpNoWellCells:
        return "所选择模型未提取到特征数据！";
    case kFpNoClusters:
        return "特征点个数小于1，请减小限制强度！";
    case kFpTooFewSamples:
        return "井点个数少于特征点个数，请减小限制强度或水平井数！";
    case kFpTooFewSeeds:
        return "不同位置的特征点少于3个，无法创建特征模型！";
    default:
        return "计算出错，返回代码(" + std::to_string(code) + ")";
    }
}
