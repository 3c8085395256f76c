#pragma once

// Large arrays that are written right after they are allocated (record arrays of result files,
// cell geometry, active-cell maps). Their first touch is much of their cost: every 4 KiB page is
// a fault of its own, in which the system finds, charges and clears the page. Where the system
// offers it, the storage of such an array is marked for transparent huge pages before it is
// written (a 2 MiB page is one fault), and the pages of an array about to be filled are made
// present in one call. Both are advice: without them the array is the same, on small pages.

#include <cstddef>
#include <vector>

namespace talven::utils {

// Below these sizes the advice gains too little to be worth its system call.
constexpr std::size_t kHugePageArrayBytes = std::size_t(2) << 20;
constexpr std::size_t kPopulatedArrayBytes = std::size_t(256) << 10;

// Marks the whole huge pages inside [data, data + bytes) for huge pages and, when populate is
// set, makes the pages of the range present. The contents are unchanged.
void AdviseArrayStorage(void* data, std::size_t bytes, bool populate);

// reserve(count) with the huge-page advice, for an array that may stay partly empty. Storage the
// array already had is left as it is: it was advised, or written, before.
template <typename T, typename Allocator>
void ReserveLargeArray(std::vector<T, Allocator>& values, std::size_t count)
{
    if (count <= values.capacity())
        return;
    values.reserve(count);
    AdviseArrayStorage(values.data(), values.capacity() * sizeof(T), false);
}

// reserve(count) for an array whose count values are written next: the advice, and the pages of
// the new room made present. Only for a count that the data is known to fill.
template <typename T, typename Allocator>
void ReserveArrayToFill(std::vector<T, Allocator>& values, std::size_t count)
{
    if (count <= values.capacity())
        return;
    values.reserve(count);
    AdviseArrayStorage(values.data(), count * sizeof(T), true);
}

} // namespace talven::utils
