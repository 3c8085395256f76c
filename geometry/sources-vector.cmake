# Vectors, rotations, hulls and cell volume.
set(GEOMETRY_VECTOR
  tlvQuaternion.cpp
  cellVolumeAndHull.cpp
)
