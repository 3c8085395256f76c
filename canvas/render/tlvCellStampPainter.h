#pragma once

#include "canvas/render/tlvScreenCellFiller.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>


namespace talven::canvas {

// Fills map cells into an image with the pixels the painter gives when it fills and outlines each
// cell's triangles in the cell's colour, but paints every distinct cell shape only once: into a
// coverage stamp that is then written for each cell of that shape, in the cell's colour. Cells of
// a regular grid come in a handful of shapes, so a redraw costs little more than the pixel
// writes. Cells that a stamp cannot reproduce (translucent colours, cells larger than a stamp)
// or whose shape a small draw meets only once (but for a few, stamped for the next draw) go
// through the painter. Stamps are kept between calls.
class tlvCellStampPainter {
public:
    // Draws the cells on image, which painter paints on, within clip (in image pixels).
    void Fill(QPainter& painter, QImage& image, const QRegion& clip, const tlvScreenCells& cells);
    // The same cells through the painter alone, triangle by triangle, with pen and brush set
    // once per run of one colour: for targets that are not an image, or painters that transform.
    static void Paint(QPainter& painter, const tlvScreenCells& cells);

private:
    struct Stamp {
        int left = 0; // of the coverage block, from the cell centre
        int top = 0;
        int width = 0;
        int height = 0;
        std::size_t keyOffset = 0; // the shape: the cell's numbers less its centre, in m_keys
        std::size_t keyCount = 0;
        bool usable = false; // false for shapes larger than a stamp may be
        std::vector<std::uint8_t> coverage;
    };

    // The stamp of the cell's shape, made when it is new; null when a stamp cannot hold it.
    const Stamp* FindStamp(const int* numbers, std::size_t count);
    bool SameShape(const Stamp& stamp, const int* numbers, std::size_t count) const;
    void MakeStamp(Stamp& stamp, const int* numbers, std::size_t count);
    void WriteStamp(QImage& image, const Stamp& stamp, int centreX, int centreY,
                    std::uint32_t premultiplied) const;
    void PrepareClip(const QImage& image, const QRegion& clip);
    // The shape of every opaque cell of a draw that is small enough to count them, and the
    // shapes sorted; false, with nothing counted, for larger draws.
    bool CountShapes(const tlvScreenCells& cells);
    // Whether the counted cell's shape has a stamp already or comes more than once in the draw;
    // else whether one of the draw's singleStamps is left for it (and takes it).
    bool StampPays(std::size_t cell, std::size_t& singleStamps) const;

    std::unordered_map<std::uint64_t, std::size_t> m_stampByHash;
    std::vector<Stamp> m_stamps;
    std::vector<int> m_keys;
    // Per cell of the current draw its shape hash, and those hashes sorted (see CountShapes).
    std::vector<std::uint64_t> m_cellShapes;
    std::vector<std::uint64_t> m_drawnShapes;
    // The stamps of the last few cells, latest first; indices past the end are unused.
    std::array<std::size_t, 4> m_recentStamps{SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
    // Where stamps may write: a box, and for clips that are not one rectangle a mask of it.
    QRect m_clipBox;
    std::vector<std::uint8_t> m_clipMask;
    bool m_useMask = false;
    // Where stamps are drawn; the painter ends before the image goes.
    QImage m_scratch;
    std::unique_ptr<QPainter> m_scratchPainter;
};

} // namespace talven::canvas
