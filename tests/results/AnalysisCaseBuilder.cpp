/*
 * Builds a reservoir model in memory, without reading files. The constructor fixes the grid, the
 * active-cell lookup and the report times; the chained calls then add initial properties and
 * time-dependent arrays to the same model. An array asked for at every report time takes its times
 * from the list stored at construction.
 */
#include "tests/results/AnalysisCaseBuilder.h"

#include <algorithm>

namespace analysistest {

CaseBuilder::CaseBuilder(int nx, int ny, int nz, std::vector<int> inactive, std::vector<double> times,
                         float side)
{
    auto grid = std::make_shared<tlvGeologicalModel>();
    grid->m_nx = nx, grid->m_ny = ny, grid->m_nz = nz;
    grid->m_cellCount = nx * ny * nz;
    grid->m_gridGeometry = std::make_shared<tlvGridGeometry>();
    for (int g = 0; g < nx * ny * nz; ++g) {
        const bool active = std::find(inactive.begin(), inactive.end(), g) == inactive.end();
        // The list size is read before the push below, so it equals the position the cell is about
        // to take. With three cells and cell 1 inactive the map becomes 0, -1, 1 and the list 0,
        // 2.
        grid->m_activeMap.push_back(active ? int32_t(grid->m_activeList.size()) : -1);
        if (active)
            grid->m_activeList.push_back(g);
        // i runs fastest and k slowest: with nx 3 and ny 2, g 10 gives i 1, j 1, k 1.
        const int i = g % nx, j = (g / nx) % ny, k = g / (nx * ny);
        tlvCellGeometry* cell = grid->m_gridGeometry->AddCell(8);
        // Bit 0 of c steps in x, bit 1 in y and bit 2 down a layer. Corner 5 of cell 0 with side
        // 10 is at (10, 0, -10).
        for (int c = 0; c < 8; ++c)
            cell->m_points[std::size_t(c)] = {side * float(i + (c & 1)), side * float(j + ((c >> 1) & 1)),
                                              -10.0f * float(k + ((c >> 2) & 1))};
    }
    m_model->m_geologicalModel = grid;
    m_model->m_solution = std::make_shared<tlvSolutionResult>();
    m_model->m_solution->m_stepTimes = times;
}

CaseBuilder& CaseBuilder::Init(const std::string& name, std::vector<float> values)
{
    auto property = std::make_unique<tlvGeologicalProperty>(name, name);
    property->SetType(2);
    *property->GetRealArray() = std::move(values);
    m_model->m_geologicalModel->m_realProperties.Add(name, std::move(property));
    return *this;
}

CaseBuilder& CaseBuilder::Restart(const std::string& name, const std::vector<float>& values)
{
    for (const double t : m_model->m_solution->m_stepTimes)
        RestartAt(name, t, values);
    return *this;
}

CaseBuilder& CaseBuilder::RestartAt(const std::string& name, double time, const std::vector<float>& values)
{
    // The array must exist before the lookup below is dereferenced. Restart comes here once per
    // report time with the same name.
    m_model->m_solution->AddPropertyArray(name);
    m_model->m_solution->FindPropertyArray(name)->AddValues(time, values);
    return *this;
}

std::vector<float> CaseBuilder::Values(const std::string& name, double time) const
{
    tlvSolutionPropertyArray* array = m_model->m_solution->FindPropertyArray(name);
    // An unknown name and a time without values both end as null, and so as an empty result.
    tlvSolutionProperty* property = array ? array->FindAtTime(time) : nullptr;
    return property ? *property->GetRealArray() : std::vector<float>();
}

} // namespace analysistest
