#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <cstdint>
#include <string>

// Conversions between the canvas's packed values and Qt's drawing objects, shared by the two
// renderers.
namespace talven::canvas {

// The canvas packs colours with red in the lowest byte (0xAABBGGRR); Qt's QRgb is 0xAARRGGBB.
// Swapping red and blue is the whole conversion: alpha and green stay where they are.
constexpr std::uint32_t ToQtArgb(std::uint32_t packed)
{
    return (packed & 0xff000000u) | ((packed & 0xffu) << 16) | (packed & 0xff00u) | ((packed >> 16) & 0xffu);
}

// The inverse of ToQtArgb (the swap is its own inverse).
constexpr std::uint32_t FromQtArgb(std::uint32_t argb)
{
    return ToQtArgb(argb);
}

QColor ToQColor(std::uint32_t packed);

// A pen of the canvas: flat caps, miter joins, dash patterns in units of the pen width (dash 3-1,
// dot 1-1, dash-dot 3-1-1-1, dash-dot-dot 3-1-1-1-1-1). Style 5 is the platform's own sixth
// style: with noPenForStyle5 (the aliased renderer) it draws nothing, otherwise it is solid, as
// is every value outside 0-5.
QPen MakeCanvasPen(std::uint32_t packed, double width, int dashStyle, bool noPenForStyle5);

// Narrow text of the model is UTF-8.
inline QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Maps the face names the canvas uses ("宋体", "Cambria", "Consolas") to installed fonts; runs
// once per process.
void InstallFontSubstitutions();

// Qt's images default to 72 dpi; the canvas measures fonts at 96 dpi, as the screens it was
// laid out for.
constexpr int kCanvasDotsPerMeter = 3780;

} // namespace talven::canvas
