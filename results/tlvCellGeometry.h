#pragma once

#include <cstddef>
#include <cstdint>

// One corner point: map x, map y and elevation (negated depth).
struct tlvPoint3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The points of one cell, a vector of points that keeps up to eight inside itself and more on
// the heap. Its storage is four-byte aligned and the heap pointer shares the bytes of the inner
// points, so a cell of eight points and its centroid take 120 bytes: a grid of millions of cells
// is one allocation of the least memory its points need.
class tlvCellPoints {
public:
    using value_type = tlvPoint3f;
    using size_type = std::size_t;
    using iterator = tlvPoint3f*;
    using const_iterator = const tlvPoint3f*;

    tlvCellPoints() = default;
    // count points at (0, 0, 0).
    explicit tlvCellPoints(std::size_t count) { resize(count); }
    tlvCellPoints(const tlvPoint3f* first, const tlvPoint3f* last) { assign(first, last); }
    tlvCellPoints(const tlvCellPoints& other) { assign(other.begin(), other.end()); }
    tlvCellPoints(tlvCellPoints&& other) noexcept;
    tlvCellPoints& operator=(const tlvCellPoints& other);
    tlvCellPoints& operator=(tlvCellPoints&& other) noexcept;
    ~tlvCellPoints() { Release(); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    tlvPoint3f* data() { return OnHeap() ? HeapPoints() : m_storage.inner; }
    const tlvPoint3f* data() const { return OnHeap() ? HeapPoints() : m_storage.inner; }
    tlvPoint3f* begin() { return data(); }
    tlvPoint3f* end() { return data() + m_size; }
    const tlvPoint3f* begin() const { return data(); }
    const tlvPoint3f* end() const { return data() + m_size; }
    tlvPoint3f& operator[](std::size_t index) { return data()[index]; }
    const tlvPoint3f& operator[](std::size_t index) const { return data()[index]; }
    tlvPoint3f& front() { return data()[0]; }
    const tlvPoint3f& front() const { return data()[0]; }
    tlvPoint3f& back() { return data()[m_size - 1]; }
    const tlvPoint3f& back() const { return data()[m_size - 1]; }

    // New points are at (0, 0, 0).
    void resize(std::size_t count)
    {
        if (count <= kInner && !OnHeap()) {
            for (std::size_t p = m_size; p < count; ++p)
                m_storage.inner[p] = {};
            m_size = uint32_t(count);
            return;
        }
        Resize(count);
    }
    void assign(const tlvPoint3f* first, const tlvPoint3f* last)
    {
        const std::size_t count = std::size_t(last - first);
        // Corner lists of cells take this way: no allocation, no call.
        if (count <= kInner && !OnHeap()) {
            for (std::size_t p = 0; p < count; ++p)
                m_storage.inner[p] = first[p];
            m_size = uint32_t(count);
            return;
        }
        Assign(first, last);
    }
    void push_back(const tlvPoint3f& point);
    void clear() { resize(0); }

private:
    static constexpr uint32_t kInner = 8;

    // The points live on the heap exactly when there are more than fit inside.
    bool OnHeap() const { return m_size > kInner; }
    tlvPoint3f* HeapPoints() const;
    uint32_t HeapCapacity() const { return m_storage.heap.capacity; }
    // Sets the size to count, moving the points between the inner storage and the heap as needed.
    void Reshape(std::size_t count);
    void Resize(std::size_t count);
    void Assign(const tlvPoint3f* first, const tlvPoint3f* last);
    void Release();

    struct HeapPart {
        unsigned char address[sizeof(tlvPoint3f*)];
        uint32_t capacity;
    };
    // Left unset when made: only the first m_size inner points are ever read, and each is
    // written first.
    union Storage {
        Storage() {}
        tlvPoint3f inner[kInner];
        HeapPart heap;
    };

    uint32_t m_size = 0;
    Storage m_storage;
};

// The corner points of one cell with their centroid.
class tlvCellGeometry {
public:
    using PointList = tlvCellPoints;

    tlvCellGeometry() = default;
    explicit tlvCellGeometry(int pointCount) : m_points(pointCount > 0 ? std::size_t(pointCount) : 0) {}
    tlvCellGeometry(const tlvPoint3f* points, int pointCount) : m_points(points, points + (pointCount > 0 ? pointCount : 0))
    {
    }
    virtual ~tlvCellGeometry() = default;

    // Mean of the points, summed in single precision in point order; (0, 0, 0) without points.
    void ComputeCentroid()
    {
        m_centroidX = m_centroidY = m_centroidZ = 0.0f;
        if (m_points.empty())
            return;
        float sx = 0.0f, sy = 0.0f, sz = 0.0f;
        for (const tlvPoint3f& p : m_points) {
            sx += p.x;
            sy += p.y;
            sz += p.z;
        }
        const float n = float(m_points.size());
        m_centroidX = sx / n;
        m_centroidY = sy / n;
        m_centroidZ = sz / n;
    }

    PointList m_points;
    float m_centroidX = 0.0f;
    float m_centroidY = 0.0f;
    float m_centroidZ = 0.0f;
};
