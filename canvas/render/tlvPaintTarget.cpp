/*
 * Pairs a painter with the image behind it, if there is one, starting from whichever of the two
 * the caller has.
 */
#include "canvas/render/tlvPaintTarget.h"

#include <QImage>
#include <QPainter>

namespace talven::canvas {

tlvPaintTarget::tlvPaintTarget(QPainter& painter) : m_painter(&painter)
{
    // The device type check is what makes the static_cast valid; for a widget, m_image stays null.
    QPaintDevice* device = painter.device();
    if (device != nullptr && device->devType() == QInternal::Image)
        m_image = static_cast<QImage*>(device);
}

tlvPaintTarget::tlvPaintTarget(QImage& image) : m_image(&image)
{
    if (!image.isNull()) {
        m_ownPainter = std::make_unique<QPainter>(&image);
        if (m_ownPainter->isActive())
            m_painter = m_ownPainter.get();
    }
}

tlvPaintTarget::~tlvPaintTarget() = default;

QPainter* tlvPaintTarget::GetPainter() const
{
    return m_painter;
}

QImage* tlvPaintTarget::GetImage() const
{
    return m_image;
}

} // namespace talven::canvas
