/*
 * Copies the look of a plot line and its two axes into a property tree and back. Storing and
 * applying use the same keys, so a key changed on one side must change on the other. Applying has
 * no defaults: a missing or unreadable value makes ptree's get throw. ApplyLineSettings therefore
 * gathers its values in locals and axis copies and touches the line only at the end.
 */
#include "pages/LineSettings.h"

#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"

using boost::property_tree::ptree;
using talven::canvas::tlvPlotAxis2D;
using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPointStyle;

namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;

// Forces the alpha byte to full and keeps the other three: 0x00112233 and 0x80112233 both become
// 0xff112233.
std::uint32_t Opaque(std::uint32_t colour)
{
    return colour | kOpaque;
}

// The two sides of an axis by its name: (key, side bit index) for the first and the second.
struct Sides {
    // The bits are indexes, as SetSideFlag takes them; HasSide wants a mask, so index 2 is passed
    // to it as 1u << 2 = 4.
    const char* first;
    int firstBit;
    const char* second;
    int secondBit;
};

Sides SidesOf(const std::string& name)
{
    if (name == "horizontal")
        return {"axis.top.visible", 0, "axis.bottom.visible", 1};
    // Every name but "horizontal" ends here, so a misspelt name would silently use the left and
    // right sides.
    return {"axis.left.visible", 2, "axis.right.visible", 3};
}

} // namespace

void StoreAxisSettings(const tlvPlotAxis2D& axis, ptree& tree, const std::string& name)
{
    const std::string prefix = "axis." + name;
    tree.put(prefix + ".showasvertical", axis.m_rotatedLabels);
    tree.put(prefix + ".majortick.count", axis.m_tickCount);
    tree.put(prefix + ".majortick.digits", axis.m_labelDigits);
    // The side keys do not contain the axis name: "axis.top.visible" stands beside
    // "axis.horizontal.majortick.count".
    const Sides sides = SidesOf(name);
    tree.put(sides.first, axis.HasSide(1u << sides.firstBit));
    tree.put(sides.second, axis.HasSide(1u << sides.secondBit));
}

// Changes the axis key by key, so an exception halfway leaves it partly changed. A caller that
// needs all or nothing passes a copy.
void ApplyAxisSettings(const ptree& tree, tlvPlotAxis2D& axis, const std::string& name)
{
    const std::string prefix = "axis." + name;
    axis.m_rotatedLabels = tree.get<bool>(prefix + ".showasvertical");
    axis.m_tickCount = tree.get<int>(prefix + ".majortick.count");
    axis.m_labelDigits = tree.get<int>(prefix + ".majortick.digits");
    axis.UpdateLabelFormat();
    const Sides sides = SidesOf(name);
    axis.SetSideFlag(sides.firstBit, tree.get<bool>(sides.first));
    axis.SetSideFlag(sides.secondBit, tree.get<bool>(sides.second));
}

void StoreLineSettings(const tlvPlotLine& line, ptree& tree)
{
    tree.put("line.plotvisible", line.m_visible);
    tree.put("line.visible", line.m_lineStyle.m_visible);
    tree.put("line.color", line.m_lineStyle.m_color);
    tree.put("line.width", line.m_lineStyle.m_width);
    // The first point's style stands for the whole line. Without points or styles there is no
    // front() to read, and the tree gets no point keys.
    if (line.GetPointCount() > 0 && !line.m_pointStyles.empty()) {
        const tlvPointStyle& point = line.m_pointStyles.front();
        tree.put("point.visible", point.m_visible);
        tree.put("point.color", point.m_fillColor);
        tree.put("point.size", point.m_symbolSize);
        tree.put("point.style", point.m_symbol);
        tree.put("point.border.width", point.m_border.m_width);
        tree.put("point.border.color", point.m_border.m_color);
        tree.put("point.border.visible", point.m_border.m_visible);
        tree.put("point.fill", point.m_filled);
    }
    StoreAxisSettings(line.XAxis(), tree, "horizontal");
    StoreAxisSettings(line.YAxis(), tree, "vertical");
}

void ApplyLineSettings(const ptree& tree, tlvPlotLine& line)
{
    // Read everything first, so a tree that lacks a key changes nothing of the line.
    const bool plotVisible = tree.get<bool>("line.plotvisible");
    const bool lineVisible = tree.get<bool>("line.visible");
    const std::uint32_t lineColour = Opaque(tree.get<std::uint32_t>("line.color"));
    const auto lineWidth = tree.get<std::uint64_t>("line.width");
    const bool hasPoints = line.GetPointCount() > 0;
    tlvPointStyle point; // border width 1, shown, black, filled, white, visible, circle, size 5
    point.m_border.m_color = kOpaque;
    // Point keys are required only if the target line has points. A tree stored from a line
    // without points lacks them, and applying it to a line with points throws here, before the
    // line is changed.
    if (hasPoints) {
        point.m_visible = tree.get<bool>("point.visible");
        point.m_fillColor = Opaque(tree.get<std::uint32_t>("point.color"));
        point.m_symbolSize = tree.get<std::uint64_t>("point.size");
        point.m_symbol = tree.get<int>("point.style");
        point.m_border.m_width = tree.get<std::uint64_t>("point.border.width");
        point.m_border.m_color = Opaque(tree.get<std::uint32_t>("point.border.color"));
        point.m_border.m_visible = tree.get<bool>("point.border.visible");
        point.m_filled = tree.get<bool>("point.fill");
    }
    // Copies take the new axis values, because ApplyAxisSettings may throw after it has already
    // changed some of them.
    tlvPlotAxis2D x = line.XAxis();
    tlvPlotAxis2D y = line.YAxis();
    ApplyAxisSettings(tree, x, "horizontal");
    ApplyAxisSettings(tree, y, "vertical");

    // No key is read from here on, so a bad tree can no longer stop the update halfway.
    line.m_visible = plotVisible;
    line.m_lineStyle.m_visible = lineVisible;
    line.m_lineStyle.m_color = lineColour;
    line.m_lineStyle.m_width = lineWidth;
    if (hasPoints)
        line.SetPointStyle(point);
    line.XAxis() = x;
    line.YAxis() = y;
}
