#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace talven::canvas {

// Map cells in screen pixels, each a fan of triangles from its centre over its boundary edges,
// held in three flat arrays so that a map of a million cells costs three allocations.
struct tlvScreenCells {
    // Per cell: centre x, y, then x1, y1, x2, y2 of every edge.
    std::vector<int> coords;
    // Cell k's numbers are coords[starts[k]] up to coords[starts[k + 1]].
    std::vector<std::size_t> starts{0};
    // Packed 0xAABBGGRR, one per cell.
    std::vector<std::uint32_t> colours;

    std::size_t Count() const { return colours.size(); }
    void Clear()
    {
        coords.clear();
        starts.assign(1, 0);
        colours.clear();
    }
    // Ends the cell whose centre and edges were written to coords since the last one, up to end.
    void EndCell(std::size_t end, std::uint32_t colour)
    {
        starts.push_back(end);
        colours.push_back(colour);
    }
};

// A renderer that fills many map cells in one call. Every cell looks as if each of its triangles
// had been filled and outlined with a solid 1-pixel pen, both in the cell's colour, cell after
// cell in order, within the current clip.
class tlvScreenCellFiller {
public:
    virtual void FillScreenCells(const tlvScreenCells& cells) = 0;

protected:
    ~tlvScreenCellFiller() = default;
};

} // namespace talven::canvas
