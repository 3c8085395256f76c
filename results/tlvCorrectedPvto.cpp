// The live-oil tables of a run with saturated nodes appended beyond the last one, so that a
// restart at higher bubble-point pressures stays inside the table.

#include "results/tlvGeologicalModel.h"

#include <algorithm>
#include <fstream>

namespace {

// The saturated value at t on the line through (w, y2) and (v, y1); the mean when the two nodes
// share their bubble-point pressure.
double Saturated(double t, double v, double w, double y1, double y2)
{
    if (v == w)
        return (y1 + y2) / 2.0;
    return (t - w) * y1 / (v - w) + (t - v) * y2 / (w - v);
}

// Appends `count` nodes to one table: 0, or kExportTableNotExtendable.
int ExtendTable(tlvPvtNodeList& nodes, int count)
{
    if (nodes.Size() < 2)
        return kExportTableNotExtendable;
    double highest = nodes.At(0)->pressure.back();
    for (std::size_t f = 0; f < nodes.Size(); ++f)
        highest = std::max(highest, nodes.At(f)->pressure.back());
    const double lastBubble = nodes.Back()->pressure[0];
    const double step = (highest - 0.1 * (highest - lastBubble) - lastBubble) / count;
    for (int k = 1; k <= count; ++k) {
        const double t = lastBubble + k * step;
        const st_tlv_pvt_node& last = *nodes.Back();
        const st_tlv_pvt_node& before = *nodes.At(nodes.Size() - 2);
        const double v = last.pressure[0];
        const double w = before.pressure[0];
        // The undersaturated slope below runs from the last node to t; it has none at t = v.
        if (t == v)
            return kExportTableNotExtendable;
        const double rs = Saturated(t, v, w, last.Rs, before.Rs);
        const double bo = Saturated(t, v, w, last.Bo[0], before.Bo[0]);
        const double muLine = Saturated(t, v, w, last.viscosity[0], before.viscosity[0]);
        double mu = muLine + 0.5 * (last.viscosity[0] - muLine);
        if (mu < 0.0)
            mu = last.viscosity[0] * t / v;
        const double boHigh = bo - (highest - t) * (bo - last.Bo[0]) / (t - v);
        const double muHigh = mu - (highest - t) * (mu - last.viscosity[0]) / (t - v);
        auto node = std::make_unique<st_tlv_pvt_node>();
        node->Rs = rs;
        node->pressure = {t, highest};
        node->Bo = {bo, boHigh};
        node->viscosity = {mu, muHigh};
        nodes.Add(rs, std::move(node));
    }
    return 0;
}

} // namespace

int tlvGeologicalModel::ExportCorrectedPvto(const std::string& path, int nodeCount, int decimals) const
{
    if (const int code = CheckInitTables())
        return code;
    const bool live = !m_logihead.empty() && m_logihead[0] != 0;
    if (!live)
        return -122;
    tlvOilPvtTables tables;
    if (const int code = BuildOilPvtTables(tables))
        return code;
    if (nodeCount < 1)
        return kExportTableNotExtendable;
    for (std::size_t i = 0; i < tables.Size(); ++i)
        if (const int code = ExtendTable(*tables.At(i), nodeCount))
            return code;
    std::ofstream out(path);
    if (!out)
        return -1;
    WritePvto(out, tables, std::max(decimals, 0));
    out.close();
    return out ? 0 : -1;
}
