#pragma once

// A small case built in memory for the analysis-index tests: a box grid of square cells with
// chosen inactive cells, INIT properties and restart arrays at chosen report times.

#include "results/tlvReservoirModel.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace analysistest {

class CaseBuilder
{
  public:
    // Cells of side `side` at x = side·i, y = side·j; times are the report times in days.
    CaseBuilder(int nx, int ny, int nz, std::vector<int> inactive = {}, std::vector<double> times = {100.0},
                float side = 10.0f);

    int ActiveCount() const { return int(m_model->m_geologicalModel->m_activeList.size()); }
    CaseBuilder& Init(const std::string& name, std::vector<float> values);
    // The same values at every report time.
    CaseBuilder& Restart(const std::string& name, const std::vector<float>& values);
    CaseBuilder& RestartAt(const std::string& name, double time, const std::vector<float>& values);
    // One value for every active cell.
    std::vector<float> Fill(float value) const
    {
        return std::vector<float>(std::size_t(ActiveCount()), value);
    }
    // Values of the array at a report time; empty when there is none.
    std::vector<float> Values(const std::string& name, double time = 100.0) const;

    tlvReservoirModel& Model() { return *m_model; }
    tlvReservoirModel* operator->() { return m_model.get(); }

  private:
    std::unique_ptr<tlvReservoirModel> m_model = std::make_unique<tlvReservoirModel>();
};

} // namespace analysistest
