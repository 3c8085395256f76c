set(RESULTS_TESTS_GRID
  CaseOpenTest.cpp
  CellGeometryTest.cpp
  GridReadersTest.cpp
  GridRealCasesTest.cpp
  GridTestFiles.cpp
)
