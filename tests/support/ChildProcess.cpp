/*
 * Pipes carry the child's result back to the parent. RunInChild forks, lets the child write the
 * bytes of its work and reads them in the parent until the pipe closes, then collects the exit
 * status. If the fork fails, the read ends at once and the default, not clean, is returned.
 */
#include "tests/support/ChildProcess.h"

#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::strlen(field)));
    return 0;
}

ChildOutput RunInChild(const std::function<std::string_view()>& work)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string_view bytes = work();
        // _exit skips static destructors and stdio flushing, which would otherwise repeat the
        // parent's in the child.
        _exit(write(channel[1], bytes.data(), bytes.size()) == ssize_t(bytes.size()) ? 0 : 4);
    }
    // While the parent held a write end, read would never report the end.
    close(channel[1]);
    ChildOutput output;
    char buffer[4096];
    // Drained before waitpid, because a child with more bytes than the pipe holds blocks in write
    // until someone reads.
    for (ssize_t n = 0; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        output.bytes.append(buffer, std::size_t(n));
    close(channel[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child)
        output.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return output;
}

} // namespace testsupport
