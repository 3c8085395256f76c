#pragma once

// Text helpers the table and grid exports share.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tabletext {

// INIT tables fill unused slots with ±1e20 or beyond (±2e20 in practice).
inline bool IsEndMarker(double value)
{
    return value <= -1e20 || value >= 1e20;
}

// 80 hyphens and a line end.
void WriteRuleLine(std::ostream& out);

// The value right-aligned in `width`: with decimals < 0 in general notation with six significant
// digits; otherwise in fixed notation with that many decimals, unless that would round away one of
// the value's first six significant digits (0.0125 with 3 decimals), when the general form is
// written instead so the table still reproduces the run.
void WriteValue(std::ostream& out, double value, int width, int decimals);

// The text WriteValue writes, without padding.
std::string FormatValue(double value, int decimals);

// Whether TAB holds `count` values from the 1-based position `start`.
bool FitsTab(const std::vector<double>& tab, int64_t start, int64_t count);

} // namespace tabletext
