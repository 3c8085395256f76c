/*
 * Turns the user's selection XML into a plot definition, and that definition into a page of
 * comparison charts on the canvas. BuildCompositeDefinition writes a PLOTGROUP per cell with a
 * PLOT per curve, then sets the counts from which ComputePageCount derives the paging.
 * BuildCompositePage must run after it: it takes the groups that fall on m_curPage and has
 * BuildCompositeCell read the results and draw them. Curves without data come back as a list that
 * becomes user messages. StoreCurveStyles saves line looks under the line's name, the same key
 * BuildCompositeCell uses to find them when a page is rebuilt.
 */
#include "pages/CpondixDoc.h"

#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "pages/AxisRoom.h"
#include "pages/LineSettings.h"
#include "pages/SummarySeries.h"
#include "pages/pdxVectorPairTable.h"
#include "results/tlvResModelManager.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <map>

using boost::property_tree::ptree;
using talven::canvas::tlvPlotAxis2D;
using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPointStyle;
using talven::canvas::tlvViewport;
using tinyxml2::XMLElement;

namespace {

constexpr std::uint32_t kSimulatedRed = 0xff0000c8; // (200, 0, 0)
constexpr std::uint32_t kHistoryGreen = 0xff008000; // (0, 128, 0)
constexpr int kCrossSymbol = 4;

// A missing attribute reads as an empty string, because building a std::string from a null pointer
// is undefined behaviour.
std::string Attribute(const XMLElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value ? value : "";
}

// A null parent gives an empty list, so callers can loop without a check. The pointers still
// belong to the XML document and die when it is cleared.
std::vector<const XMLElement*> Children(const XMLElement* parent)
{
    std::vector<const XMLElement*> children;
    for (const XMLElement* child = parent ? parent->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement())
        children.push_back(child);
    return children;
}

// Both fields are element names from the selection's OBJECT branch: the outer tag gives the type,
// the tag inside it the name.
struct CompositeObject {
    std::string type; // "GROUP" or "WELL"
    std::string name;
};

// Appends the PLOT of one curve, and its history PLOT when history is wanted.
void AddCurves(tinyxml2::XMLDocument& xml, XMLElement& group, const pdxVectorPairTable& table,
               const std::string& caseId, const CompositeObject& object, const std::string& quantity, bool history)
{
    // The field is handled as a group object called FIELD, but its vectors start with F: a table
    // name GOPR becomes FOPR. A name that does not start with G, such as N/A, passes unchanged.
    auto vector = [&](bool historical) {
        std::string name =
            historical ? table.GetVector(quantity, object.type, true) : table.GetSimVector(quantity, object.type);
        if (object.name == "FIELD" && !name.empty() && name.front() == 'G')
            name.front() = 'F';
        return name;
    };
    // The simulated PLOT goes in before its history PLOT. Cells read them in this order, so the
    // simulated curve is normally the first of its quantity and the one that carries the axis.
    for (const bool historical : {false, true}) {
        if (historical && !history)
            break;
        // The element must come from the same document as the group, since tinyxml2 refuses to
        // insert nodes of another document.
        XMLElement* plot = xml.NewElement("PLOT");
        plot->SetAttribute("OBJTYPE", object.type.c_str());
        plot->SetAttribute("MODELID", caseId.c_str());
        plot->SetAttribute("OBJNAME", object.name.c_str());
        plot->SetAttribute("VECTNAME", vector(historical).c_str());
        // Simulated plots carry no HISTFLAG at all; BuildCompositeCell reads the absent attribute
        // as not historical.
        if (historical)
            plot->SetAttribute("HISTFLAG", "1");
        group.InsertEndChild(plot);
    }
}

// The look of a composite curve without a stored style: simulated curves as lines, the first of
// a cell red and the others in palette colours so that each can be told from the rest, history
// as green crosses.
void StyleCompositeCurve(tlvPlotLine& line, bool historical, int simulatedOrder)
{
    // The two looks exclude each other: history hides the line and keeps the marker, a simulated
    // curve hides the marker and its border and keeps the line. simulatedOrder has no effect on
    // history curves.
    tlvPointStyle marker;
    if (historical) {
        line.SetColor(kHistoryGreen);
        line.m_lineStyle.m_visible = false;
        marker.m_symbol = kCrossSymbol;
        marker.m_symbolSize = 3;
        marker.m_border.m_width = 2;
        marker.m_border.m_color = kHistoryGreen;
        marker.m_fillColor = kHistoryGreen;
    } else {
        // Order 0 takes the fixed red, so the palette is first asked for index 1, by the second
        // simulated curve.
        line.m_lineStyle.m_color = simulatedOrder == 0 ? kSimulatedRed : CurvePaletteColor(simulatedOrder);
        marker.m_visible = false;
        marker.m_border.m_visible = false;
    }
    line.SetPointStyle(marker);
}

// The range that holds every line's range of one axis (0 horizontal, 1 vertical); lines without
// points (a vector the case lacks) count only when no line has any.
void SharedRange(const std::vector<tlvPlotLine*>& lines, int axis, double& low, double& high)
{
    // The second pass runs only if the first found no line with points. Ranges 0..10 and 5..30
    // merge to 0..30. With an empty list low and high are left untouched, so callers initialise
    // them.
    bool found = false;
    for (const bool needPoints : {true, false}) {
        for (const tlvPlotLine* line : lines) {
            if (needPoints && line->GetPointCount() == 0)
                continue;
            const tlvPlotAxis2D& range = axis == 0 ? line->XAxis() : line->YAxis();
            low = found ? std::min(low, range.m_min) : range.m_min;
            high = found ? std::max(high, range.m_max) : range.m_max;
            found = true;
        }
        if (found)
            return;
    }
}

} // namespace

