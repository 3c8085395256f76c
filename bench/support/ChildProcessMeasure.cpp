/*
 * Measures the memory a piece of work takes by running it in a forked child, which sends its
 * figures back as raw bytes through a pipe.
 */
#include "bench/support/ChildProcessMeasure.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pondix::bench {

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

double PeakBytesAbove(long residentKilobytes)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux.
    return double(usage.ru_maxrss - residentKilobytes) * 1024.0;
}

void RunInChildProcess(void* figures, std::size_t size, const std::function<void()>& work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        work();
        (void)!write(fds[1], figures, size);
        // _exit skips the exit handlers and stream flushing inherited from the parent, which would
        // otherwise run in both processes.
        _exit(0);
    }
    // The parent drops its write end before reading; otherwise a child that ended without writing
    // would leave the read waiting forever.
    close(fds[1]);
    if (child > 0) {
        (void)!read(fds[0], figures, size);
        waitpid(child, nullptr, 0);
    }
    close(fds[0]);
}

} // namespace pondix::bench
