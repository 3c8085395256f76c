#include "canvas/render/tlvCellStampPainter.h"

#include "canvas/render/qtPaintHelpers.h"

#include <QPainter>

#include <algorithm>

namespace talven::canvas {

namespace {

// Larger cells are few on any screen; they go through the painter.
constexpr int kMaxStampSide = 96;
// A map whose cells all differ (Voronoi cells) would otherwise grow the cache without bound.
constexpr std::size_t kMaxStamps = 16384;
// A 1-pixel pen reaches half a pixel beyond the corners, anti-aliasing one more.
constexpr int kStampMargin = 2;
// Up to this many cells a draw first counts its shapes, so that a shape met once goes straight
// to the painter: making its stamp costs about a third more than painting the cell. Larger maps
// have small cells on screen whose shapes repeat, and counting them would cost more than it saves.
constexpr std::size_t kMaxCountedCells = 65536;
// Yet one cell in this many may make the stamp of a shape met once, for the redraws that follow
// (a pan or a repaint meets the same shapes again): a draw costs at most some 2 % more for it,
// and a map of distinct shapes is all stamps after a few redraws.
constexpr std::size_t kCellsPerSingleStamp = 16;

// x·a + y·b per byte with a + b = 255, rounded as Qt's raster engine blends a solid fill.
inline std::uint32_t Interpolate255(std::uint32_t x, std::uint32_t a, std::uint32_t y, std::uint32_t b)
{
    std::uint32_t t = (x & 0xff00ffu) * a + (y & 0xff00ffu) * b;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a + ((y >> 8) & 0xff00ffu) * b;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

void PaintTriangles(QPainter& painter, const int* numbers, std::size_t count, int dx, int dy)
{
    const QPointF centre(numbers[0] + dx, numbers[1] + dy);
    for (std::size_t k = 2; k + 4 <= count; k += 4) {
        const QPointF triangle[3] = {centre, QPointF(numbers[k] + dx, numbers[k + 1] + dy),
                                     QPointF(numbers[k + 2] + dx, numbers[k + 3] + dy)};
        painter.drawPolygon(triangle, 3, Qt::OddEvenFill);
    }
}

std::uint64_t ShapeHash(const int* numbers, std::size_t count)
{
    std::uint64_t hash = 1469598103934665603ull ^ count;
    for (std::size_t k = 2; k < count; ++k) {
        const int relative = numbers[k] - numbers[k & 1];
        hash = (hash ^ std::uint32_t(relative)) * 1099511628211ull;
    }
    return hash;
}

void SetCellLook(QPainter& painter, std::uint32_t colour)
{
    painter.setPen(MakeCanvasPen(colour, 1.0, 0, false));
    painter.setBrush(QBrush(ToQColor(colour)));
}

} // namespace

void tlvCellStampPainter::PrepareClip(const QImage& image, const QRegion& clip)
{
    const QRegion region = clip & QRegion(image.rect());
    m_clipBox = region.boundingRect();
    m_useMask = region.rectCount() > 1;
    if (!m_useMask)
        return;
    m_clipMask.assign(std::size_t(m_clipBox.width()) * std::size_t(m_clipBox.height()), 0);
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            std::uint8_t* row =
                m_clipMask.data() + std::size_t(y - m_clipBox.top()) * std::size_t(m_clipBox.width());
            std::fill(row + (rect.left() - m_clipBox.left()), row + (rect.right() + 1 - m_clipBox.left()), 1);
        }
    }
}

bool tlvCellStampPainter::SameShape(const Stamp& stamp, const int* numbers, std::size_t count) const
{
    if (stamp.keyCount + 2 != count)
        return false;
    const int* key = m_keys.data() + stamp.keyOffset;
    for (std::size_t k = 2; k < count; ++k)
        if (key[k - 2] != numbers[k] - numbers[k & 1])
            return false;
    return true;
}

