// The INIT file's TAB array turned back into deck keywords: saturation functions, oil, water and
// gas PVT tables. Every block is checked against TAB before it is read and before the file is
// created, so a damaged INIT file gives a code and no file.

#include "results/TableText.h"
#include "results/tlvEclDataItem.h"
#include "results/tlvGeologicalModel.h"

#include <fstream>
#include <string>

using tabletext::FitsTab;
using tabletext::FormatValue;
using tabletext::IsEndMarker;
using tabletext::WriteRuleLine;
using tabletext::WriteValue;

namespace {

// For codes 1 to 7 the three tests work like bits: 1 for oil, 2 for water, 4 for gas. Code 5 is
// therefore oil and gas, and 7 is all three.
bool HasOil(int phase)
{
    return phase == 1 || phase == 3 || phase == 5 || phase == 7;
}
bool HasWater(int phase)
{
    return phase == 2 || phase == 3 || phase == 6 || phase == 7;
}
bool HasGas(int phase)
{
    return phase == 4 || phase == 5 || phase == 6 || phase == 7;
}

// A saturation block: per column, table by table, row by row.
struct SaturationBlock
{
    // start is a 1-based position in TAB, as the INIT file gives it; the accessors subtract 1. The
    // block only points at the array, so the model's TAB must outlive it.
    const std::vector<double>* tab = nullptr;
    int64_t start = 0;
    int64_t rows = 0;
    int64_t tables = 0;

    // Has to be true before Value is used, since Value does no bounds check of its own. The signs
    // are tested first because two negative counts would multiply to a positive size.
    bool Fits(int columns) const
    {
        return rows >= 0 && tables >= 0 && FitsTab(*tab, start, columns * rows * tables);
    }
    // Rows vary fastest, then tables, then columns. With start 101, 20 rows and 2 tables, table 1,
    // row 3, column 2 lies at index 100 + 3 + 20 + 80 = 203.
    double Value(int64_t table, int64_t row, int column) const
    {
        return (*tab)[std::size_t(start - 1 + row + table * rows + column * tables * rows)];
    }
};

// The oil PVT block: per column, table, node, row.
struct OilBlock
{
    // nodeStart is the 1-based position of a separate list with the node values; the block at
    // start holds only the rows that belong to those nodes.
    const std::vector<double>* tab = nullptr;
    int64_t start = 0;
    int64_t nodeStart = 0;
    int64_t nodes = 0; // NR
    int64_t rows = 0;  // NP
    int64_t tables = 0;

    // With start 1, 10 rows, 5 nodes and 2 tables, table 1, node 2, row 3, column 1 lies at index
    // 3 + 20 + 50 + 100 = 173. The caller must have checked the block against TAB.
    double Value(int64_t table, int64_t node, int64_t row, int column) const
    {
        return (*tab)[std::size_t(start - 1 + row + node * rows + table * nodes * rows +
                                  column * tables * nodes * rows)];
    }
};

// The gas PVT block: per column, table, node, row.
struct GasBlock
{
    // Laid out like the oil block, but its node list is shared by all tables, whether the gas is
    // wet or dry.
    const std::vector<double>* tab = nullptr;
    int64_t start = 0;
    int64_t nodeStart = 0;
    int64_t nodes = 0; // NA
    int64_t rows = 0;  // NB
    int64_t tables = 0;

