#pragma once

#include <map>
#include <string>
#include <vector>

namespace pagetest {

// The results-tree key of a summary item: "SIM@case@depth@path".
std::string SimKey(int caseId, int depth, const std::string& path);

// The vectors OPM's summary reader gives for the keys ("WOPR:PROD", "TIME"), values widened to
// double; empty when python3-opm-common is absent.
std::map<std::string, std::vector<double>> OpmVectors(const std::string& deck, const std::vector<std::string>& keys);

} // namespace pagetest
