set(RESULTS_TESTS_GRID
  CaseOpenTest.cpp
  CellGeometryTest.cpp
  CellPointsTest.cpp
  GridReadersTest.cpp
  GridRealCasesTest.cpp
  GridTestFiles.cpp
)
