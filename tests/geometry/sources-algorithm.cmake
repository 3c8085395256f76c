set(GEOMETRY_TESTS_ALGORITHM
  tlvVoronoiTest.cpp
)