    double Value(int64_t table, int64_t node, int64_t row, int column) const
    {
        return (*tab)[std::size_t(start - 1 + row + node * rows + table * nodes * rows +
                                  column * tables * nodes * rows)];
    }
};

// Rows of one saturation table, a row per line; the table ends with " /" after its last row, or
// on a line of its own where an end marker cuts it short. The INIT's three-phase oil block repeats
// a saturation where the water and gas nodes meet; a deck parser refuses a repeated saturation, so
// a row whose first value prints as the previous row's is left out.
void WriteSaturationRows(std::ostream& out, const SaturationBlock& block, int64_t table, int columns)
{
    // The comparison is made on printed text because that is what a deck parser sees: two values
    // that differ only beyond the printed digits would still be a repeat.
    std::string previous;
    bool written = false;
    bool lastWritten = false;
    bool cut = false;
    for (int64_t j = 0; j < block.rows; ++j) {
        const double first = block.Value(table, j, 0);
        if (IsEndMarker(first)) {
            cut = true;
            break;
        }
        const std::string text = FormatValue(first, -1);
        // For first values 0.2, 0.2, 0.4 the second row is skipped and two rows are written.
        // previous changes only when a row is written, so a run of repeats collapses into its
        // first row.
        lastWritten = !(written && text == previous);
        if (!lastWritten)
            continue;
        // The line break goes before a row, not after it, so the last row's line is still open for
        // the closing slash.
        if (written)
            out << '\n';
        for (int k = 0; k < columns; ++k)
            WriteValue(out, block.Value(table, j, k), 12, -1);
        previous = text;
        written = true;
    }
    // The slash joins the last row only if the loop ended on a row that was written. After an end
    // marker or a skipped last row it gets its own line, and a table without rows is just the
    // slash.
    if (written && !cut && lastWritten) {
        out << " /\n";
        return;
    }
    if (written)
        out << '\n';
    out << " /\n";
}

} // namespace

// 30 entries are enough for the exports here, whose highest TABDIMS index is 29. Each of them
// calls this before it indexes m_tabdims.
int tlvGeologicalModel::CheckInitTables() const
{
    return (m_tab.empty() || m_tabdims.size() < 30) ? kExportNoInitTables : 0;
}

// Writes a water, a gas and an oil section in that order. A phase the model lacks leaves a remark
// in place of its keyword.
int tlvGeologicalModel::ExportSaturationTables(const std::string& path) const
{
    if (const int code = CheckInitTables())
        return code;
    const int phase = m_phase;
    const bool water = HasWater(phase);
    const bool gas = HasGas(phase);
    const bool oil = !(phase == 2 || phase == 4 || phase == 6);
    const int oilColumns = phase == 7 ? 3 : 2;
    // Each group of TABDIMS entries gives start, rows and tables. The oil group is not contiguous:
    // 26, then 28 and 29.
    const SaturationBlock waterBlock{&m_tab, m_tabdims[20], m_tabdims[21], m_tabdims[22]};
    const SaturationBlock gasBlock{&m_tab, m_tabdims[23], m_tabdims[24], m_tabdims[25]};
    const SaturationBlock oilBlock{&m_tab, m_tabdims[26], m_tabdims[28], m_tabdims[29]};
    // Only blocks of phases that are present are checked, because the entries of an absent phase
    // are never used to read TAB. Oil needs three columns when all three phases are present
    // (SOF3), otherwise two (SOF2).
    if ((water && !waterBlock.Fits(3)) || (gas && !gasBlock.Fits(3)) || (oil && !oilBlock.Fits(oilColumns)))
        return kEclRecordCorrupt;

    std::ofstream out(path);
    if (!out)
        return -1;

    WriteRuleLine(out);
    if (water) {
        out << "-- Water saturation tables (" << waterBlock.tables << "). " << '\n';
        WriteRuleLine(out);
        out << "SWFN" << '\n';
        for (int64_t i = 0; i < waterBlock.tables; ++i) {
            out << "-- Tabele " << i + 1 << '\n';
            WriteSaturationRows(out, waterBlock, i, 3);
        }
    } else {
        out << "-- No water phase " << '\n';
        WriteRuleLine(out);
    }

    WriteRuleLine(out);
    if (gas) {
        out << "-- Gas saturation tables (" << gasBlock.tables << ")" << '\n';
        WriteRuleLine(out);
        out << "SGFN" << '\n';
        for (int64_t i = 0; i < gasBlock.tables; ++i) {
            out << "--Tabele:" << i + 1 << '\n';
            WriteSaturationRows(out, gasBlock, i, 3);
        }
    } else {
        out << "-- No gas phase " << '\n';
        WriteRuleLine(out);
    }

    WriteRuleLine(out);
    if (oil) {
        out << "-- Oil saturation tables (" << oilBlock.tables << ")" << '\n';
        WriteRuleLine(out);
        out << (oilColumns == 3 ? "SOF3" : "SOF2") << '\n';
        for (int64_t i = 0; i < oilBlock.tables; ++i) {
            out << "-- Tabele:" << i + 1 << '\n';
            WriteSaturationRows(out, oilBlock, i, oilColumns);
        }
    } else {
        out << "-- No oil phase" << '\n';
        WriteRuleLine(out);
    }
    // Closing flushes the buffer, so a write that fails only at that moment, on a full disk for
    // instance, still turns the result into -1.
    out.close();
    return out ? 0 : -1;
}

