#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace featurepage {

// The mean pore volume the connection quantities are scaled by. An RPORV holds one value per
// active cell; the INIT PORV holds one per grid cell, and its inactive cells (pore volume 0)
// must not pull the mean down. 0 when no cell counts.
inline double MeanPoreVolume(const std::vector<float>& porv, const std::vector<std::int32_t>* active, bool perGridCell)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t cell = 0; cell < porv.size(); ++cell) {
        if (perGridCell && (!active || cell >= active->size() || (*active)[cell] < 0))
            continue;
        sum += porv[cell];
        ++count;
    }
    return count ? sum / double(count) : 0.0;
}

} // namespace featurepage
