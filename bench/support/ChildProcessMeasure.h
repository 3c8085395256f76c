#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace pondix::bench {

// The resident size of this process in kilobytes, 0 when it cannot be read.
long ResidentKilobytes();
// Bytes by which the peak resident size of this process stands above a resident size read
// earlier with ResidentKilobytes.
double PeakBytesAbove(long residentKilobytes);

// Runs work in a child process of its own, so that a peak it measures is its own and not that
// of whatever this process ran before. work fills the size bytes at figures in the child; they
// come back through a pipe and are left as they were when the child cannot be made.
void RunInChildProcess(void* figures, std::size_t size, const std::function<void()>& work);

// The figures that work fills in a child process; value-initialised when none come back.
template <class Figures, class Work>
Figures MeasureInChildProcess(Work&& work)
{
    static_assert(std::is_trivially_copyable_v<Figures>, "the figures cross a pipe as bytes");
    Figures figures{};
    RunInChildProcess(&figures, sizeof figures, [&] { work(figures); });
    return figures;
}

} // namespace pondix::bench
