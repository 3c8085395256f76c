#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace pondix::bench {

// The base path of a benchmark's case: the one the environment variable names, else made once
// at base (a path under the temporary folder) by make, which returns false when it cannot.
// Empty when there is no case: the files base + each extension are missing after make.
std::string FindOrMakeCase(const char* variable, const std::string& base, std::initializer_list<const char*> extensions,
                           const std::function<bool(const std::string& base)>& make);

} // namespace pondix::bench
