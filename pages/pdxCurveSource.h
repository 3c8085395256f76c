#pragma once

#include <cstdint>
#include <string>

// Where one curve of a line plot was read from, so the page can read it again for another well.
struct pdxCurveSource {
    unsigned char m_isWell = 0;  // a well vector
    unsigned char m_isGroup = 0; // a field or group vector
    int m_curveId = 0;           // id of the line in its viewport
    int m_caseId = 0;
    std::string m_groupName;
    std::string m_wellName;
    std::string m_keyword;
};

// The colour of curve n of a build (0xAABBGGRR): the 17 entries of the curve palette, repeated.
std::uint32_t CurvePaletteColor(int n);
