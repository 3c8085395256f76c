/*
 * Looks up the reduced grid's connection tables by name and prints the whole grid as a text
 * report. Print goes through the cells in index order, then the floating and integer properties,
 * then the connections. A partly filled grid still prints: a missing cell list shows as empty,
 * missing connections are skipped and a missing transmissibility table reads as 0.
 */
#include "deck/featuremodel/tlvReduGeoGrid.h"

tlvReduGeoGrid::tlvReduGeoGrid(std::size_t cellsPerLayer, std::size_t layers)
    : m_layers(layers), m_cellsPerLayer(cellsPerLayer)
{
}

// Names match exactly, including case. A known name also gives null while its table is unset, and
// the grid keeps ownership of the table.
const tlvPairTable* tlvReduGeoGrid::FindTable(const std::string& name) const
{
    if (name == "TRANS")
        return m_trans.get();
    if (name == "VOLUME")
        return m_volume.get();
    if (name == "INTERSECTS")
        return m_intersects.get();
    return nullptr;
}

namespace {

// Values each followed by two blanks, a line break after every perLine-th and after an
// incomplete last line.
template <typename T>
void PrintValues(std::ostream& out, const std::vector<T>& values, std::size_t perLine)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << values[i] << "  ";
        // With 9 per line, 20 values give rows of 9, 9 and 2, and the check after the loop ends
        // the last one; 18 values get no extra blank line.
        if ((i + 1) % perLine == 0)
            out << '\n';
    }
    if (values.size() % perLine != 0)
        out << '\n';
}

} // namespace

std::ostream& tlvReduGeoGrid::Print(std::ostream& out) const
{
    const std::size_t n = GetCellCount();
    out << ">>> Start to print Reduced Grid infomation.\n";
    out << "Total cell count: " << n << '\n';
    out << "Cells per layer: " << m_cellsPerLayer << "  No. of layers: " << m_layers << '\n';
    out << ">>> Cell mapping \n";
    for (std::size_t r = 0; r < n; ++r) {
        if (m_cellsPerLayer != 0 && r % m_cellsPerLayer == 0)
            out << "Layer index: " << r / m_cellsPerLayer << '\n';
        static const std::vector<int> kNone;
        // The lists may number fewer than the cells; the shared empty list then stands in, so
        // nothing is read past the end.
        const std::vector<int>& cells = r < m_cellLists.size() ? m_cellLists[r] : kNone;
        out << "CELL=" << r << "(" << cells.size() << ")" << '\n';
        for (std::size_t i = 0; i < cells.size(); ++i) {
            out << cells[i] << "  ";
            if ((i + 1) % 21 == 0)
                out << '\n';
        }
        out << " / \n";
    }
    out << ">>> Geological properties \n";
    for (std::size_t p = 0; p < m_doubleProps.Size(); ++p) {
        out << m_doubleProps.KeyAt(p) << "        --Property\n";
        PrintValues(out, *m_doubleProps.At(p), 9);
        out << "/\n";
    }
    for (std::size_t p = 0; p < m_intProps.Size(); ++p) {
        out << m_intProps.KeyAt(p) << "        --Property\n";
        PrintValues(out, *m_intProps.At(p), 21);
        out << "/\n";
    }
    out << ">>> Grid transmissibilities \n";
    if (m_connections) {
        for (std::size_t i = 0; i < m_connections->size(); ++i) {
            const tlvCellPair& pair = (*m_connections)[i];
            // Connections are numbered from 1. The lookup depends on the pair's order, so a value
            // stored only under (second, first) prints as 0.
            out << (i + 1) << "  " << pair.first << "  " << pair.second << "  "
                << (m_trans ? m_trans->Get(pair.first, pair.second) : 0.0) << '\n';
        }
    }
    out << ">>> Finished to print Reduced Grid infomation.\n";
    return out;
}
