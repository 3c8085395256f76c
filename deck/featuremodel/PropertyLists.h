#pragma once

#include "util/tlvIdPtrVector.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Named per-cell arrays of the feature model and of its reduced grid, in the order they were added.
using tlvDoubleProperties = talven::utils::tlvIdPtrVector<std::string, std::vector<double>>;
using tlvIntProperties = talven::utils::tlvIdPtrVector<std::string, std::vector<int>>;

// The array of that name, added with size entries of value when absent. An existing array keeps
// its values; one of another size (from an earlier grid) starts again from the value.
template <typename T>
std::vector<T>& FindOrAddProperty(talven::utils::tlvIdPtrVector<std::string, std::vector<T>>& list,
                                  const std::string& name, std::size_t size, T value = T())
{
    if (std::vector<T>* found = list.Find(name)) {
        if (found->size() != size)
            found->assign(size, value);
        return *found;
    }
    auto added = std::make_unique<std::vector<T>>(size, value);
    std::vector<T>& result = *added;
    list.Add(name, std::move(added));
    return result;
}
