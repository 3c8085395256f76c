#pragma once

#include <array>
#include <atomic>

// The process-wide debug switches of the loaders, all 0 at start. Element 6 above 0 makes the
// streamline reading print a line per record and per data file.
constexpr int kStreamLineTraceSwitch = 6;
std::array<std::atomic<int>, 8>& TraceSwitches();
