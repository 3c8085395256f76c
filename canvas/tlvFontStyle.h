#pragma once

#include "canvas/tlvObjectStyle.h"

#include <string>

namespace talven::canvas {

// The cached logical-font record of a font style (the fields of a Windows LOGFONTW). The
// renderers build their fonts from face, size and flags, never from this record.
struct tlvLogicalFont {
    int m_height = 16;
    int m_width = 7;
    int m_escapement = 0;
    int m_orientation = 0;
    int m_weight = 400;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeOut = false;
    int m_charSet = 134; // GB2312
    int m_outPrecision = 1;
    int m_clipPrecision = 2;
    int m_quality = 2; // proof
    int m_pitchAndFamily = 0x22;
    std::wstring m_faceName = L"\u5b8b\u4f53"; // 宋体
};

// A text style; the base's colour is the text colour and its visible flag shows the text.
class tlvFontStyle : public tlvObjectStyle {
public:
    tlvFontStyle();
    tlvFontStyle(const tlvFontStyle& other) = default;
    // Copies colour, face, size and the four flags with the base's dash style and filled flag,
    // but not the base's width, marker size or visible flag; then refreshes the logical font.
    tlvFontStyle& operator=(const tlvFontStyle& other);
    ~tlvFontStyle() override = default;

    // Rebuilds the logical-font record from the flags.
    void UpdateLogicalFont();

    bool m_bold = false;
    bool m_italic = false;
    bool m_strikeout = false;
    bool m_underline = false;
    int m_fontSize = 8; // points
    std::string m_face = "Cambria";
    tlvLogicalFont m_logFont;
};

} // namespace talven::canvas
