#pragma once

#include "geometry/voronoiRecords.h"

#include <string>
#include <vector>

class tlvReduGeoGrid;

// Readers of the feature-model grid file (".kqg": the Voronoi cells as polygons) and the
// connection file (".kqc": the reduced connections with TRANS, VOLUME and INTERSECTS). The
// writers are tlvEclDatafile::WriteFeatureGridFile and WriteFeatureConnectionFile.

// 0, or -1 when the file does not open (the list is then empty). A cell whose centre has fewer
// than two values or whose vertex record is empty is skipped and named in problems.
int ReadFeatureGridFile(const std::string& path, std::vector<talven::geometry::st_voronoi_cell>& cells,
                        std::vector<std::string>* problems = nullptr);

// Replaces the grid's connections and their three tables: 0, or -1 when the file does not open
// or holds no cell count (the grid is then left as it was). A connection with a cell outside
// the count is skipped and named in problems. The grid's counts and properties stay.
int ReadFeatureConnectionFile(const std::string& path, tlvReduGeoGrid& grid,
                              std::vector<std::string>* problems = nullptr);
