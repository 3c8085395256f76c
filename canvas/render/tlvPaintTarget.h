#pragma once

#include <memory>

class QImage;
class QPainter;

namespace talven::canvas {

// What a renderer draws on or copies to: an active QPainter (a widget's paint event) or an
// image that the target paints on through a painter of its own. Not copyable; the painter or
// image must outlive the target.
class tlvPaintTarget {
public:
    explicit tlvPaintTarget(QPainter& painter);
    explicit tlvPaintTarget(QImage& image);
    ~tlvPaintTarget();
    tlvPaintTarget(const tlvPaintTarget&) = delete;
    tlvPaintTarget& operator=(const tlvPaintTarget&) = delete;

    // Null when the painter could not begin.
    QPainter* GetPainter() const;
    // The image behind the painter, or null when it paints on something else (a widget).
    QImage* GetImage() const;

private:
    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter = nullptr;
    QImage* m_image = nullptr;
};

} // namespace talven::canvas
