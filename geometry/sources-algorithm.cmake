# Voronoi generator and cells, k-means, kriging, triangulator, contours.
set(GEOMETRY_ALGORITHM
  voronoiGenerator.cpp
  tlvVoronoi.cpp
  voronoiLocator.cpp
  KMeans.cpp
  covarSpherical.cpp
  tlvGsKriging.cpp
  tlvGContourLine.cpp
  tlvGContour.cpp
  tlvTriangulator.cpp
)
