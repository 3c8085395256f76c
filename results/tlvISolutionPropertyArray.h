#pragma once

#include <string>
#include <vector>

class tlvSolutionProperty;

// The time series of one named cell property of the restart result.
class tlvISolutionPropertyArray {
public:
    virtual ~tlvISolutionPropertyArray() = default;
    // First property whose step time equals time exactly, or null.
    virtual tlvSolutionProperty* FindAtTime(double time) = 0;
    // Throws "index is out of range" beyond the end.
    virtual tlvSolutionProperty* GetAt(std::size_t index) = 0;
    // A new REAL property holding a copy of values, appended under time; 0.
    virtual int AddValues(double time, const std::vector<float>& values) = 0;
    // Appends property under time and takes ownership; 0.
    virtual int AddProperty(double time, tlvSolutionProperty* property) = 0;
    virtual void Clear() = 0;
    virtual std::string GetName() = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void GetTimes(std::vector<double>& times) = 0;
};
