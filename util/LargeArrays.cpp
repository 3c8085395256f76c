#include "util/LargeArrays.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace talven::utils {

namespace {

constexpr std::uintptr_t kPage = std::uintptr_t(4) << 10;
constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

std::uintptr_t Up(std::uintptr_t address, std::uintptr_t unit)
{
    return (address + unit - 1) & ~(unit - 1);
}

std::uintptr_t Down(std::uintptr_t address, std::uintptr_t unit)
{
    return address & ~(unit - 1);
}

} // namespace

void AdviseArrayStorage(void* data, std::size_t bytes, bool populate)
{
#if defined(__linux__)
    if (data == nullptr)
        return;
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t end = begin + bytes;
    // Errors are ignored on purpose: a system without the facility (or a range it refuses)
    // leaves the array on pages faulted in one by one.
#if defined(MADV_HUGEPAGE)
    if (bytes >= kHugePageArrayBytes && Down(end, kHugePage) > Up(begin, kHugePage))
        (void)madvise(reinterpret_cast<void*>(Up(begin, kHugePage)), Down(end, kHugePage) - Up(begin, kHugePage),
                      MADV_HUGEPAGE);
#endif
#if defined(MADV_POPULATE_WRITE)
    // The call takes whole pages; the partial ones at the ends fault in as they are written.
    if (populate && bytes >= kPopulatedArrayBytes && Down(end, kPage) > Up(begin, kPage))
        (void)madvise(reinterpret_cast<void*>(Up(begin, kPage)), Down(end, kPage) - Up(begin, kPage),
                      MADV_POPULATE_WRITE);
#endif
#else
    (void)data;
    (void)bytes;
    (void)populate;
#endif
}

} // namespace talven::utils
