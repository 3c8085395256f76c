#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace talven::canvas {

// Rebuilds a draw order over an id-keyed list: (list index, rank) pairs sorted by rank, then
// the ranks renumbered 0 .. n-1 into both the pairs and the elements. rankOf(element) gives a
// reference to an element's rank. Equal ranks keep their list order.
template <typename List, typename RankOf>
void RebuildDrawOrder(const List& list, std::vector<std::pair<int, int>>& order, RankOf rankOf)
{
    order.clear();
    order.reserve(list.Size());
    for (std::size_t i = 0; i < list.Size(); ++i)
        order.emplace_back(static_cast<int>(i), rankOf(*list.At(i)));
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (std::size_t j = 0; j < order.size(); ++j) {
        order[j].second = static_cast<int>(j);
        rankOf(*list.At(static_cast<std::size_t>(order[j].first))) = static_cast<int>(j);
    }
}

} // namespace talven::canvas
