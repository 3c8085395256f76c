/*
 * Fills per-cell arrays through one walk over the box, which hands a callback the cell index and
 * the running place in the box. The list writers differ only in how they convert the text, and a
 * conversion that throws leaves the cells before it already written.
 */
#include "deck/featuremodel/BoxWriters.h"

#include "deck/featuremodel/DeckValues.h"
#include "deck/tlvDeckValueList.h"

namespace {

// Calls fn(cell index, position in the box) for every box cell inside the grid, in box order,
// while fn returns true.
template <typename Fn>
void WalkBox(const std::vector<int>& dims, const tlvCellBox& box, Fn fn)
{
    const long long nx = dims[0], ny = dims[1], nz = dims[2];
    std::size_t position = 0;
    for (long long k = box[4]; k <= box[5]; ++k)
        for (long long j = box[2]; j <= box[3]; ++j)
            for (long long i = box[0]; i <= box[1]; ++i, ++position) {
                if (i < 1 || i > nx || j < 1 || j > ny || k < 1 || k > nz)
                    continue;
                if (!fn(std::size_t((k - 1) * nx * ny + (j - 1) * nx + (i - 1)), position))
                    return;
            }
}

template <typename T, typename Convert>
void FillBox(const tlvDeckValueList& values, std::vector<T>& target, const std::vector<int>& dims,
             const tlvCellBox& box, Convert convert)
{
    // Over the whole grid the box order is the cell order, so one index serves both list and
    // array.
    if (box == WholeGridBox(dims)) {
        for (std::size_t i = 0; i < values.size() && i < target.size(); ++i)
            target[i] = convert(values[i]);
        return;
    }
    WalkBox(dims, box, [&](std::size_t cell, std::size_t position) {
        // False ends the whole walk, not just this row.
        if (position >= values.size())
            return false;
        if (cell < target.size())
            target[cell] = convert(values[position]);
        return true;
    });
}

template <typename T>
void SetBox(T value, std::vector<T>& target, const std::vector<int>& dims, const tlvCellBox& box)
{
    WalkBox(dims, box, [&](std::size_t cell, std::size_t) {
        if (cell < target.size())
            target[cell] = value;
        return true;
    });
}

} // namespace

tlvCellBox WholeGridBox(const std::vector<int>& dims)
{
    return {1, dims[0], 1, dims[1], 1, dims[2]};
}

void FillBoxDoubles(const tlvDeckValueList& values, std::vector<double>& target, const std::vector<int>& dims,
                    const tlvCellBox& box)
{
    FillBox(values, target, dims, box, [](std::string_view text) { return featuremodel::ToDouble(text); });
}

void FillBoxInts(const tlvDeckValueList& values, std::vector<int>& target, const std::vector<int>& dims,
                 const tlvCellBox& box)
{
    FillBox(values, target, dims, box, [](std::string_view text) { return featuremodel::ToInt(text); });
}

void SetBoxDouble(double value, std::vector<double>& target, const std::vector<int>& dims, const tlvCellBox& box)
{
    SetBox(value, target, dims, box);
}

void SetBoxInt(int value, std::vector<int>& target, const std::vector<int>& dims, const tlvCellBox& box)
{
    SetBox(value, target, dims, box);
}
