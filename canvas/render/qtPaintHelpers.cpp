/*
 * Builds Qt colours and pens from the canvas's packed values and registers substitutes for its
 * font faces.
 */
#include "canvas/render/qtPaintHelpers.h"

#include <QList>

#include <mutex>

namespace talven::canvas {

QColor ToQColor(std::uint32_t packed)
{
    return QColor::fromRgba(ToQtArgb(packed));
}

QPen MakeCanvasPen(std::uint32_t packed, double width, int dashStyle, bool noPenForStyle5)
{
    if (dashStyle == 5 && noPenForStyle5)
        return QPen(Qt::NoPen);
    QPen pen(ToQColor(packed));
    pen.setWidthF(width);
    // Qt's default square cap would lengthen each dash by half a pen width at both ends and so
    // close the one-unit gaps.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (dashStyle) {
    case 1:
        // Units are pen widths: at width 2 this gives dashes of 6 and gaps of 2.
        pen.setDashPattern({3, 1});
        break;
    case 2:
        pen.setDashPattern({1, 1});
        break;
    case 3:
        pen.setDashPattern({3, 1, 1, 1});
        break;
    case 4:
        pen.setDashPattern({3, 1, 1, 1, 1, 1});
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    return pen;
}

void InstallFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitutions(QString::fromUtf8("宋体"), {"WenQuanYi Micro Hei", "Noto Sans CJK SC"});
        QFont::insertSubstitutions("Cambria", {"DejaVu Serif", "Liberation Serif"});
        QFont::insertSubstitutions("Consolas", {"DejaVu Sans Mono", "Liberation Mono"});
    });
}

} // namespace talven::canvas
