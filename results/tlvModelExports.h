#pragma once

#include "util/tlvIdPtrVector.h"

#include <vector>

// Codes of the include-file exports besides 0, -1 (the file cannot be written) and -122 (the run
// lacks the phase the export needs).
constexpr int kExportNoInitTables = -141;       // the INIT file held no TAB/TABDIMS
constexpr int kExportTableNotExtendable = -142; // a PVTO table with fewer than two nodes, or no pressure span
constexpr int kExportNoCornerPoints = -143;     // a grid without COORD/ZCORN (read from a GRID file)
// TABDIMS pointing outside TAB answers kEclRecordCorrupt (-125), like any other damaged INIT file.

// One dissolved-gas node of an oil PVT table. Row 0 is the saturated state at the bubble-point
// pressure; later rows are undersaturated states at higher pressures. Bo and viscosity are in deck
// units (the INIT file holds 1/Bo and 1/(Bo·μo)).
struct st_tlv_pvt_node
{
    double Rs = 0.0;
    std::vector<double> pressure;
    std::vector<double> Bo;
    std::vector<double> viscosity;
};

// The nodes of one table keyed by their dissolved gas ratio, in table order.
using tlvPvtNodeList = utils::tlvIdPtrVector<double, st_tlv_pvt_node>;
// The oil PVT tables keyed by their number from 1.
using tlvOilPvtTables = utils::tlvIdPtrVector<int, tlvPvtNodeList>;
