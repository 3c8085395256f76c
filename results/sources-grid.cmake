# File set, case manager, case and load sequence, grid and INIT readers, cell geometry, connections, top cells, flat interface for cases and grids.
set(RESULTS_GRID
)
