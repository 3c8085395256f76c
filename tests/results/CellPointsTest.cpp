#include "results/tlvCellGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<tlvPoint3f> Points(std::size_t count, float start)
{
    std::vector<tlvPoint3f> points(count);
    for (std::size_t p = 0; p < count; ++p)
        points[p] = {start + float(p), 2.0f * float(p), -float(p)};
    return points;
}

void ExpectPoints(const tlvCellPoints& cell, const std::vector<tlvPoint3f>& expected)
{
    ASSERT_EQ(cell.size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) {
        EXPECT_EQ(cell[p].x, expected[p].x) << p;
        EXPECT_EQ(cell[p].y, expected[p].y) << p;
        EXPECT_EQ(cell[p].z, expected[p].z) << p;
    }
}

} // namespace

// Cells keep up to eight points inside and move to the heap beyond, as GRID files with more
// corners or grown point lists need; every size change keeps the points already there.
TEST(CellPoints, KeepTheirPointsAcrossTheInnerAndHeapStorage)
{
    for (std::size_t count : {0u, 1u, 8u, 9u, 24u}) {
        const std::vector<tlvPoint3f> points = Points(count, 10.0f);
        tlvCellPoints cell(points.data(), points.data() + points.size());
        ExpectPoints(cell, points);

        tlvCellPoints copy(cell);
        ExpectPoints(copy, points);
        tlvCellPoints moved(std::move(copy));
        ExpectPoints(moved, points);

        tlvCellPoints assigned(3);
        assigned = moved;
        ExpectPoints(assigned, points);
        tlvCellPoints moveAssigned(12);
        moveAssigned = std::move(assigned);
        ExpectPoints(moveAssigned, points);

        // Growing past eight and shrinking back keep the leading points; new points are at zero.
        tlvCellPoints grown(cell);
        grown.resize(count + 9);
        for (std::size_t p = 0; p < count; ++p)
            EXPECT_EQ(grown[p].x, points[p].x);
        EXPECT_EQ(grown.back().x, 0.0f);
        grown.resize(count / 2);
        ExpectPoints(grown, std::vector<tlvPoint3f>(points.begin(), points.begin() + count / 2));
    }
}
