#pragma once

#include <map>
#include <string>
#include <vector>

class QImage;
namespace talven::canvas {
class tlvViewport;
}

namespace pagetest {

// The results-tree key of a summary item: "SIM@case@depth@path".
std::string SimKey(int caseId, int depth, const std::string& path);

// The vectors OPM's summary reader gives for the keys ("WOPR:PROD", "TIME"), values widened to
// double; empty when python3-opm-common is absent.
std::map<std::string, std::vector<double>> OpmVectors(const std::string& deck, const std::vector<std::string>& keys);

// Points of the viewport's visible curves drawn as high as the legend entries reach (their
// lowest entry's top + 18 pixels): points a legend may cover. Read after the page is drawn, when
// the legends have their places.
int PointsUnderLegends(const talven::canvas::tlvViewport& viewport);

// How the map labels of the viewport's last draw read in the picture of it: the pairs of
// label boxes that overlap, and the lowest contrast ratio (1 to 21, as for text on screens)
// between a label's text colour and what lies behind it, sampled on the rim of its box where
// no glyph reaches.
struct LabelReading {
    int overlappingPairs = 0;
    double worstContrast = 21.0;
    std::string worstLabel;
};
LabelReading ReadMapLabels(const talven::canvas::tlvViewport& viewport, const QImage& image);

} // namespace pagetest
