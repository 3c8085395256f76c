/*
 * Copies text styles and derives the logical-font record from the style's flags, which assignment
 * does again after copying them.
 */
#include "canvas/tlvFontStyle.h"

namespace talven::canvas {

tlvFontStyle::tlvFontStyle() = default;

tlvFontStyle& tlvFontStyle::operator=(const tlvFontStyle& other)
{
    if (this == &other)
        return *this;
    m_color = other.m_color;
    m_face = other.m_face;
    m_fontSize = other.m_fontSize;
    m_bold = other.m_bold;
    m_italic = other.m_italic;
    m_strikeout = other.m_strikeout;
    m_underline = other.m_underline;
    m_dashStyle = other.m_dashStyle;
    m_filled = other.m_filled;
    UpdateLogicalFont();
    return *this;
}

void tlvFontStyle::UpdateLogicalFont()
{
    // Starting from a fresh record drops whatever was there, so height and face name go back to
    // the record's own defaults.
    m_logFont = tlvLogicalFont();
    m_logFont.m_weight = m_bold ? 800 : 400;
    m_logFont.m_italic = m_italic;
    m_logFont.m_underline = m_underline;
    m_logFont.m_strikeOut = m_strikeout;
}

} // namespace talven::canvas
