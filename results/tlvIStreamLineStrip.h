#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One streamline: a polyline through the grid with values along it. Per-point arrays (points,
// "TIME_BEG", "TIME_END", flow arrays) hold one entry per point; per-segment arrays (cell ids,
// "SWAT", "SGAS", "PRESSURE", "SOIL") one entry fewer.
class tlvIStreamLineStrip {
public:
    virtual ~tlvIStreamLineStrip() = default;

    // x, y, z of each point in turn, in map coordinates.
    virtual std::shared_ptr<std::vector<double>> GetPoints() const = 0;
    // "TIME_BEG" and "TIME_END" give the strip's own time arrays; any other name the first named
    // array of that name; null when there is none.
    virtual std::vector<double>* GetValues(const std::string& name) const = 0;
    // 1-based global cell numbers of the segments, as the file gives them.
    virtual std::shared_ptr<std::vector<int32_t>> GetCellIds() const = 0;
    // Appends a new empty named array (also when the name exists) and returns it.
    virtual std::vector<double>* AddValues(const std::string& name) = 0;

    virtual std::string GetBeginName() const = 0;
    virtual void SetBeginName(const std::string& name) = 0;
    virtual std::string GetEndName() const = 0;
    virtual void SetEndName(const std::string& name) = 0;
    virtual int GetBeginId() const = 0;
    virtual void SetBeginId(int id) = 0;
    virtual int GetEndId() const = 0;
    virtual void SetEndId(int id) = 0;
};
