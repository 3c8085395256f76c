#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A named array of cell values, integer ("INTE", type 1) or single-precision real ("REAL", type 2).
class tlvIGridProperty {
public:
    virtual ~tlvIGridProperty() = default;
    virtual std::string GetName() = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual std::string GetCaption() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetType(int type) = 0;
    virtual int GetCount() = 0;
    virtual void CopyIntValues(std::vector<int32_t>& values) = 0;
    virtual std::vector<int32_t>* GetIntArray() = 0;
    virtual void CopyRealValues(std::vector<float>& values) = 0;
    virtual std::vector<float>* GetRealArray() = 0;
    virtual void ReleaseArrays() = 0;
    // Hands the caller a new array it owns; untouched when there are no integer values.
    virtual void NewRealFromInt(std::vector<float>*& values) = 0;
    virtual void IntToReal(std::vector<float>& values) = 0;
};
