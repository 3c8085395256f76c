#pragma once

// The plot kind of a document window.
enum PLOT_TYPE {
    PT_LINE = 0,
    PT_GRIDMAP = 1,
    PT_STREAMLINE = 2,
    PT_LORENZ = 3,
    PT_COMPOSITE = 4,
    PT_DISPERSITY = 5,
    PT_WELLPROFILE = 6,
    PT_KQRESULT = 7,
    PT_NONE = 9,
};
