# File set, case manager, case and load sequence, grid and INIT readers, cell geometry, connections, top cells, flat interface for cases and grids.
set(RESULTS_GRID
  ResultsApi.cpp
  tlvCellGeometry.cpp
  tlvEclResultFile.cpp
  tlvGeoPropertyBag.cpp
  tlvGeologicalModel.cpp
  tlvGeologicalModelConnections.cpp
  tlvGeologicalModelReaders.cpp
  tlvGeologicalProperty.cpp
  tlvGridGeometry.cpp
  tlvPillarTable.cpp
  tlvReservoirModel.cpp
  tlvResModelManager.cpp
  tlvTransform2D.cpp
)