// Returns 0 on success, -2, -3 or -4 when SOURCE, OBJECT or PARAM is absent, and -1 when there is
// no root element or the group mode has nothing to make cells from. m_groupMode decides what a
// cell is: 0 a quantity, 1 an object, 2 a pair of object and quantity.
int CpondixDoc::BuildCompositeDefinition()
{
    const XMLElement* root = m_selectionXml->FirstChildElement();
    if (!root)
        return -1;
    bool history = false;
    // History is off unless SETTINGS has a HISTFLAG that differs from "0".
    if (const XMLElement* settings = root->FirstChildElement("SETTINGS")) {
        const char* flag = settings->Attribute("HISTFLAG");
        history = flag && std::string(flag) != "0";
    }
    const XMLElement* source = root->FirstChildElement("SOURCE");
    if (!source)
        return -2;
    const XMLElement* objectRoot = root->FirstChildElement("OBJECT");
    if (!objectRoot)
        return -3;
    const XMLElement* param = root->FirstChildElement("PARAM");
    if (!param)
        return -4;
    // Returns above this point keep the previous definition; from here on it is gone.
    m_plotDefXml->Clear();

    std::vector<std::string> cases;
    for (const XMLElement* item : Children(source))
        cases.push_back(Attribute(*item, "MODELID"));
    std::vector<CompositeObject> objects;
    // OBJECT is two levels deep: type elements on the outside, the objects of that type inside
    // them.
    for (const XMLElement* type : Children(objectRoot))
        for (const XMLElement* object : Children(type))
            objects.push_back({type->Name(), object->Name()});
    std::vector<std::string> quantities;
    for (const XMLElement* quantity : Children(param))
        quantities.push_back(quantity->Name());

    // Mode 2 divides by the number of objects further down, so an empty object list has to stop
    // here.
    if ((m_groupMode == 0 && quantities.empty()) || ((m_groupMode == 1 || m_groupMode == 2) && objects.empty()))
        return -1;

    tinyxml2::XMLDocument& xml = *m_plotDefXml;
    int plotCount = 0;
    int paramCount = 0;
    // Any other group mode leaves resRoot null and yields a definition with only a PAGE of zero
    // plots. newGroup dereferences resRoot, so it may be called only inside the block that checks
    // it.
    XMLElement* resRoot = m_groupMode >= 0 && m_groupMode <= 2 ? xml.NewElement("RESROOT") : nullptr;
    auto newGroup = [&]() {
        XMLElement* group = xml.NewElement("PLOTGROUP");
        resRoot->InsertEndChild(group);
        ++plotCount;
        return group;
    };
    if (resRoot) {
        xml.InsertEndChild(resRoot);
        if (m_groupMode == 0) {
            // Cases form the outer loop inside a cell, which keeps the curves of one case
            // together. Two cases and three objects with history give 2 * 3 * 2 = 12 PLOT elements
            // per quantity.
            for (const std::string& quantity : quantities) {
                XMLElement* group = newGroup();
                for (const std::string& caseId : cases)
                    for (const CompositeObject& object : objects)
                        AddCurves(xml, *group, *m_vectorPairs, caseId, object, quantity, history);
            }
            paramCount = plotCount;
        } else if (m_groupMode == 1) {
            for (const CompositeObject& object : objects) {
                XMLElement* group = newGroup();
                for (const std::string& caseId : cases)
                    for (const std::string& quantity : quantities)
                        AddCurves(xml, *group, *m_vectorPairs, caseId, object, quantity, history);
            }
            paramCount = plotCount;
        } else {
            // Objects form the outer loop, so the cells of one object are neighbours and a page of
            // paramCount cells shows exactly one object.
            for (const CompositeObject& object : objects)
                for (const std::string& quantity : quantities) {
                    XMLElement* group = newGroup();
                    for (const std::string& caseId : cases)
                        AddCurves(xml, *group, *m_vectorPairs, caseId, object, quantity, history);
                }
            // This gives the quantities per object: 3 objects and 4 quantities make 12 cells, and
            // 12 / 3 = 4 cells a page.
            paramCount = plotCount / static_cast<int>(objects.size());
        }
    }
    // PAGE is written after RESROOT as its sibling. BuildCompositePage searches forward from
    // RESROOT and would not find it in front.
    XMLElement* page = xml.NewElement("PAGE");
    page->SetAttribute("PARAMCOUNT", paramCount);
    xml.InsertEndChild(page);
    m_plotsPerPage = paramCount;
    // Must be set before ComputePageCount, which reads m_plotCount.
    m_plotCount = plotCount;
    ComputePageCount(paramCount);
    return 0;
}

