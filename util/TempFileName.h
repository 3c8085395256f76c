#pragma once

#include <string>

namespace talven::utils {

// Creates a new, empty, uniquely named file "os…" in the system temporary folder and returns
// its name; the caller removes it. Empty on any failure.
std::wstring MakeTempFileName();

} // namespace talven::utils
