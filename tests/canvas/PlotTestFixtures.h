#pragma once

#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvViewport.h"

namespace plottest {

// A new object of the viewport (400 x 300 at the origin) that maps world coordinates one to one
// onto pixels (y running down like the screen).
template <typename Plot>
Plot* IdentityPlot(talven::canvas::tlvViewport& viewport, int kind)
{
    auto* plot = static_cast<Plot*>(viewport.CreatePlotObject(kind));
    plot->SetRanges(0, 400, 300, 0);
    plot->UpdateTransform();
    return plot;
}

// A square map cell of side 2·half around (cx, cy), its edges running round the boundary.
inline talven::geometry::st_voronoi_cell Square(double cx, double cy, double half, double value)
{
    talven::geometry::st_voronoi_cell cell;
    cell.x = cx;
    cell.y = cy;
    cell.value = value;
    const double x0 = cx - half, x1 = cx + half, y0 = cy - half, y1 = cy + half;
    cell.edges = {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
    return cell;
}

} // namespace plottest
