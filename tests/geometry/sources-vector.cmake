set(GEOMETRY_TESTS_VECTOR
  VectorAndHullTest.cpp
)
