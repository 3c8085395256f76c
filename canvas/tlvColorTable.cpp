/*
 * Builds a stepped colour table between two limits, looks values up in it and prints the legend's
 * label texts. Build fills the key and node arrays from the limits, end colours and node count,
 * passing through HSL when the interpolation mode is 2. GetColor reads those arrays together with
 * the current limits, so changing a limit calls for another Build. BuildLabels works from the
 * limits, or from the key values that Build writes.
 */
#include "canvas/tlvColorTable.h"

#include "canvas/tlvDigitalStyle.h"

#include <algorithm>
#include <stdexcept>

namespace talven::canvas {

namespace {

std::uint8_t ToByte(float v)
{
    // Channels are computed in float and stored truncated; keep them in byte range.
    const float clamped = std::clamp(v, 0.0f, 255.0f);
    return static_cast<std::uint8_t>(static_cast<int>(clamped));
}

// Takes the hue t in turns and wraps it once, enough for the third that HslToRgb adds or
// subtracts. Over one turn the channel climbs from p to q in the first sixth, holds q until one
// half, falls back by two thirds and then stays at p.
float HueToChannel(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (6.0f * t < 1.0f)
        return p + (q - p) * 6.0f * t;
    if (2.0f * t < 1.0f)
        return q;
    if (3.0f * t < 2.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

} // namespace

// Starts with one node colour and no node values, so GetColor before the first Build returns that
// default colour, opaque black.
tlvColorTable::tlvColorTable()
    : m_nodeColors(1), m_labelFont(std::make_shared<tlvFontStyle>()),
      m_legendBackground(std::make_shared<tlvBackgroundStyle>())
{
    m_legendBackground->m_fillColor = 0xa8ffffff;
    m_legendBackground->m_border.m_color = 0xa8ffffff;
    m_legendBackground->m_border.m_width = 1;
    m_legendBackground->m_border.m_visible = false;
    m_legendBackground->m_visible = true;
}

tlvHSL tlvColorTable::RgbToHsl(const tlvColorRGBi& colour)
{
    const float r = colour.m_red / 255.0f;
    const float g = colour.m_green / 255.0f;
    const float b = colour.m_blue / 255.0f;
    const float maxc = std::max({r, g, b});
    const float minc = std::min({r, g, b});
    const float l = (maxc + minc) / 2.0f;
    const float d = maxc - minc;
    float h = 0.0f;
    float s = 0.0f;
    // Equal channels make a grey: hue and saturation stay 0, and the divisions by d are skipped.
    if (d != 0.0f) {
        s = l < 0.5f ? d / (maxc + minc) : d / (2.0f - maxc - minc);
        const float dr = ((maxc - r) / 6.0f + d / 2.0f) / d;
        const float dg = ((maxc - g) / 6.0f + d / 2.0f) / d;
        const float db = ((maxc - b) / 6.0f + d / 2.0f) / d;
        if (r == maxc)
            h = db - dg;
        else if (g == maxc)
            h = 1.0f / 3.0f + dr - db;
        else
            h = 2.0f / 3.0f + dg - dr;
        if (h < 0.0f)
            h += 1.0f;
        if (h > 1.0f)
            h -= 1.0f;
    }
    tlvHSL out;
    out.m_hue = static_cast<int>(h * 240.0f);
    out.m_saturation = static_cast<int>(s * 240.0f);
    out.m_lightness = static_cast<int>(l * 240.0f);
    return out;
}

tlvColorRGBi tlvColorTable::HslToRgb(const tlvHSL& hsl)
{
    const float h = hsl.m_hue / 240.0f;
    const float s = hsl.m_saturation / 240.0f;
    const float l = hsl.m_lightness / 240.0f;
    if (s == 0.0f) {
        const std::uint8_t v = ToByte(l * 255.0f);
        return tlvColorRGBi(v, v, v, 0xff);
    }
    const float q = l < 0.5f ? l * (1.0f + s) : (l + s) - s * l;
    const float p = 2.0f * l - q;
    return tlvColorRGBi(ToByte(HueToChannel(p, q, h + 1.0f / 3.0f) * 255.0f),
        ToByte(HueToChannel(p, q, h) * 255.0f), ToByte(HueToChannel(p, q, h - 1.0f / 3.0f) * 255.0f),
        0xff);
}

void tlvColorTable::Build()
{
    m_keyValues.clear();
    m_keyColors.clear();
    m_keyValues.push_back(m_minValue);
    m_keyValues.push_back(m_maxValue);
    m_keyColors.push_back(m_minColor);
    m_keyColors.push_back(m_maxColor);

    // Fewer than two nodes cannot hold both ends; callers clamp, but a stray value must not
    // leave the table half built.
    const int n = std::max(m_nodeCount, 2);
    m_nodeColors.resize(static_cast<std::size_t>(n));
    m_nodeValues.resize(static_cast<std::size_t>(n));
    // Both ends take the exact colours, since a pass through the truncated HSL integers can shift
    // a channel.
    m_nodeColors.front() = m_minColor;
    m_nodeValues.front() = m_minValue;
    m_nodeColors.back() = m_maxColor;
    m_nodeValues.back() = m_maxValue;
    if (n == 2)
        return;

    const float a = static_cast<float>(n - 1);
    const tlvHSL hslMin = RgbToHsl(m_minColor);
    const tlvHSL hslMax = RgbToHsl(m_maxColor);
    for (int j = 1; j <= n - 2; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        m_nodeValues[jj] = (m_maxValue - m_minValue) / a * j + m_minValue;
        tlvColorRGBi& node = m_nodeColors[jj];
        if (m_interpolationMode != 2) {
            // The offset is truncated before lo is added, so channels lean towards the minimum
            // colour: 0 to 255 over 11 nodes gives 76 at j = 3, and 255 to 0 gives 179.
            auto channel = [&](std::uint8_t lo, std::uint8_t hi) {
                const float step = (static_cast<float>(hi) - static_cast<float>(lo)) / a;
                return ToByte(static_cast<float>(static_cast<int>(step * static_cast<float>(j))) + lo);
            };
            node.m_red = channel(m_minColor.m_red, m_maxColor.m_red);
            node.m_green = channel(m_minColor.m_green, m_maxColor.m_green);
            node.m_blue = channel(m_minColor.m_blue, m_maxColor.m_blue);
        } else {
            // Hue moves straight along the number scale, even where the other way round the circle
            // is shorter: the default blue (160) to red (0) reaches green (80) at node 5 of 11.
            auto lerp = [&](int lo, int hi) {
                return lo + static_cast<int>((static_cast<float>(hi - lo)) / a * static_cast<float>(j));
            };
            tlvHSL hsl;
            hsl.m_hue = lerp(hslMin.m_hue, hslMax.m_hue);
            hsl.m_saturation = lerp(hslMin.m_saturation, hslMax.m_saturation);
            hsl.m_lightness = lerp(hslMin.m_lightness, hslMax.m_lightness);
            node = HslToRgb(hsl);
        }
    }
}

tlvColorRGBi tlvColorTable::GetColor(double value) const
{
    if (m_nodeValues.empty())
        return m_nodeColors.empty() ? tlvColorRGBi() : m_nodeColors.front();
    const std::size_t n = std::min(m_nodeValues.size(), m_nodeColors.size());
    // The lower test comes first, so when both limits are equal that value gets the first colour.
    if (value <= m_minValue || value < m_nodeValues.front())
        return m_nodeColors.front();
    if (value >= m_maxValue || value > m_nodeValues[n - 1])
        return m_nodeColors[n - 1];
    std::size_t i = 0;
    for (; i + 1 < n; ++i) {
        if (value == m_nodeValues[i] || (m_nodeValues[i] < value && value < m_nodeValues[i + 1]))
            return m_nodeColors[i];
    }
    // Reached when no comparison holds, as with NaN, which gets the last colour.
    return m_nodeColors[n - 1];
}

const tlvColorRGBi& tlvColorTable::GetNodeColor(std::size_t index) const
{
    if (index >= m_nodeColors.size())
        throw std::out_of_range("Color table error: invalid index");
    return m_nodeColors[index];
}

std::string tlvColorTable::GetLabelFormat() const
{
    return MakeFixedFormat(m_decimals);
}

void tlvColorTable::BuildLabels()
{
    const std::string format = GetLabelFormat();
    // Needs Build to have filled the key values; the label count is overwritten with their number,
    // two after a Build, and keeps it if the flag is cleared later.
    if (m_labelsAtKeyValues) {
        m_labelCount = static_cast<int>(m_keyValues.size());
        m_labels.clear();
        for (double v : m_keyValues)
            m_labels.push_back(FormatNumber(format, v));
        return;
    }
    const int c = std::max(m_labelCount, 1);
    m_labels.assign(static_cast<std::size_t>(c), std::string());
    // A single label shows the maximum; returning here also keeps the divisor c - 1 below from
    // being zero.
    if (c == 1) {
        m_labels[0] = FormatNumber(format, m_maxValue);
        return;
    }
    m_labels.front() = FormatNumber(format, m_minValue);
    m_labels.back() = FormatNumber(format, m_maxValue);
    const double step = (m_maxValue - m_minValue) / (c - 1);
    double value = m_minValue;
    // Only the inner labels use the running sum, so its rounding never reaches the last one; six
    // labels over 0 to 100 step by 20.
    for (int k = 1; k <= c - 2; ++k) {
        value += step;
        m_labels[static_cast<std::size_t>(k)] = FormatNumber(format, value);
    }
}

} // namespace talven::canvas