// Also goes back to the first page, since the old page number may not exist under the new paging.
// It relies on m_plotCount and m_groupMode being current.
int CpondixDoc::ComputePageCount(int plotsPerPage)
{
    m_curPage = 0;
    // In mode 2 the page size follows the quantities, otherwise the grid. The page count rounds
    // up: 7 plots at 4 a page give (7 + 3) / 4 = 2 pages.
    m_pagePlots = m_groupMode == 2 ? plotsPerPage : m_pageRows * m_pageCols;
    // Rows, columns or a page size of 0 would divide by zero: such a page holds nothing.
    m_pageCount = m_pagePlots > 0 ? (m_plotCount + m_pagePlots - 1) / m_pagePlots : 0;
    return 0;
}

// Rebuilds the current page from scratch. Without a RESROOT it returns -1, with the canvas already
// emptied and the list of missing curves cleared.
int CpondixDoc::BuildCompositePage()
{
    m_canvas.RemoveAllViewports();
    m_missingCurves.clear();
    const XMLElement* root = m_plotDefXml->FirstChildElement("RESROOT");
    if (!root)
        return -1;
    int rows = std::max(m_pageRows, 1);
    int columns = std::max(m_pageCols, 1);
    const XMLElement* page = root->NextSiblingElement("PAGE");
    int paramCount = 0;
    // In mode 2 the configured rows stay and the columns grow until one object's quantities fit: 5
    // quantities in 2 rows need (5 + 1) / 2 = 3 columns.
    if (m_groupMode == 2 && page && page->QueryIntAttribute("PARAMCOUNT", &paramCount) == tinyxml2::XML_SUCCESS)
        columns = std::max((paramCount + rows - 1) / rows, 1);

    const std::vector<const XMLElement*> groups = Children(root);
    const size_t pagePlots = static_cast<size_t>(std::max(m_pagePlots, 0));
    const size_t first = static_cast<size_t>(std::max(m_curPage, 0)) * pagePlots;
    // The last page may be partly filled. If the page lies past the end, last is below first: the
    // cell count becomes 0 and the loop does not run.
    const size_t last = std::min(groups.size(), first + pagePlots);
    // A page with fewer cells than the grid holds gives them the whole page: the grid shrinks
    // to the columns and rows those cells fill.
    const int cells = last > first ? static_cast<int>(last - first) : 0;
    // For example, 4 cells in a 3 by 3 grid keep 3 columns and need (4 + 2) / 3 = 2 rows.
    if (cells > 0 && cells < rows * columns) {
        columns = std::min(columns, cells);
        rows = (cells + columns - 1) / columns;
    }
    // More rows make lower cells, which get fewer y ticks: 4 for one row, 3 for two, 2 from three
    // rows on.
    const int tickCount = std::max(5 - rows, 2);
    std::vector<std::pair<std::string, std::string>> missing;
    for (size_t g = first; g < last; ++g)
        BuildCompositeCell(*groups[g], tickCount, missing);
    NoteMissingCurves(missing);

    char title[64];
    std::snprintf(title, sizeof title, "曲线图(%d/%d)", m_curPage + 1, m_pageCount);
    SetTitle(title);
    m_canvas.m_marginBottom = 20;
    m_canvas.m_marginLeft = 5;
    m_canvas.m_marginRight = 5;
    m_canvas.m_background.m_border.m_visible = false;
    // The viewer is optional: without one the page is still built and laid out, just not fitted or
    // repainted.
    if (m_viewer)
        m_viewer->FitCanvas();
    m_canvas.SetGrid(rows, columns);
    m_canvas.LayoutViewports();
    // A separate pass after the grid layout, because it needs the renderer and the placed cells;
    // room for the axes was already made cell by cell.
    for (int v = 0; v < m_canvas.GetViewportCount(); ++v)
        pages::LeaveRoomForLegends(*m_canvas.GetViewport(v), *m_renderer);
    m_canvas.m_redraw = true;
    if (m_viewer)
        m_viewer->Repaint();
    return 0;
}

