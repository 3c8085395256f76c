#pragma once

#include "deck/featuremodel/tlvEclDatafile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fmtest {

// A box grid of nx × ny × nz cells of dx × dy × dz as COORD/ZCORN text, top at depth 1000.
std::string CornerPointGrid(int nx, int ny, int nz, double dx, double dy, double dz);

// A feature model of a deck text written into a temp folder (its reports go there too).
std::unique_ptr<tlvEclDatafile> ModelFromText(const std::string& text);
// A feature model of a fixture deck copied with its folder into a temp folder, so the reports
// written beside the deck stay out of the source tree.
std::unique_ptr<tlvEclDatafile> ModelFromFixture(const std::string& folder, const std::string& deck);

// Feature points at the centre of every source column, one reduced layer per source layer,
// then the Voronoi cells, the mapping and the reduced model. Returns the reduced build's code.
int ReduceOnColumns(tlvEclDatafile& model);
// The Voronoi cells of the model's feature points, one reduced layer per source layer, the
// mapping and the reduced model: the first failing step's code, or 0.
int ReduceOnFeaturePoints(tlvEclDatafile& model);

// What a simulator run in folder wrote for deck name, by array name (see the definition).
std::map<std::string, std::vector<double>> ReadRunArrays(const std::filesystem::path& folder, const std::string& name);

std::filesystem::path FixtureDeck(const std::string& folder, const std::string& deck);
// A copy of a fixture folder in a temp folder; the path of its deck.
std::filesystem::path CopyFixture(const std::string& folder, const std::string& deck);

} // namespace fmtest