void tlvCellStampPainter::MakeStamp(Stamp& stamp, const int* numbers, std::size_t count)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (std::size_t k = 2; k < count; k += 2) {
        minX = std::min(minX, numbers[k] - numbers[0]);
        maxX = std::max(maxX, numbers[k] - numbers[0]);
        minY = std::min(minY, numbers[k + 1] - numbers[1]);
        maxY = std::max(maxY, numbers[k + 1] - numbers[1]);
    }
    stamp.left = minX - kStampMargin;
    stamp.top = minY - kStampMargin;
    stamp.width = maxX - minX + 2 * kStampMargin + 1;
    stamp.height = maxY - minY + 2 * kStampMargin + 1;
    if (stamp.width > kMaxStampSide || stamp.height > kMaxStampSide)
        return;
    stamp.usable = true;
    // The cell drawn in opaque white on nothing: its alpha is the coverage that the cell's
    // triangles and pen strokes together give each pixel. One scratch image and painter serve
    // every stamp, as a map of distinct shapes makes thousands of them.
    if (!m_scratchPainter) {
        m_scratch = QImage(kMaxStampSide, kMaxStampSide, QImage::Format_ARGB32_Premultiplied);
        m_scratch.fill(Qt::transparent);
        m_scratchPainter = std::make_unique<QPainter>(&m_scratch);
        m_scratchPainter->setRenderHint(QPainter::Antialiasing, true);
        SetCellLook(*m_scratchPainter, 0xffffffffu);
    }
    PaintTriangles(*m_scratchPainter, numbers, count, -numbers[0] - stamp.left, -numbers[1] - stamp.top);
    // The stamp keeps only the block of pixels the cell touches: the margin is mostly empty, and
    // every pixel of a stamp is visited at each cell.
    int left = stamp.width, right = -1, top = stamp.height, bottom = -1;
    for (int y = 0; y < stamp.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_scratch.constScanLine(y));
        for (int x = 0; x < stamp.width; ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const int fullWidth = stamp.width, fullHeight = stamp.height;
    stamp.left += left;
    stamp.top += top;
    stamp.width = std::max(0, right - left + 1);
    stamp.height = std::max(0, bottom - top + 1);
    stamp.coverage.resize(std::size_t(stamp.width) * std::size_t(stamp.height));
    for (int y = 0; y < stamp.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_scratch.constScanLine(top + y)) + left;
        for (int x = 0; x < stamp.width; ++x)
            stamp.coverage[std::size_t(y) * std::size_t(stamp.width) + std::size_t(x)] =
                std::uint8_t(qAlpha(line[x]));
    }
    m_scratchPainter->setCompositionMode(QPainter::CompositionMode_Source);
    m_scratchPainter->fillRect(0, 0, fullWidth, fullHeight, Qt::transparent);
    m_scratchPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

const tlvCellStampPainter::Stamp* tlvCellStampPainter::FindStamp(const int* numbers, std::size_t count)
{
    // Neighbouring cells of a grid mostly share one of a few shapes.
    for (std::size_t index : m_recentStamps) {
        if (index < m_stamps.size() && SameShape(m_stamps[index], numbers, count))
            return m_stamps[index].usable ? &m_stamps[index] : nullptr;
    }
    const std::uint64_t hash = ShapeHash(numbers, count);
    const auto found = m_stampByHash.find(hash);
    std::size_t index = 0;
    if (found != m_stampByHash.end()) {
        index = found->second;
        if (!SameShape(m_stamps[index], numbers, count))
            return nullptr; // another shape with the same hash: the painter draws this one
    } else {
        if (m_stamps.size() >= kMaxStamps) {
            m_stamps.clear();
            m_stampByHash.clear();
            m_keys.clear();
        }
        Stamp stamp;
        stamp.keyOffset = m_keys.size();
        stamp.keyCount = count - 2;
        for (std::size_t k = 2; k < count; ++k)
            m_keys.push_back(numbers[k] - numbers[k & 1]);
        MakeStamp(stamp, numbers, count);
        index = m_stamps.size();
        m_stampByHash.emplace(hash, index);
        m_stamps.push_back(std::move(stamp));
    }
    std::copy_backward(m_recentStamps.begin(), m_recentStamps.end() - 1, m_recentStamps.end());
    m_recentStamps.front() = index;
    return m_stamps[index].usable ? &m_stamps[index] : nullptr;
}

