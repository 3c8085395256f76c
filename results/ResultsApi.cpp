/*
 * Puts free functions in front of the case manager and the grid of a case. Opening and selecting
 * go to g_resModelManager; a run summary is first loaded into an object of its own and then handed
 * to RegisterModel. A grid query without a case argument passes the current case to its overload,
 * which does the work and accepts null. The index and corner computations at the end use nothing
 * but their arguments.
 */
#include "results/ResultsApi.h"

#include "results/tlvPillarTable.h"
#include "results/tlvResModelManager.h"
#include "util/StringHelpers.h"

#include <stdexcept>

namespace {

// Joins two failures into one: no case and a case without a grid both give null, so callers test
// once.
const tlvGeologicalModel* GeologicalModelOf(const tlvReservoirModel* model)
{
    return model ? model->m_geologicalModel.get() : nullptr;
}

const tlvReservoirModel* Current()
{
    return g_resModelManager->GetCurrentModel();
}

} // namespace

int OpenModel(const std::string& path, unsigned char unified, const std::string& options,
              const std::vector<int>& stepNumbers)
{
    int newId = 0;
    const int code = g_resModelManager->OpenCase(path, unified, options.empty() ? "s" : options, stepNumbers, &newId);
    // The id and the error code share the return value; newId counts only when the code is 0.
    return code == 0 ? newId : code;
}

int LoadModel(const std::string& path, unsigned char unified, const std::string& options,
              const std::vector<int>& stepNumbers, std::unique_ptr<tlvReservoirModel>& model,
              std::vector<std::string>* report)
{
    return g_resModelManager->LoadCase(path, unified, options.empty() ? "s" : options, stepNumbers, model, report);
}

int LoadRsmModel(const std::string& path, std::unique_ptr<tlvReservoirModel>& model)
{
    // Emptied first and filled only after a successful read, so a failed load leaves the caller
    // with null and not with an earlier case.
    model.reset();
    auto fresh = std::make_unique<tlvReservoirModel>();
    if (const int code = fresh->OpenRsmFile(path))
        return code;
    // Only the display name: every load of one run summary is shown by the same name.
    fresh->SetName(talven::utils::FileNameOf(talven::utils::StripExtension(path)));
    model = std::move(fresh);
    return 0;
}

int OpenRsmModel(const std::string& path)
{
    std::unique_ptr<tlvReservoirModel> model;
    if (const int code = LoadRsmModel(path, model))
        return code;
    return RegisterModel(std::move(model));
}

int RegisterModel(std::unique_ptr<tlvReservoirModel> model)
{
    // Callers give up ownership in either case; a null pointer is refused before its name is asked
    // for.
    if (!model)
        return -1;
    int newId = 0;
    // A case opened from result files counts its name; a run summary case keeps the one it has.
    if (model->GetCaseName().empty())
        g_resModelManager->AddModel(std::move(model), &newId);
    else
        g_resModelManager->RegisterCase(std::move(model), &newId);
    return newId;
}

int SelectModel(int id)
{
    return g_resModelManager->SelectModel(id);
}

std::string GetCurrentModelName()
{
    return g_resModelManager->GetCurrentModelName();
}

std::string GetLoadingFileName()
{
    return g_resModelManager->GetLoadingFileName();
}

int GetGridDimensions(std::vector<int>& dims)
{
    return GetGridDimensions(Current(), dims);
}

int GetGridDimensions(const tlvReservoirModel* model, std::vector<int>& dims)
{
    dims.clear();
    const tlvGeologicalModel* grid = GeologicalModelOf(model);
    if (!grid)
        return -114;
    dims = {grid->m_nx, grid->m_ny, grid->m_nz};
    return 0;
}

int GetGeoProperty(const std::string& name, std::vector<float>& values)
{
    return GetGeoProperty(Current(), name, values);
}

int GetGeoProperty(const tlvReservoirModel* model, const std::string& name, std::vector<float>& values)
{
    values.clear();
    const tlvGeologicalModel* grid = GeologicalModelOf(model);
    if (!grid)
        return -114;
    // An unknown name is no error here: the result is 0 with values empty, so callers must look at
    // the size to tell.
    if (tlvGeologicalProperty* property = grid->FindRealProperty(name))
        property->CopyRealValues(values);
    return 0;
}

