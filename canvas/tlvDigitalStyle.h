#pragma once

#include <string>

namespace talven::canvas {

// A number format: "%.<digits>lf".
class tlvDigitalStyle {
public:
    explicit tlvDigitalStyle(int digits = 3);
    virtual ~tlvDigitalStyle() = default;

    // Sets the digit count and rebuilds the format text from it.
    void SetDigits(int digits);

    int m_digits = 3;
    std::string m_format;
};

// "%." + digits + "lf", also for 0 digits; shared by every label format of the canvas.
std::string MakeFixedFormat(int digits);

// Prints value with a "%.<n>lf" format into a 40-character buffer, so that even 1e300 with many
// decimals is cut at 39 characters rather than overflowing.
std::string FormatNumber(const std::string& format, double value);

} // namespace talven::canvas