// tables is emptied first, so after an error code it holds nothing from an earlier call. On
// success it has one entry per table, with ids from 1, even if a table's node list is empty.
int tlvGeologicalModel::BuildOilPvtTables(tlvOilPvtTables& tables) const
{
    tables.Clear();
    if (const int code = CheckInitTables())
        return code;
    if (!HasOil(m_phase))
        return -122;
    const bool live = !m_logihead.empty() && m_logihead[0] != 0;
    const OilBlock block{&m_tab, m_tabdims[6], m_tabdims[7], m_tabdims[8], m_tabdims[9], m_tabdims[10]};
    // The counts are tested for sign before the products are formed. The node list needs tables *
    // nodes entries for live oil but just nodes for dead oil.
    if (block.nodes < 0 || block.rows < 0 || block.tables < 0 ||
        !FitsTab(m_tab, block.start, 3 * block.tables * block.nodes * block.rows) ||
        !FitsTab(m_tab, block.nodeStart, live ? block.tables * block.nodes : block.nodes))
        return kEclRecordCorrupt;

    // Dead oil keeps one node list for every table; live oil one per table.
    auto nodeValues = [&](int64_t table) {
        std::vector<double> values;
        // With nodeStart 501 and 20 nodes, the third live table starts at index 500 + 2 * 20 =
        // 540, while a dead-oil table starts at 500 whatever its number.
        const int64_t first = block.nodeStart - 1 + (live ? table * block.nodes : 0);
        // An end marker shortens the list for this table only. The strides in OilBlock::Value keep
        // using the full node count.
        for (int64_t f = 0; f < block.nodes; ++f) {
            const double value = m_tab[std::size_t(first + f)];
            if (IsEndMarker(value))
                break;
            values.push_back(value);
        }
        return values;
    };

    for (int64_t c = 0; c < block.tables; ++c) {
        auto nodes = std::make_unique<tlvPvtNodeList>();
        const std::vector<double> values = nodeValues(c);
        for (std::size_t f = 0; f < values.size(); ++f) {
            auto node = std::make_unique<st_tlv_pvt_node>();
            node->Rs = values[f];
            for (int64_t r = 0; r < block.rows; ++r) {
                const double pressure = block.Value(c, int64_t(f), r, 0);
                if (IsEndMarker(pressure))
                    break;
                // The columns hold pressure, 1/Bo and 1/(Bo·μo). For 0.8 and 0.4, Bo is 1 / 0.8 =
                // 1.25 and the viscosity is 1 / (0.4 / 0.8) = 2.
                const double inverseBo = block.Value(c, int64_t(f), r, 1);
                node->pressure.push_back(pressure);
                node->Bo.push_back(1.0 / inverseBo);
                node->viscosity.push_back(1.0 / (block.Value(c, int64_t(f), r, 2) / inverseBo));
            }
            // A live node without rows would give a PVTO record with no closing slash, since
            // WritePvto puts the slash on the last row.
            if (live && node->pressure.empty())
                continue;
            nodes->Add(values[f], std::move(node));
        }
        tables.Add(int(c + 1), std::move(nodes));
    }
    return 0;
}