const std::vector<int32_t>* GetActiveCellArray()
{
    return GetActiveCellArray(Current());
}

const std::vector<int32_t>* GetActiveCellArray(const tlvReservoirModel* model)
{
    const tlvGeologicalModel* grid = GeologicalModelOf(model);
    // Points into the case's own grid without copying, so the pointer must not be used after that
    // grid is gone.
    return grid ? &grid->m_activeMap : nullptr;
}

void CellIndexToIJK(int nx, int ny, int nz, int index, int& i, int& j, int& k)
{
    // The outputs are zeroed before the throw, so a caller that catches it finds no stale indices.
    // An index beyond the last cell is not refused and gives a k above nz.
    if (nx <= 0 || ny <= 0 || nz <= 0 || index <= 0) {
        i = j = k = 0;
        throw std::invalid_argument("Dimensions are not input correctly.");
    }
    // Integer arithmetic: quotients in single precision go wrong beyond 2^24 cells.
    const int64_t layer = int64_t(nx) * ny;
    // The index is 1-based, the division needs 0-based. In a grid of 10 by 5 by 3, index 63
    // becomes 62: k = 62 / 50 + 1 = 2, the rest 12 gives j = 12 / 10 + 1 = 2 and i = 12 % 10 + 1 =
    // 3.
    const int64_t zeroBased = int64_t(index) - 1;
    k = int(zeroBased / layer + 1);
    const int64_t inLayer = zeroBased % layer;
    j = int(inLayer / nx + 1);
    i = int(inLayer % nx + 1);
}

int ComputeCellCorners(const std::vector<int>& dims, const std::vector<double>& coord,
                       const std::vector<double>& zcorn, const std::vector<double>& mapaxes,
                       std::vector<double>& corners)
{
    if (dims.size() != 3 || !(mapaxes.empty() || mapaxes.size() == 6))
        return -105;
    const int nx = dims[0], ny = dims[1], nz = dims[2];
    // Non-positive dimensions are bad input for this code, not an exception out of the interface.
    if (nx <= 0 || ny <= 0 || nz <= 0)
        return -105;
    const int64_t cells = int64_t(nx) * ny * nz;
    // Six coordinates for each of the (nx + 1) * (ny + 1) pillars and eight depths per cell: a
    // single cell needs 24 and 8 values. The loops below rely on these lengths.
    if (int64_t(coord.size()) != 6 * (int64_t(nx) + 1) * (int64_t(ny) + 1) || int64_t(zcorn.size()) != 8 * cells)
        return -111;

    corners.clear();
    // Eight corners of three coordinates make 24 values per cell.
    corners.resize(std::size_t(24 * cells));
    tlvTransform2D transform;
    // Without mapaxes the transform stays as constructed.
    if (mapaxes.size() == 6)
        transform.SetMapAxes({float(mapaxes[0]), float(mapaxes[1])}, {float(mapaxes[2]), float(mapaxes[3])},
                             {float(mapaxes[4]), float(mapaxes[5])});
    // The pillar table works on floats, so the corners have single precision although they are
    // returned as doubles.
    const std::vector<float> coordf(coord.begin(), coord.end());
    const std::vector<float> zcornf(zcorn.begin(), zcorn.end());
    const tlvPillarTable pillars(nx, ny, coordf.data(), transform);
    tlvPoint3f cell[8];
    // Written straight through in loop order, i fastest and k slowest, so the 0-based cell (i, j,
    // k) starts at 24 * (i + nx * (j + ny * k)). In a 2 by 2 by 1 grid the last cell starts at 72.
    double* out = corners.data();
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                pillars.CellCorners(i, j, k, zcornf.data(), cell);
                for (const tlvPoint3f& p : cell) {
                    *out++ = p.x;
                    *out++ = p.y;
                    *out++ = p.z;
                }
            }
    return 0;
}
