/*
 * Builds fixed-point printf formats and prints numbers through them; SetDigits keeps a style's
 * format text in step with its digit count.
 */
#include "canvas/tlvDigitalStyle.h"

#include <cstdio>

namespace talven::canvas {

tlvDigitalStyle::tlvDigitalStyle(int digits)
{
    SetDigits(digits);
}

void tlvDigitalStyle::SetDigits(int digits)
{
    m_digits = digits;
    m_format = MakeFixedFormat(digits);
}

std::string MakeFixedFormat(int digits)
{
    return "%." + std::to_string(digits) + "lf";
}

std::string FormatNumber(const std::string& format, double value)
{
    char buffer[40];
    const int written = std::snprintf(buffer, sizeof(buffer), format.c_str(), value);
    // A negative result means the formatting failed, so the buffer is not read.
    if (written < 0)
        return std::string();
    return std::string(buffer);
}

} // namespace talven::canvas
