#pragma once

#include <string>

class tlvEclDatafile;

// The options of the feature-point optimisation (the "opt." and "hwell." keys).
struct tlvFeaturePointOptions {
    int hwellCount = 0;      // horizontal wells; negative counts as 0
    int hwellPpw = 2;        // extra points per horizontal well; below 1 counts as 1
    int constrain = 0;       // points taken off the cluster count (absolute value)
    int level = 0;           // 0 no triangulation, 1 quality triangulation, 2 with conforming Delaunay
    int areaLevel = 1;       // halvings of the area limit when 1 or more
    bool areaUse = false;    // limit the triangle area to the hull area per cluster
    bool noEdgeInsertion = false;
    int algorithm = 0;       // 1 incremental, 2 sweep line, other the triangulator's default
};

// Codes of ComputeFeaturePoints.
enum tlvFeaturePointCode {
    kFpNoWellCells = -1,      // nothing extracted, or no active completion
    kFpNoClusters = -2,       // the cluster count is below 1
    kFpTooFewSamples = -3,    // fewer well cells than clusters
    kFpTooFewSeeds = -4,      // fewer than three distinct points to build cells around
};

// Chooses the model's feature points: the well cells' top centres clustered to one point per
// well (plus the horizontal-well points, minus the constraint), an expanded hull around them,
// and optionally a quality triangulation that adds points. Centres of empty clusters and
// repeated points are dropped, so every feature point is distinct and gets a cell of its own.
// On success the model's feature points and seed count are replaced and 0 is returned;
// otherwise a code and nothing changes. A triangulation failure arrives as an exception.
int ComputeFeaturePoints(tlvEclDatafile& model, const tlvFeaturePointOptions& options);

// The message a command shows for a code of ComputeFeaturePoints.
std::string FeaturePointMessage(int code);
