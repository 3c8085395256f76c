/*
 * Holds two independent calculations on plain coordinates. The volume comes from summing the
 * Jacobian determinant of the cell's trilinear map at eight interior points; the outline comes
 * from a Boost convex hull whose vertices are pushed outwards and, on request, thinned. Neither
 * keeps state between calls, and the outline is finished in local vectors before anything is
 * appended to the caller's.
 */
#include "geometry/cellVolumeAndHull.h"

#include "geometry/tlvVector3.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <cmath>

namespace talven::geometry {

namespace {

using HullPoint = boost::geometry::model::d2::point_xy<double>;
using HullPolygon = boost::geometry::model::polygon<HullPoint, /*clockwise*/ true, /*closed*/ true>;

tlvVector3<double> ToVector(const std::array<double, 3>& p)
{
    return {p[0], p[1], p[2]};
}

} // namespace

double HexahedronVolume(const std::array<std::array<double, 3>, 8>& corners)
{
    // Edge vectors: along I (corner pairs 0-1, 2-3, 4-5, 6-7), along J and along K. Taken as
    // differences, so map coordinates lose no digits.
    std::array<tlvVector3<double>, 4> alongI, alongJ, alongK;
    // The corner number is a bit pattern: 1 steps along I, 2 along J and 4 along K. Each table
    // lists the corners at the low end of a direction, ordered so that the first of the two other
    // coordinates changes fastest, which is the order the weights in blend expect.
    const int i0[4] = {0, 2, 4, 6}, j0[4] = {0, 1, 4, 5}, k0[4] = {0, 1, 2, 3};
    for (int e = 0; e < 4; ++e) {
        alongI[e] = ToVector(corners[i0[e] + 1]) - ToVector(corners[i0[e]]);
        alongJ[e] = ToVector(corners[j0[e] + 2]) - ToVector(corners[j0[e]]);
        alongK[e] = ToVector(corners[k0[e] + 4]) - ToVector(corners[k0[e]]);
    }
    // The four edges of a direction are weighted bilinearly by the other two coordinates.
    auto blend = [](const std::array<tlvVector3<double>, 4>& edges, double s, double t) {
        return edges[0] * ((1 - s) * (1 - t)) + edges[1] * (s * (1 - t)) + edges[2] * ((1 - s) * t) +
               edges[3] * (s * t);
    };
    // The two Gauss points of the interval 0 to 1, about 0.211 and 0.789.
    const double g[2] = {0.5 - 0.5 / std::sqrt(3.0), 0.5 + 0.5 / std::sqrt(3.0)};
    double volume = 0.0;
    for (double u : g)
        for (double v : g)
            for (double w : g) {
                const tlvVector3<double> du = blend(alongI, v, w);
                const tlvVector3<double> dv = blend(alongJ, u, w);
                const tlvVector3<double> dw = blend(alongK, u, v);
                volume += du.Dot(dv.Cross(dw));
            }
    // Each point weighs 1/2 · 1/2 · 1/2 = 1/8: a unit cube gives eight determinants of 1, so 8 / 8
    // = 1.
    return std::fabs(volume) / 8.0;
}

int BuildExpandedHull(const std::vector<double>& xs, const std::vector<double>& ys, std::vector<double>& outXs,
                      std::vector<double>& outYs, double ratio, double minSpacing)
{
    const std::size_t count = std::min(xs.size(), ys.size());
    if (count == 0)
        return 0;

    boost::geometry::model::multi_point<HullPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        points.emplace_back(xs[i], ys[i]);

    HullPolygon hull;
    boost::geometry::convex_hull(points, hull);
    const auto& ring = hull.outer();
    if (ring.empty())
        return 0;

    HullPoint centroid(xs[0], ys[0]);
    try {
        boost::geometry::centroid(hull, centroid);
    } catch (const boost::geometry::centroid_exception&) {
        // A hull of one point or of collinear points has no area: fall back to the mean of
        // its ring points, which is where such an outline is centred.
        double sx = 0.0, sy = 0.0;
        for (const HullPoint& r : ring) {
            sx += r.x();
            sy += r.y();
        }
        centroid = HullPoint(sx / ring.size(), sy / ring.size());
    }
    const double cx = centroid.x();
    const double cy = centroid.y();

    const std::size_t m = std::min<std::size_t>(ring.size(), 10);
    double mean = 0.0;
    for (std::size_t i = 0; i < m; ++i)
        mean += std::hypot(ring[i].x() - cx, ring[i].y() - cy);
    mean /= static_cast<double>(m);
    // For a square with corners at (±1, ±1) the mean is 1.414; a ratio of 0.5 then gives 0.707 and
    // moves (1, 1) to (1.5, 1.5).
    const double expansion = mean * ratio;

    std::vector<double> hullXs;
    std::vector<double> hullYs;
    hullXs.reserve(ring.size());
    hullYs.reserve(ring.size());
    for (const HullPoint& r : ring) {
        double dx = r.x() - cx;
        double dy = r.y() - cy;
        const double len = std::hypot(dx, dy);
        // A vertex on the centroid has no direction; its offset stays zero, so it is not moved and
        // nothing is divided by zero.
        if (len != 0.0) {
            dx /= len;
            dy /= len;
        }
        hullXs.push_back(cx + dx * (len + expansion));
        hullYs.push_back(cy + dy * (len + expansion));
    }

    if (minSpacing > 0.0) {
        std::vector<char> live(hullXs.size(), 1);
        for (std::size_t i = 0; i < hullXs.size(); ++i) {
            if (!live[i])
                continue;
            // Dropped vertices no longer drop others: with a spacing of 1 and vertices at 0, 0.6
            // and 1.2 on a line, the first removes the second and the third stays. The closing
            // vertex of the ring lies on the first one, so it goes too and the outline ends open
            // in this branch.
            for (std::size_t j = 0; j < hullXs.size(); ++j) {
                if (j != i && live[j] && std::hypot(hullXs[j] - hullXs[i], hullYs[j] - hullYs[i]) < minSpacing)
                    live[j] = 0;
            }
        }
        for (std::size_t i = 0; i < hullXs.size(); ++i) {
            if (live[i]) {
                outXs.push_back(hullXs[i]);
                outYs.push_back(hullYs[i]);
            }
        }
    } else {
        outXs.insert(outXs.end(), hullXs.begin(), hullXs.end());
        outYs.insert(outYs.end(), hullYs.begin(), hullYs.end());
    }
    return 0;
}

} // namespace talven::geometry
