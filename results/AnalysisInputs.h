#pragma once

// The arrays the flow-field indices read, by name: the computations look them up from these
// lists and the missing-input query names from the same lists what a case lacks.
inline constexpr const char* kOilPotentialInitArrays[] = {"DZ", "PORO", "PERMX"};
inline constexpr const char* kOilPotentialRestartArrays[] = {"OIL_DEN", "BO",       "SOIL",    "OILKR",
                                                             "WATKR",   "OIL_VISC", "WAT_VISC"};
inline constexpr const char* kFlowDynamicsInitArrays[] = {"PORO"};
// The last two are read only on grids of two layers or more.
inline constexpr const char* kFlowDynamicsRestartArrays[] = {"FLOOILI+", "FLOOILJ+", "FLOWATI+", "FLOWATJ+",
                                                             "RPORV",    "FLOOILK+", "FLOWATK+"};
inline constexpr int kFlowDynamicsLayeredArrays = 2;
// Written by the oil-potential and flow-dynamics steps, read by the classification.
inline constexpr const char* kScalarFieldRestartArrays[] = {"SYYQL", "SDLXQD"};
// Times of flight and pore volume, written by a streamline simulator.
inline constexpr const char* kLorenzRestartArrays[] = {"TIME_END", "TIME_BEG", "RPORV"};