void tlvCellStampPainter::WriteStamp(QImage& image, const Stamp& stamp, int centreX, int centreY,
                                     std::uint32_t premultiplied) const
{
    const int left = centreX + stamp.left;
    const int top = centreY + stamp.top;
    const int x0 = std::max(left, m_clipBox.left());
    const int x1 = std::min(left + stamp.width, m_clipBox.right() + 1);
    const int y0 = std::max(top, m_clipBox.top());
    const int y1 = std::min(top + stamp.height, m_clipBox.bottom() + 1);
    if (x0 >= x1 || y0 >= y1)
        return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(bits + stride * y);
        const std::uint8_t* coverage =
            stamp.coverage.data() + std::size_t(y - top) * std::size_t(stamp.width) + std::size_t(x0 - left);
        const std::uint8_t* mask =
            m_useMask
                ? m_clipMask.data() + std::size_t(y - m_clipBox.top()) * std::size_t(m_clipBox.width()) +
                      std::size_t(x0 - m_clipBox.left())
                : nullptr;
        for (int x = x0; x < x1; ++x, ++coverage) {
            std::uint32_t alpha = *coverage;
            if (mask && !mask[x - x0])
                alpha = 0;
            if (alpha == 255)
                line[x] = premultiplied;
            else if (alpha != 0)
                line[x] = Interpolate255(premultiplied, alpha, line[x], 255 - alpha);
        }
    }
}

bool tlvCellStampPainter::CountShapes(const tlvScreenCells& cells)
{
    m_cellShapes.clear();
    m_drawnShapes.clear();
    if (cells.Count() > kMaxCountedCells)
        return false;
    m_cellShapes.resize(cells.Count(), 0);
    for (std::size_t c = 0; c < cells.Count(); ++c) {
        const std::size_t count = cells.starts[c + 1] - cells.starts[c];
        if (count < 6 || (cells.colours[c] >> 24) != 0xff)
            continue;
        m_cellShapes[c] = ShapeHash(cells.coords.data() + cells.starts[c], count);
        m_drawnShapes.push_back(m_cellShapes[c]);
    }
    std::sort(m_drawnShapes.begin(), m_drawnShapes.end());
    return true;
}

bool tlvCellStampPainter::StampPays(std::size_t cell, std::size_t& singleStamps) const
{
    const std::uint64_t shape = m_cellShapes[cell];
    if (m_stampByHash.count(shape) != 0)
        return true;
    const auto [first, last] = std::equal_range(m_drawnShapes.begin(), m_drawnShapes.end(), shape);
    if (last - first >= 2)
        return true;
    if (singleStamps == 0)
        return false;
    --singleStamps;
    return true;
}

void tlvCellStampPainter::Fill(QPainter& painter, QImage& image, const QRegion& clip,
                               const tlvScreenCells& cells)
{
    PrepareClip(image, clip);
    if (m_clipBox.isEmpty())
        return;
    image.bits(); // detach once, before the first write
    const bool counted = CountShapes(cells);
    std::size_t singleStamps = cells.Count() / kCellsPerSingleStamp;
    bool lookSet = false;
    std::uint32_t look = 0;
    for (std::size_t c = 0; c < cells.Count(); ++c) {
        const int* numbers = cells.coords.data() + cells.starts[c];
        const std::size_t count = cells.starts[c + 1] - cells.starts[c];
        const std::uint32_t colour = cells.colours[c];
        if (count < 6 || (colour >> 24) == 0)
            continue;
        if ((colour >> 24) == 0xff && (!counted || StampPays(c, singleStamps))) {
            if (const Stamp* stamp = FindStamp(numbers, count)) {
                WriteStamp(image, *stamp, numbers[0], numbers[1], ToQtArgb(colour));
                continue;
            }
        }
        // Translucent colours blend per triangle; large cells and shapes met once are cheaper
        // drawn directly.
        if (!lookSet || look != colour) {
            SetCellLook(painter, colour);
            look = colour;
            lookSet = true;
        }
        PaintTriangles(painter, numbers, count, 0, 0);
    }
}

void tlvCellStampPainter::Paint(QPainter& painter, const tlvScreenCells& cells)
{
    bool lookSet = false;
    std::uint32_t look = 0;
    for (std::size_t c = 0; c < cells.Count(); ++c) {
        const std::size_t count = cells.starts[c + 1] - cells.starts[c];
        if (count < 6)
            continue;
        if (!lookSet || look != cells.colours[c]) {
            SetCellLook(painter, cells.colours[c]);
            look = cells.colours[c];
            lookSet = true;
        }
        PaintTriangles(painter, cells.coords.data() + cells.starts[c], count, 0, 0);
    }
}

} // namespace talven::canvas