// Each node is one record: Rs, then its rows, with " /" on the last. A lone "/" closes the table.
// The pressure, Bo and viscosity lists of a node must be equally long, as BuildOilPvtTables makes
// them.
int tlvGeologicalModel::WritePvto(std::ostream& out, const tlvOilPvtTables& tables, int precision) const
{
    WriteRuleLine(out);
    out << "-- Oil PVT tables (" << (m_tabdims.size() > 10 ? m_tabdims[10] : 0) << "). " << '\n';
    WriteRuleLine(out);
    out << "PVTO" << '\n';
    for (std::size_t i = 0; i < tables.Size(); ++i) {
        out << "-- Tabele " << i + 1 << '\n';
        const tlvPvtNodeList& nodes = *tables.At(i);
        for (std::size_t f = 0; f < nodes.Size(); ++f) {
            const st_tlv_pvt_node& node = *nodes.At(f);
            WriteValue(out, node.Rs, 10, precision);
            for (std::size_t k = 0; k < node.pressure.size(); ++k) {
                // The 10 blanks stand in for the Rs column, so later rows line up under the first.
                if (k > 0)
                    out << std::string(10, ' ');
                WriteValue(out, node.pressure[k], 12, precision);
                WriteValue(out, node.Bo[k], 12, precision);
                WriteValue(out, node.viscosity[k], 12, precision);
                if (k + 1 == node.pressure.size())
                    out << " /";
                out << '\n';
            }
        }
        out << "/" << '\n';
    }
    return 0;
}

int tlvGeologicalModel::ExportOilPvt(const std::string& path) const
{
    tlvOilPvtTables tables;
    if (const int code = BuildOilPvtTables(tables))
        return code;
    std::ofstream out(path);
    if (!out)
        return -1;
    // The same flag decided how the tables were built, so the keyword matches their content: PVTO
    // for live oil, PVDO for dead oil.
    const bool live = !m_logihead.empty() && m_logihead[0] != 0;
    if (live) {
        WritePvto(out, tables, 4);
    } else {
        WriteRuleLine(out);
        out << "-- Oil PVT tables (" << m_tabdims[10] << "). " << '\n';
        WriteRuleLine(out);
        out << "PVDO" << '\n';
        for (std::size_t i = 0; i < tables.Size(); ++i) {
            out << "-- Tabele " << i + 1 << '\n';
            const tlvPvtNodeList& nodes = *tables.At(i);
            if (nodes.Size() == 0)
                continue;
            // PVDO has no Rs column, so Rs is not written and the rows come from the first node
            // alone.
            const st_tlv_pvt_node& node = *nodes.At(0);
            for (std::size_t k = 0; k < node.pressure.size(); ++k) {
                WriteValue(out, node.pressure[k], 12, 3);
                WriteValue(out, node.Bo[k], 12, 3);
                WriteValue(out, node.viscosity[k], 12, 3);
                if (k + 1 == node.pressure.size())
                    out << " /";
                out << '\n';
            }
        }
    }
    out.close();
    return out ? 0 : -1;
}

// Unlike oil and gas, water has a single row of five values per table, so there are no nodes and
// no row count to read.
int tlvGeologicalModel::ExportWaterPvt(const std::string& path) const
{
    if (const int code = CheckInitTables())
        return code;
    if (!HasWater(m_phase))
        return -122;
    const int64_t start = m_tabdims[11];
    const int64_t tables = m_tabdims[12];
    if (tables < 0 || !FitsTab(m_tab, start, 5 * tables))
        return kEclRecordCorrupt;
    std::ofstream out(path);
    if (!out)
        return -1;
    WriteRuleLine(out);
    out << "-- Water PVT tables (" << tables << ")" << '\n';
    WriteRuleLine(out);
    out << "PVTW" << '\n';
    // Per table the INIT holds Pref, 1/Bw, Cw, 1/(Bw·μw) and Cw − Cv.
    auto value = [&](int64_t table, int column) {
        // Tables vary fastest here. With start 201 and 3 tables, column 2 of table 1 is at index
        // 200 + 1 + 2 * 3 = 207.
        return m_tab[std::size_t(start - 1 + table + column * tables)];
    };
    for (int64_t i = 0; i < tables; ++i) {
        out << "-- Tabele " << i + 1 << '\n';
        if (IsEndMarker(value(i, 0)))
            break;
        WriteValue(out, value(i, 0), 12, -1);
        WriteValue(out, 1.0 / value(i, 1), 12, -1);
        WriteValue(out, value(i, 2), 12, -1);
        // Dividing 1/Bw by 1/(Bw·μw) leaves the viscosity: 0.98 / 1.96 = 0.5.
        WriteValue(out, value(i, 1) / value(i, 3), 12, -1);
        // Column 4 holds Cw − Cv, so taking it from Cw gives back Cv.
        WriteValue(out, value(i, 2) - value(i, 4), 12, -1);
        out << " /" << '\n';
    }
    out.close();
    return out ? 0 : -1;
}

