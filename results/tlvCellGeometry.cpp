/*
 * Moves a cell's points between the inner storage and the heap as their number crosses eight. The
 * size alone tells which part of the union is in use, so it changes only after the storage matches
 * it.
 */
#include "results/tlvCellGeometry.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

tlvCellPoints::tlvCellPoints(tlvCellPoints&& other) noexcept : m_size(other.m_size), m_storage(other.m_storage)
{
    // The raw storage, with any heap pointer, now belongs to this list; size 0 keeps the other
    // from deleting it.
    other.m_size = 0;
}

tlvCellPoints& tlvCellPoints::operator=(const tlvCellPoints& other)
{
    if (this != &other)
        assign(other.begin(), other.end());
    return *this;
}

tlvCellPoints& tlvCellPoints::operator=(tlvCellPoints&& other) noexcept
{
    if (this != &other) {
        Release();
        m_size = other.m_size;
        m_storage = other.m_storage;
        other.m_size = 0;
    }
    return *this;
}

tlvPoint3f* tlvCellPoints::HeapPoints() const
{
    tlvPoint3f* points = nullptr;
    // The pointer is kept as bytes because the storage is only four-byte aligned.
    std::memcpy(&points, m_storage.heap.address, sizeof points);
    return points;
}

void tlvCellPoints::Release()
{
    if (OnHeap())
        delete[] HeapPoints();
    m_size = 0;
}

// Points beyond the old size may be unset or stale; callers fill them.
void tlvCellPoints::Reshape(std::size_t count)
{
    if (count > std::numeric_limits<uint32_t>::max())
        throw std::bad_alloc();
    const std::size_t kept = std::min<std::size_t>(count, m_size);
    if (count <= kInner) {
        if (OnHeap()) {
            // Taken into a local because writing the inner points overwrites the stored address.
            tlvPoint3f* heap = HeapPoints();
            tlvPoint3f inner[kInner];
            std::copy(heap, heap + kept, inner);
            delete[] heap;
            for (std::size_t p = 0; p < kept; ++p)
                m_storage.inner[p] = inner[p];
        }
        m_size = uint32_t(count);
        return;
    }
    if (OnHeap() && count <= HeapCapacity()) {
        m_size = uint32_t(count);
        return;
    }
    // Doubling keeps repeated push_back cheap: the ninth point allocates 9 places, the tenth 18,
    // the nineteenth 36.
    const std::size_t capacity = std::max<std::size_t>(count, OnHeap() ? 2 * std::size_t(HeapCapacity()) : 0);
    const std::size_t capped = std::min<std::size_t>(capacity, std::numeric_limits<uint32_t>::max());
    // Allocated before anything changes, so a throw leaves the list intact.
    tlvPoint3f* points = new tlvPoint3f[capped];
    const tlvPoint3f* old = data();
    std::copy(old, old + kept, points);
    if (OnHeap())
        delete[] HeapPoints();
    m_storage.heap.capacity = uint32_t(capped);
    std::memcpy(m_storage.heap.address, &points, sizeof points);
    m_size = uint32_t(count);
}

void tlvCellPoints::Resize(std::size_t count)
{
    const std::size_t old = m_size;
    Reshape(count);
    if (count > old)
        std::fill(data() + old, data() + count, tlvPoint3f{});
}

void tlvCellPoints::Assign(const tlvPoint3f* first, const tlvPoint3f* last)
{
    const std::size_t count = std::size_t(last - first);
    // The source may be this list's own points, which a reshape could move or free.
    if (first >= begin() && first < end()) {
        const tlvCellPoints copy(first, last);
        *this = copy;
        return;
    }
    // Going through 0 frees the old block, so no old points are copied and new heap storage has
    // exactly count places.
    Reshape(0);
    Reshape(count);
    std::copy(first, last, data());
}

void tlvCellPoints::push_back(const tlvPoint3f& point)
{
    const tlvPoint3f value = point; // the point may be one of these
    Reshape(std::size_t(m_size) + 1);
    back() = value;
}
