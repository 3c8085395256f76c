#pragma once

// The flat interface of the results model: free functions over the current case of the process's
// case manager. Each returns 0, an id or a count on success and a negative code on failure;
// out-parameters are cleared first.

#include <cstdint>
#include <string>
#include <vector>

// Case open, selection and status.
int OpenModel(const std::string& path, unsigned char unified, const std::string& options,
              const std::vector<int>& stepNumbers);
int OpenRsmModel(const std::string& path);
int SelectModel(int id);
std::string GetCurrentModelName();
std::string GetLoadingFileName();

// Grid and static properties.
int GetGridDimensions(std::vector<int>& dims);
int GetGeoProperty(const std::string& name, std::vector<float>& values);
const std::vector<int32_t>* GetActiveCellArray();

// Pure computations that need no case.
void CellIndexToIJK(int nx, int ny, int nz, int index, int& i, int& j, int& k);
int ComputeCellCorners(const std::vector<int>& dims, const std::vector<double>& coord,
                       const std::vector<double>& zcorn, const std::vector<double>& mapaxes,
                       std::vector<double>& corners);