// The second LOGIHEAD flag chooses the form: PVTG with a record per pressure node for wet gas,
// PVDG with one record per table for dry gas. A missing flag means dry.
int tlvGeologicalModel::ExportGasPvt(const std::string& path) const
{
    if (const int code = CheckInitTables())
        return code;
    if (!HasGas(m_phase))
        return -122;
    const bool wet = m_logihead.size() > 1 && m_logihead[1] != 0;
    // Wet-gas INIT files hold the rows per pressure node at TABDIMS 15 and the node count at 16.
    const GasBlock block{&m_tab,
                         m_tabdims[13],
                         m_tabdims[14],
                         wet ? m_tabdims[16] : m_tabdims[15],
                         wet ? m_tabdims[15] : m_tabdims[16],
                         m_tabdims[17]};
    // The node list is checked for nodes entries only, not nodes times tables, because one list
    // serves all tables.
    if (block.nodes < 0 || block.rows < 0 || block.tables < 0 ||
        !FitsTab(m_tab, block.start, 3 * block.tables * block.nodes * block.rows) ||
        !FitsTab(m_tab, block.nodeStart, block.nodes))
        return kEclRecordCorrupt;
    // The list may end up shorter than block.nodes. It then limits the loops below, while Value
    // goes on using the full count for its strides.
    std::vector<double> nodes;
    for (int64_t q = 0; q < block.nodes; ++q) {
        const double value = m_tab[std::size_t(block.nodeStart - 1 + q)];
        if (IsEndMarker(value))
            break;
        nodes.push_back(value);
    }

    std::ofstream out(path);
    if (!out)
        return -1;
    WriteRuleLine(out);
    out << (wet ? "-- Wet Gas PVT tables (" : "-- Dry Gas PVT tables (") << block.tables << "). " << '\n';
    WriteRuleLine(out);
    out << (wet ? "PVTG" : "PVDG") << '\n';
    // Per row the INIT holds Pg (dry) or Rv (wet), 1/Bg and 1/(Bg·μg).
    auto writeRow = [&](int64_t t, int64_t q, int64_t k, int first, int second, int third) {
        // Both results divide by or into 1/Bg: with 200 and 10000 in the last two columns, Bg is
        // 0.005 and the viscosity is 1 / (10000 / 200) = 0.02.
        const double inverseBg = block.Value(t, q, k, 1);
        WriteValue(out, block.Value(t, q, k, 0), 12, first);
        WriteValue(out, 1.0 / inverseBg, 12, second);
        WriteValue(out, 1.0 / (block.Value(t, q, k, 2) / inverseBg), 12, third);
    };
    for (int64_t t = 0; t < block.tables; ++t) {
        out << "-- Tabele " << t + 1 << '\n';
        if (!wet) {
            // One record per table: the rows of every node, then one " /".
            bool written = false;
            for (std::size_t q = 0; q < nodes.size(); ++q) {
                // The row limit is tested before the marker, so Value is not called past the
                // node's last row. A marker ends this node's rows, and the next node carries on in
                // the same record.
                for (int64_t k = 0; k < block.rows && !IsEndMarker(block.Value(t, int64_t(q), k, 0)); ++k) {
                    if (written)
                        out << '\n';
                    writeRow(t, int64_t(q), k, 3, 3, 3);
                    written = true;
                }
            }
            out << " /" << '\n';
            continue;
        }
        // One record per pressure node, each ending with " /", and an empty record after the table.
        for (std::size_t q = 0; q < nodes.size(); ++q) {
            // The node value fills a column of width 10, which the later rows of this node leave
            // blank.
            WriteValue(out, nodes[q], 10, 4);
            for (int64_t k = 0; k < block.rows && !IsEndMarker(block.Value(t, int64_t(q), k, 0)); ++k) {
                if (k > 0)
                    out << '\n' << std::string(10, ' ');
                writeRow(t, int64_t(q), k, 8, 6, 5);
            }
            out << " /" << '\n';
        }
        out << "/" << '\n';
    }
    out.close();
    return out ? 0 : -1;
}
