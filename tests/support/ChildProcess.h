#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace testsupport {

// A field of this process's /proc/self/status in kilobytes ("VmRSS:", "VmHWM:", "VmSize:"), 0
// when it is not there.
long StatusKilobytes(const char* field);

// What a forked child sent back, and whether it then ended with exit code 0.
struct ChildOutput {
    bool exitedCleanly = false;
    std::string bytes;
};

// Runs work in a forked child, so that a reader's crash, limit or peak memory is the child's
// alone. The bytes work returns a view of (which must outlive the call) come back through a pipe;
// the child ends with code 4 when they cannot all be written. work may end the child itself.
ChildOutput RunInChild(const std::function<std::string_view()>& work);

} // namespace testsupport
