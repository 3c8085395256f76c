#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The reordering of the well and connection arrays that this system writes under their
// alternative names (PAINDEX, PAREFD, PADATA, WPINDEX, PAREFW, PWDATA) and in files whose
// INTEHEAD carries kReorderedMarker. Inside blocks of 16 positions, disjoint pairs of places are
// swapped, so one walk both encodes and decodes.
class tlvSimDataEncode {
public:
    // INTEHEAD item 95 (the program identifier) of a reordered file. Simulators write small
    // positive identifiers there (100 and the like); this one they never write.
    static constexpr int32_t kReorderedMarker = -19817;
    static constexpr std::size_t kMarkerIndex = 94;

    // Start positions of the walk inside one record. INTEHEAD starts after the marker so that the
    // marker stays where a reader looks for it.
    std::size_t m_inteheadStart = 100;
    std::size_t m_iwelStart = 2;
    std::size_t m_swelStart = 1;
    std::size_t m_iconStart = 1;
    // table[p - 1] > 0: the element at place p of a block trades places with the element lying
    // table[p - 1] places after the block's first position.
    std::array<int, 16> m_table{3, 6, 11, 0, 15, 9, 0, 12, 0, 0, 14, 0, 0, 0, 0, 0};

    // Reorders values[first, end) in place, walking from first + start in blocks of 16; a partner
    // beyond end ends the walk.
    template <typename T>
    void Reorder(std::vector<T>& values, std::size_t first, std::size_t end, std::size_t start) const
    {
        end = end < values.size() ? end : values.size();
        for (std::size_t block = first + start; block < end; block += 16) {
            for (std::size_t p = 0; p < 16; ++p) {
                if (m_table[p] <= 0)
                    continue;
                const std::size_t here = block + p;
                const std::size_t partner = block + static_cast<std::size_t>(m_table[p]);
                if (here >= end || partner >= end)
                    return;
                std::swap(values[here], values[partner]);
            }
        }
    }

    // Reorders each of count records of size recordSize (a well's or a connection's part).
    template <typename T>
    void ReorderRecords(std::vector<T>& values, std::size_t count, std::size_t recordSize, std::size_t start) const
    {
        if (recordSize == 0)
            return;
        for (std::size_t r = 0; r < count; ++r) {
            const std::size_t first = r * recordSize;
            if (first >= values.size())
                return;
            Reorder(values, first, first + recordSize, start);
        }
    }
};
