/*
 * Formats numbers for text tables, using fixed decimals where they keep six significant digits and
 * general notation elsewhere.
 */
#include "results/TableText.h"

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <string>

namespace tabletext {

namespace {

std::string Printed(const char* format, int decimals, double value)
{
    // Longer output is cut to 63 characters. For 1e100 in fixed notation the cut text reads back
    // far smaller, so FormatValue falls back to the general form.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, decimals, value);
    return buffer;
}

// The value rounded to six significant digits, as general notation prints it.
double SixDigits(double value)
{
    return std::strtod(Printed("%.*g", 6, value).c_str(), nullptr);
}

} // namespace

void WriteRuleLine(std::ostream& out)
{
    out << std::string(80, '-') << '\n';
}

std::string FormatValue(double value, int decimals)
{
    const std::string general = Printed("%.*g", 6, value);
    if (decimals < 0)
        return general;
    const std::string fixed = Printed("%.*f", decimals, value);
    // 1234.5678 with 2 decimals stays "1234.57"; with 1 decimal "1234.6" differs at six digits, so
    // "1234.57" is written.
    return SixDigits(std::strtod(fixed.c_str(), nullptr)) == SixDigits(value) ? fixed : general;
}

void WriteValue(std::ostream& out, double value, int width, int decimals)
{
    out << std::setw(width) << FormatValue(value, decimals);
}

bool FitsTab(const std::vector<double>& tab, int64_t start, int64_t count)
{
    return start >= 1 && count >= 0 && start - 1 + count <= int64_t(tab.size());
}

} // namespace tabletext
