#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace pondix::bench {

// Times the OPM readers (python3-opm-common) on the case at base: the script, written once to
// scriptName in the temporary folder, gets the base path as its argument and prints the seconds
// it took and the values it read. Each iteration takes the script's own seconds, so interpreter
// start-up and imports are not counted; the values become the counter "values". Skips without
// a case, without the module, or when the script fails.
void TimeOpmScript(benchmark::State& state, const std::string& scriptName, const char* script,
                   const std::string& base);

} // namespace pondix::bench
