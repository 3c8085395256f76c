#include "results/tlvGeologicalModel.h"

#include <fstream>
#include <ios>

namespace {

// The keyword line, the values ten a line each followed by a blank, then "/".
void WriteGridKeyword(std::ostream& out, const char* name, const std::vector<float>& values)
{
    out << name << "      -- Exported " << '\n';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << values[i] << ' ';
        if ((i + 1) % 10 == 0)
            out << '\n';
    }
    if (values.size() % 10 != 0)
        out << '\n';
    out << "/" << '\n';
}

} // namespace

int tlvGeologicalModel::ExportCornerPointGrid(const std::string& path) const
{
    // A grid read from a GRID file has no corner-point arrays: empty keywords would be no grid.
    if (!m_coord || !m_zcorn || m_coord->empty() || m_zcorn->empty())
        return kExportNoCornerPoints;
    std::ofstream out(path);
    if (!out)
        return -1;
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(4);
    WriteGridKeyword(out, "COORD", *m_coord);
    WriteGridKeyword(out, "ZCORN", *m_zcorn);
    out.close();
    return out ? 0 : -1;
}
