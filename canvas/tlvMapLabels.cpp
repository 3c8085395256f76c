/*
 * Gathers the texts of a map and then sets them in one pass, so that no two plates overlap. Begin
 * clears the state and sizes a grid of pixel buckets; the Add methods only queue requests, and the
 * places of centred labels share one vector. Draw sorts the queue, measures each text, tries its
 * places through Free and enters the box it sets in the buckets that later labels are tested
 * against. Begin has to run first, since the bucket grid is built there from the map's box.
 */
#include "canvas/tlvMapLabels.h"

#include "canvas/render/tlvCanvasRenderer.h"

#include <algorithm>
#include <span>

namespace talven::canvas {

void tlvMapLabels::Begin(const Box& bounds)
{
    m_bounds = bounds;
    m_requests.clear();
    m_places.clear();
    m_markers.clear();
    m_placed.clear();
    m_leftOut = 0;
    m_gathering = true;
    // A width of 640 gives 640 / 64 + 1 = 11 columns, so the right edge itself, at index 10, has a
    // bucket. A box of no or negative size still gets one.
    m_bucketColumns = std::max(1, (bounds.right - bounds.left) / kBucket + 1);
    m_bucketRows = std::max(1, (bounds.bottom - bounds.top) / kBucket + 1);
    m_buckets.assign(static_cast<std::size_t>(m_bucketColumns) * static_cast<std::size_t>(m_bucketRows), {});
}

template <typename Op>
bool tlvMapLabels::ForEachBucket(const Box& box, Op op) const
{
    // A coordinate off the map goes to the nearest edge bucket. The mapping never decreases, so
    // two overlapping boxes share a bucket even when both lie outside.
    const auto column = [this](int x) { return std::clamp((x - m_bounds.left) / kBucket, 0, m_bucketColumns - 1); };
    const auto row = [this](int y) { return std::clamp((y - m_bounds.top) / kBucket, 0, m_bucketRows - 1); };
    const int firstColumn = column(box.left), lastColumn = column(box.right);
    const int firstRow = row(box.top), lastRow = row(box.bottom);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            if (!op(static_cast<std::size_t>(r) * static_cast<std::size_t>(m_bucketColumns) +
                    static_cast<std::size_t>(c)))
                return false;
    return true;
}

void tlvMapLabels::AddBeside(const std::string& text, const tlvFontStyle& font, int x, int y, int gap, int priority)
{
    if (!text.empty())
        m_requests.push_back({text, &font, x, y, gap, priority, 0, 0, false, false});
}

void tlvMapLabels::AddCentred(const std::string& text, const tlvFontStyle& font, int x, int y, int priority)
{
    if (text.empty())
        return;
    // The pool's size is read before the place is added, so it is the index that place takes.
    m_requests.push_back({text, &font, x, y, 0, priority, m_places.size(), 1, true, false});
    m_places.push_back({x, y});
}

void tlvMapLabels::AddAlong(const std::string& text, const tlvFontStyle& font, std::span<const tlvScreenPoint> places,
                            int priority)
{
    if (text.empty())
        return;
    // The places are kept as an index range, which stays valid when the pool grows. With no places
    // the request is still queued, and Draw counts it as left out.
    m_requests.push_back({text, &font, 0, 0, 0, priority, m_places.size(), places.size(), true, true});
    m_places.insert(m_places.end(), places.begin(), places.end());
}

void tlvMapLabels::AddMarker(int x, int y, int radius)
{
    m_markers.push_back({x - radius, y - radius, x + radius, y + radius});
}

bool tlvMapLabels::Free(const Box& box, bool strict) const
{
    const bool clear = ForEachBucket(box, [this, &box](std::size_t bucket) {
        return std::none_of(m_buckets[bucket].begin(), m_buckets[bucket].end(),
                            [this, &box](std::size_t placed) { return box.Overlaps(m_placed[placed].box); });
    });
    if (!clear)
        return false;
    // The loose test lets a label cover a marker or cross the map's edge, but not another label.
    if (!strict)
        return true;
    if (box.left < m_bounds.left || box.top < m_bounds.top || box.right > m_bounds.right ||
        box.bottom > m_bounds.bottom)
        return false;
    return std::none_of(m_markers.begin(), m_markers.end(), [&box](const Box& marker) { return box.Overlaps(marker); });
}

void tlvMapLabels::Draw(tlvCanvasRenderer& renderer)
{
    m_gathering = false;
    // The sort is stable: among equal priorities the label handed in first chooses its place
    // first.
    std::stable_sort(m_requests.begin(), m_requests.end(),
                     [](const Request& a, const Request& b) { return a.priority < b.priority; });
    m_placed.reserve(m_requests.size());
    renderer.SetBkMode(1);
    for (const Request& request : m_requests) {
        renderer.SetFont(*request.font);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
        int w = 0, h = 0;
        renderer.MeasureText(request.text, w, h);
        // The padding is part of the tested box, so plates, not just texts, stay apart.
        w += 2 * kPlatePad;
        h += 2 * kPlatePad;
        // For the point (100, 100), a gap of 5 and a plate of 44 x 16, the first corner is (78,
        // 79); the plate ends at y = 95, five pixels above the point.
        const int x = request.x, y = request.y, g = request.gap;
        // Top-left corners of the sides tried, in order.
        const tlvScreenPoint beside[] = {{x - w / 2, y - g - h}, {x - w / 2, y + g}, {x + g, y - h / 2},
                                         {x - g - w, y - h / 2}, {x + g, y - g - h}, {x - g - w, y - g - h},
                                         {x + g, y + g},         {x - g - w, y + g}};
        const std::span<const tlvScreenPoint> places =
            request.centred ? std::span<const tlvScreenPoint>(m_places).subspan(request.firstPlace, request.placeCount)
                            : std::span<const tlvScreenPoint>(beside);
        // A centred label's box is centred on its place; a label beside its point starts there.
        const int dx = request.centred ? -w / 2 : 0, dy = request.centred ? -h / 2 : 0;
        const Box* chosen = nullptr;
        Box box;
        // All places are tried strictly before any is tried loosely, so a later side clear of
        // markers beats an earlier one that covers a marker.
        for (bool strict : {true, false}) {
            if (!strict && request.strictOnly)
                break;
            for (const tlvScreenPoint& place : places) {
                box = {place.x + dx, place.y + dy, place.x + dx + w, place.y + dy + h};
                if (Free(box, strict)) {
                    chosen = &box;
                    break;
                }
            }
            if (chosen)
                break;
        }
        if (!chosen) {
            ++m_leftOut;
            continue;
        }
        renderer.SetFillColor(kPlateColour, true);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
        renderer.DrawPolygon(
            {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}, true, false);
        renderer.DrawTextAligned(box.left + kPlatePad, box.top + kPlatePad, request.text, 0, 3);
        // The buckets store the index that the push_back below is about to fill, so they have to
        // be updated before it.
        ForEachBucket(box, [this](std::size_t bucket) {
            m_buckets[bucket].push_back(m_placed.size());
            return true;
        });
        m_placed.push_back({request.text, box, request.font->m_color});
    }
}

} // namespace talven::canvas