// Joins the pairs of one owner into a single message: WOPR and WWPR missing for the same case and
// well become one line naming both. The messages are appended; BuildCompositePage empties the list
// beforehand.
void CpondixDoc::NoteMissingCurves(const std::vector<std::pair<std::string, std::string>>& missing)
{
    // One line per case and object, in the order the cells met them.
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [owner, what] : missing) {
        auto line = std::find_if(lines.begin(), lines.end(), [&owner](const auto& l) { return l.first == owner; });
        if (line == lines.end())
            lines.emplace_back(owner, what);
        else
            line->second += "、" + what;
    }
    for (const auto& [owner, what] : lines)
        m_missingCurves.push_back("综合对比图：" + owner + " 没有 " + what + "，这些曲线未绘制");
}

// Works in two phases. The loop over the PLOT elements creates a line for each curve with data and
// sorts it into an axis group. Only when the whole cell is known are the shared ranges computed
// and written to the lines. Curves without data are appended to missing.
void CpondixDoc::BuildCompositeCell(const XMLElement& group, int tickCount,
                                    std::vector<std::pair<std::string, std::string>>& missing)
{
    tlvViewport* viewport = m_canvas.AddViewport(0, 0, 100, 100);
    // A cell of many curves lays their legend out in as many columns as its width holds.
    viewport->SetLegendColumns(4);
    // Curves of one quantity (every case and object, simulated and history) share one y axis.
    struct AxisGroup {
        // Not owned: the lines live in the viewport.
        std::vector<tlvPlotLine*> lines;
        bool waterCut = false;
    };
    // Keeps the order in which quantities first appear, which decides the axis side. The map alone
    // would sort them by name.
    std::vector<std::string> groupKeys;
    std::map<std::string, AxisGroup> axisGroups;
    // Counts only simulated curves that are drawn, so a missing curve uses up no colour and the
    // first visible one is red.
    int simulatedCount = 0;
    // Lines whose stored style was applied in full; the axis sides of these are left alone below.
    std::vector<const tlvPlotLine*> styled;
    const tlvReservoirModel* previous = nullptr;
    std::vector<double> xs;

    for (const XMLElement* plot = group.FirstChildElement("PLOT"); plot; plot = plot->NextSiblingElement("PLOT")) {
        int caseId = 0;
        // A case id that is not a number, or no loaded case, draws nothing.
        if (plot->QueryIntAttribute("MODELID", &caseId) != tinyxml2::XML_SUCCESS)
            continue;
        const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
        if (!model || !ActivateCase(caseId))
            continue;
        const std::string type = Attribute(*plot, "OBJTYPE");
        const std::string object = Attribute(*plot, "OBJNAME");
        const std::string vector = Attribute(*plot, "VECTNAME");
        const std::string flag = Attribute(*plot, "HISTFLAG");
        const bool historical = !flag.empty() && flag != "0";
        // "N/A": the quantity has no such vector for this object type (a group's history
        // pressure); nothing is missing from the case.
        if (vector.empty() || vector == "N/A")
            continue;
        // Times are read again only when the case changes. The definition lists a cell's curves
        // case by case, so neighbours reuse xs.
        if (model != previous)
            pages::TimeValues(model, xs);
        previous = model;

        // Stays empty when the case has no summary or the type is neither GROUP nor WELL; the
        // curve is then reported as missing below.
        std::vector<double> ys;
        if (const tlvSummaryResult* summary = pages::SummaryOf(model)) {
            if (type == "GROUP")
                pages::VectorValues(summary->GetGroupVector(object, vector), ys);
            else if (type == "WELL")
                pages::VectorValues(summary->GetWellVector(object, vector), ys);
        }
        std::string quantity = m_vectorPairs->FindQuantity(vector);
        const pdxVectorPairQuantity* pair = m_vectorPairs->m_quantities.Find(quantity);
        // A vector the case lacks draws neither a curve nor an axis: a line at zero would read
        // as a measured value.
        if (ys.empty() || xs.empty()) {
            missing.emplace_back(model->GetName() + " 的 " + object, vector + (pair ? "(" + pair->m_label + ")" : ""));
            continue;
        }
        // For a vector outside the table the name itself is the key. A history name loses its
        // final H, so WOPRH falls in with WOPR and shares its axis. back() is valid because empty
        // names were skipped above.
        if (quantity.empty())
            quantity = historical && vector.back() == 'H' ? vector.substr(0, vector.size() - 1) : vector;
        // This is also the key of the stored style, as in CASE1|W1|WOPR. A change to its format
        // would orphan the styles already held in m_curveStyles.
        const std::string name = model->GetName() + "|" + object + "|" + vector;

        auto* line = static_cast<tlvPlotLine*>(viewport->CreatePlotObject(tlvPlotLine::KIND_LINE));
        line->SetData(xs, ys);
        line->m_name = name;
        line->m_legend.SetName(name);

        const int simulatedOrder = historical ? 0 : simulatedCount++;
        StyleCompositeCurve(*line, historical, simulatedOrder);

        tlvPlotAxis2D& xAxis = line->XAxis();
        xAxis.m_title.m_text = "Time";
        xAxis.m_title.m_font.m_fontSize = 11;
        // Whole days: hundredths of a day only widen the labels.
        xAxis.m_labelDigits = 0;
        xAxis.UpdateLabelFormat();
        xAxis.SetSideFlag(0, false);
        tlvPlotAxis2D& yAxis = line->YAxis();
        yAxis.m_title.m_font.m_fontSize = 11;
        yAxis.m_tickCount = tickCount;
        yAxis.m_rotatedLabels = false;

        // The test has to come before the operator[] below, which creates the entry and would hide
        // that the quantity is new.
        if (!axisGroups.count(quantity))
            groupKeys.push_back(quantity);
        AxisGroup& axisGroup = axisGroups[quantity];
        axisGroup.lines.push_back(line);
        axisGroup.waterCut = axisGroup.waterCut || quantity == "WaterCut";
        yAxis.m_title.m_text = pair ? pair->m_label : quantity;
        // Each line first takes the range of its own data; SharedRange merges these ranges after
        // the loop.
        line->FitToData();

        // A stored style (from the settings dialog) wins over the defaults.
        if (const ptree* style = m_curveStyles->Find(name)) {
            // The line joins styled only after the whole tree was applied. If a setting cannot be
            // read, the default curve look is put back and the axis sides follow the default
            // rules.
            try {
                ApplyLineSettings(*style, *line);
                styled.push_back(line);
            } catch (const boost::property_tree::ptree_error&) {
                StyleCompositeCurve(*line, historical, simulatedOrder);
            }
        }
    }

    // One time range for the cell, one y range per axis group; the first line of a group shows
    // its axis, on the left for even groups and on the right for odd ones.
    if (viewport->GetPlotObjectCount() == 0)
        return;
    // The viewport was created in this method and holds only lines made above, so the static_cast
    // is valid.
    std::vector<tlvPlotLine*> cellLines;
    for (int i = 0; i < viewport->GetPlotObjectCount(); ++i)
        cellLines.push_back(static_cast<tlvPlotLine*>(viewport->GetPlotObject(i)));
    double xMin = 0, xMax = 0;
    SharedRange(cellLines, 0, xMin, xMax);
    for (size_t k = 0; k < groupKeys.size(); ++k) {
        const AxisGroup& axisGroup = axisGroups[groupKeys[k]];
        double yMin = 0, yMax = 0;
        SharedRange(axisGroup.lines, 1, yMin, yMax);
        // Water cut is a fraction, so its axis runs up to 1 whatever the highest value. A group
        // that is zero throughout keeps its own range.
        if (axisGroup.waterCut && yMax > 0)
            yMax = 1.0;
        for (size_t l = 0; l < axisGroup.lines.size(); ++l) {
            tlvPlotLine* line = axisGroup.lines[l];
            tlvPlotAxis2D& yAxis = line->YAxis();
            // Lines with a stored style take the shared range too, otherwise curves of one
            // quantity would be drawn to different scales.
            yAxis.m_min = yMin;
            yAxis.m_max = yMax;
            if (std::find(styled.begin(), styled.end(), line) != styled.end())
                continue; // its sides are the stored ones
            const bool shown = l == 0;
            yAxis.SetSideFlag(2, shown && k % 2 == 0);
            yAxis.SetSideFlag(3, shown && k % 2 == 1);
        }
    }
    // The time axis is shared by the whole cell, so lines after the first hide their copy on side
    // 1 unless a stored style set it.
    for (int i = 0; i < viewport->GetPlotObjectCount(); ++i) {
        auto* line = viewport->GetPlotObject(i);
        line->XAxis().m_min = xMin;
        line->XAxis().m_max = xMax;
        if (i > 0 && std::find(styled.begin(), styled.end(), line) == styled.end())
            line->XAxis().SetSideFlag(1, false);
        // Comes after both axes have their final limits, which were written as plain fields.
        line->UpdateTransform();
    }
    pages::LeaveRoomForAxes(*viewport);
}

// Copies the current look of the viewport's curves into m_curveStyles, so that it survives a page
// rebuild. An index without a viewport changes nothing, and the result is 0 either way.
int CpondixDoc::StoreCurveStyles(int viewportIndex)
{
    tlvViewport* viewport = m_canvas.GetViewport(viewportIndex);
    if (!viewport)
        return 0;
    for (int i = 0; i < viewport->GetPlotObjectCount(); ++i) {
        // The kind is checked besides the cast, because a class derived from tlvPlotLine would
        // pass the cast alone.
        const auto* line = dynamic_cast<const tlvPlotLine*>(viewport->GetPlotObject(i));
        if (!line || line->GetPlotKind() != tlvPlotLine::KIND_LINE)
            continue;
        ptree* style = m_curveStyles->Find(line->m_name);
        // A curve stored for the first time gets an empty tree; Back() then returns the entry just
        // added. A known curve has its tree updated in place.
        if (!style) {
            m_curveStyles->Add(line->m_name, std::make_unique<ptree>());
            style = m_curveStyles->Back();
        }
        StoreLineSettings(*line, *style);
    }
    return 0;
}
