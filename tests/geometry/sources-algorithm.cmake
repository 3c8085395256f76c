set(GEOMETRY_TESTS_ALGORITHM
  tlvVoronoiTest.cpp
  tlvVoronoiLatticeTest.cpp
  KMeansTest.cpp
  tlvGsKrigingTest.cpp
  tlvGContourTest.cpp
  tlvTriangulatorTest.cpp
)
