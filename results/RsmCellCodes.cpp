/*
 * Trims cell texts and turns control mode and step kind texts into float codes. The table and step
 * comparisons are exact and case-sensitive, so a text such as "ORAT " is unknown until TrimBlanks
 * has removed its space.
 */
#include "results/RsmCellCodes.h"

#include <array>
#include <utility>

void TrimBlanks(std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // An empty or all-blank text stops here; substr would throw if given npos as its start.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const std::size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
}

float ControlModeCode(const std::string& text)
{
    // This search accepts the words anywhere in the text and runs before the table, so it wins
    // over any mode name.
    if (text.find("SHUT") != std::string::npos || text.find("STOP") != std::string::npos)
        return 0.0f;
    // "GRUP" and "GRUPORAT" both mean group oil-rate control; no mode has the codes 8, 10 or 11.
    static const std::array<std::pair<const char*, float>, 34> modes{{
        {"GRUP", -1}, {"ORAT", 1}, {"WRAT", 2}, {"GRAT", 3}, {"LRAT", 4}, {"RESV", 5},
        {"THP", 6}, {"BHP", 7}, {"CRAT", 9}, {"DRAWDOWN", 12}, {"NGL", 13}, {"REIN", 31},
        {"TMRA", 32}, {"WGRA", 33}, {"CVAL", 34}, {"STRA", 41}, {"SATP", 42}, {"SATT", 43},
        {"GRUPORAT", -1}, {"GRUPWRAT", -2}, {"GRUPGRAT", -3}, {"GRUPLRAT", -4},
        {"GRUPRESV", -5}, {"GRUPTHP", -6}, {"GRUPBHP", -7}, {"GRUPCRAT", -9},
        {"GRUPNGL", -13}, {"GRUPREIN", -31}, {"GRUPTMRA", -32}, {"GRUPWGRA", -33},
        {"GRUPCVAL", -34}, {"GRUPSTRA", -41}, {"GRUPSATP", -42}, {"GRUPSATT", -43},
    }};
    // Whole texts are compared, so "GRUP" does not catch "GRUPORAT" and the table order is free.
    for (const auto& [name, code] : modes)
        if (text == name)
            return code;
    return kUnknownCellCode;
}

float StepTypeCode(const std::string& text)
{
    if (text == "INIT")
        return 1.0f;
    if (text == "MAXF")
        return 2.0f;
    if (text == "REPT")
        return 3.0f;
    if (text == "HALF")
        return 4.0f;
    return kUnknownCellCode;
}
