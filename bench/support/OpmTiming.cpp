/*
 * Runs a Python script once per benchmark iteration and takes the two numbers it prints as the
 * iteration's time and value count.
 */
#include "bench/support/OpmTiming.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pondix::bench {

void TimeOpmScript(benchmark::State& state, const std::string& scriptName, const char* script,
                   const std::string& base)
{
    if (base.empty()) {
        state.SkipWithError("no case");
        return;
    }
    // Importing the module up front lets its absence be reported apart from a failure of the
    // script itself.
    if (std::system("/usr/bin/python3 -c 'import opm.io.ecl' > /dev/null 2>&1") != 0) {
        state.SkipWithError("python3-opm-common is absent");
        return;
    }
    const std::filesystem::path path = std::filesystem::temp_directory_path() / scriptName;
    std::ofstream(path) << script;
    const std::string command = "/usr/bin/python3 '" + path.string() + "' '" + base + "'";
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        double seconds = 0, values = 0;
        if (!pipe || std::fscanf(pipe, "%lf %lf", &seconds, &values) != 2) {
            if (pipe)
                pclose(pipe);
            state.SkipWithError("the OPM script failed");
            break;
        }
        pclose(pipe);
        // Google Benchmark uses this time only for benchmarks registered with UseManualTime;
        // otherwise the whole process run is what gets timed.
        state.SetIterationTime(seconds);
        state.counters["values"] = values;
    }
}

} // namespace pondix::bench
