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

const std::vector<int>& CellFaceTable()
{
    static const std::vector<int> faces = {0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2,
                                           3, 7, 5, 1, 0, 2, 3, 1, 4, 5, 7, 6};
    return faces;
}

double HexahedronVolume(const std::array<double, 3>& centre, const std::array<std::array<double, 3>, 8>& corners)
{
    const std::vector<int>& faces = CellFaceTable();
    const tlvVector3<double> p = ToVector(centre);
    double volume = 0.0;
    for (std::size_t f = 0; f < faces.size(); f += 4) {
        const tlvVector3<double> a = p - ToVector(corners[faces[f]]);
        const tlvVector3<double> b = p - ToVector(corners[faces[f + 1]]);
        const tlvVector3<double> c = p - ToVector(corners[faces[f + 2]]);
        const tlvVector3<double> d = p - ToVector(corners[faces[f + 3]]);
        volume += (std::fabs(c.Dot(a.Cross(b))) + std::fabs(d.Dot(a.Cross(c)))) / 6.0;
    }
    return volume;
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
    const double expansion = mean * ratio;

    std::vector<double> hullXs;
    std::vector<double> hullYs;
    hullXs.reserve(ring.size());
    hullYs.reserve(ring.size());
    for (const HullPoint& r : ring) {
        double dx = r.x() - cx;
        double dy = r.y() - cy;
        const double len = std::hypot(dx, dy);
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
