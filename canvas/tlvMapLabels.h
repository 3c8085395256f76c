#pragma once

#include "canvas/tlvFontStyle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace talven::canvas {

class tlvCanvasRenderer;

// The texts set on a map: well names, point labels, cell and connection values. The plot
// objects of a viewport hand them in while they draw; once every object is drawn the viewport
// sets them above all of them, each on a light plate so that it reads on any cell colour. A
// label tries the sides of its anchor in turn and takes the first whose box overlaps no label
// set before it (and, if one can, no marker and nothing outside the map); when every side is
// taken it is left out. Lower priorities are set first, so a well name is never pushed out by
// a cell value.
class tlvMapLabels {
public:
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool Overlaps(const Box& other) const
        {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
    };
    struct Placed {
        std::string text;
        Box box;
        std::uint32_t colour = 0;
    };
    enum Priority { WELL_NAME = 0, OFF_SLICE_WELL_NAME = 1, POINT_LABEL = 2, VALUE = 3 };
    // The plate's colour (packed 0xAABBGGRR): white, a tenth transparent.
    static constexpr std::uint32_t kPlateColour = 0xe6ffffff;

    // Forgets every label and marker; bounds is the map's box, which labels keep inside if they can.
    void Begin(const Box& bounds);
    // The fonts are the plot objects' own and must live until Draw.
    // A label beside the point (x, y), gap pixels clear of it: above, below, right, left, then
    // the corners.
    void AddBeside(const std::string& text, const tlvFontStyle& font, int x, int y, int gap, int priority);
    // A label centred on (x, y) or not at all.
    void AddCentred(const std::string& text, const tlvFontStyle& font, int x, int y, int priority);
    // A marker that labels avoid where they have another side free.
    void AddMarker(int x, int y, int radius);
    // Places and draws every label handed in since Begin.
    void Draw(tlvCanvasRenderer& renderer);

    // Between Begin and Draw; an object drawn on its own sets its texts itself.
    bool IsGathering() const { return m_gathering; }
    const std::vector<Placed>& GetPlaced() const { return m_placed; }
    std::size_t GetLeftOutCount() const { return m_leftOut; }

private:
    struct Request {
        std::string text;
        const tlvFontStyle* font = nullptr;
        int x = 0, y = 0, gap = 0, priority = 0;
        bool centred = false;
    };
    bool Free(const Box& box, bool strict) const;
    // The buckets of kBucket x kBucket pixels that a box touches, as column and row ranges
    // clamped to the map's box: a label is checked only against the labels set in its buckets,
    // so a map of many values costs in proportion to their number.
    void BucketRange(const Box& box, int& firstColumn, int& lastColumn, int& firstRow, int& lastRow) const;
    std::size_t BucketIndex(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_bucketColumns) +
               static_cast<std::size_t>(column);
    }
    static constexpr int kBucket = 64;

    Box m_bounds;
    std::vector<Request> m_requests;
    std::vector<Box> m_markers;
    std::vector<Placed> m_placed;
    int m_bucketColumns = 1, m_bucketRows = 1;
    std::vector<std::vector<std::size_t>> m_buckets;
    std::size_t m_leftOut = 0;
    bool m_gathering = false;
};

} // namespace talven::canvas
