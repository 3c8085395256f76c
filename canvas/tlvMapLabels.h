#pragma once

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvFontStyle.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace talven::canvas {

// The texts set on a map: well names, point labels, cell and connection values. The plot
// objects of a viewport hand them in while they draw; once every object is drawn the viewport
// sets them above all of them, each on a light plate so that it reads on any cell colour. A
// label tries the sides of its anchor (or the places along its line) in turn and takes the
// first whose box overlaps no label set before it (and, if one can, no marker and nothing
// outside the map); when every place is taken it is left out. Lower priorities are set first,
// so a well name is never pushed out by a contour label or a cell value.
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
    enum Priority { WELL_NAME = 0, OFF_SLICE_WELL_NAME = 1, POINT_LABEL = 2, CONTOUR_LABEL = 3, VALUE = 4 };
    // The plate's colour (packed 0xAABBGGRR): white, a tenth transparent.
    static constexpr std::uint32_t kPlateColour = 0xe6ffffff;
    // Room between a text and the edge of its plate.
    static constexpr int kPlatePad = 2;

    // Forgets every label and marker; bounds is the map's box, which labels keep inside if they can.
    void Begin(const Box& bounds);
    // The fonts are the plot objects' own and must live until Draw.
    // A label beside the point (x, y), gap pixels clear of it: above, below, right, left, then
    // the corners.
    void AddBeside(const std::string& text, const tlvFontStyle& font, int x, int y, int gap, int priority);
    // A label centred on (x, y) or not at all.
    void AddCentred(const std::string& text, const tlvFontStyle& font, int x, int y, int priority);
    // A label centred on the first of the places that is free, with no marker under it and
    // inside the map, or not at all: a line's label has other places along it to go to, so it
    // never covers a well.
    void AddAlong(const std::string& text, const tlvFontStyle& font, std::span<const tlvScreenPoint> places,
                  int priority);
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
        // A centred label's places: a range of m_places.
        std::size_t firstPlace = 0, placeCount = 0;
        bool centred = false;
        bool strictOnly = false;
    };
    bool Free(const Box& box, bool strict) const;
    // Calls op with the index in m_buckets of each bucket of kBucket x kBucket pixels that a box
    // touches (clamped to the map's box) until op returns false, and then returns false: a label
    // is checked only against the labels set in its buckets, so a map of many values costs in
    // proportion to their number.
    template <typename Op>
    bool ForEachBucket(const Box& box, Op op) const;
    static constexpr int kBucket = 64;

    Box m_bounds;
    std::vector<Request> m_requests;
    std::vector<tlvScreenPoint> m_places;
    std::vector<Box> m_markers;
    std::vector<Placed> m_placed;
    int m_bucketColumns = 1, m_bucketRows = 1;
    std::vector<std::vector<std::size_t>> m_buckets;
    std::size_t m_leftOut = 0;
    bool m_gathering = false;
};

} // namespace talven::canvas
