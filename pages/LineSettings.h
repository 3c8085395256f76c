#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace talven::canvas {
class tlvPlotAxis2D;
class tlvPlotLine;
} // namespace talven::canvas

// The look of one curve as a settings tree: "line.*" (plot and line visibility, colour, width),
// "point.*" (the first point's marker; only for a line with points) and "axis.*" (tick labels
// upright, tick count, decimals and the sides of each axis). Reading a key the tree lacks
// throws boost::property_tree::ptree_error.
void StoreLineSettings(const talven::canvas::tlvPlotLine& line, boost::property_tree::ptree& tree);
void ApplyLineSettings(const boost::property_tree::ptree& tree, talven::canvas::tlvPlotLine& line);
// name "horizontal" (sides top and bottom) or "vertical" (left and right).
void StoreAxisSettings(const talven::canvas::tlvPlotAxis2D& axis, boost::property_tree::ptree& tree,
                       const std::string& name);
void ApplyAxisSettings(const boost::property_tree::ptree& tree, talven::canvas::tlvPlotAxis2D& axis,
                       const std::string& name);
