/*
 * Manages the plot objects that share one plot box: it places their axes, links and changes their
 * ranges, and draws them with labels, legends and annotations. m_plotObjects owns the objects in
 * storage order, while m_drawOrder holds pairs whose first member is an index into it, running
 * from back to front. Changes to ranges go to the axes and take effect through UpdateTransform.
 * With the layer cache on, content is drawn into an off-screen layer that Draw then copies to the
 * target. Mouse actions on shapes are passed to the shape containers in draw order.
 */
#include "canvas/tlvViewport.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvDrawOrder.h"
#include "canvas/tlvDigitalStyle.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLegend.h"
#include "canvas/tlvPlotObjectFactory.h"
#include "canvas/tlvPlotShapeContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace talven::canvas {

// m_right and m_bottom are stored copies of left + width and top + height. Draw clips with them
// while PlaceObject works from width and height, so code that moves or resizes the box must keep
// both forms in step.
tlvViewport::tlvViewport(std::int64_t id, int top, int left, int width, int height)
    : tlvCanvasBase(id), m_top(top), m_left(left), m_width(width), m_height(height),
      m_bottom(top + height), m_right(left + width)
{
    m_readoutFont.m_fontSize = 9;
    m_readoutFont.m_visible = false;
    m_background.m_filled = false;
}

tlvViewport::~tlvViewport()
{
    // The layer is keyed by this viewport's address and has to go with it. The renderer may have
    // been destroyed first; the lifetime token tells whether the raw pointer can still be used.
    if (m_layerRenderer != nullptr && !m_layerRendererLifetime.expired())
        m_layerRenderer->RemoveLayer(this);
}

tlvPlotObject* tlvViewport::GetPlotObject(int index) const
{
    // Checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= GetPlotObjectCount())
        return nullptr;
    return m_plotObjects.At(static_cast<std::size_t>(index));
}

tlvPlotObject* tlvViewport::FindPlotObjectByName(const std::string& name) const
{
    // Names need not be unique; the first match in storage order wins.
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i)
        if (m_plotObjects.At(i)->m_name == name)
            return m_plotObjects.At(i);
    return nullptr;
}

tlvPlotObject* tlvViewport::FindPlotObjectByKind(int kind) const
{
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i)
        if (m_plotObjects.At(i)->GetPlotKind() == kind)
            return m_plotObjects.At(i);
    return nullptr;
}

tlvPlotObject* tlvViewport::FindPlotObjectWithId(int id) const
{
    return m_plotObjects.Find(id);
}

tlvPlotAnotation* tlvViewport::AddAnnotation(const std::string& text, int id, int x, int y)
{
    auto annotation = std::make_unique<tlvPlotAnotation>();
    annotation->m_text = text;
    annotation->m_x = x;
    annotation->m_y = y;
    // With 0, Draw leaves the annotation's anchor alone; any other value makes it reset the anchor
    // to the top left of the plot box.
    annotation->m_relative = 0;
    annotation->m_hAlign = 0;
    annotation->m_vAlign = 3;
    // Taken before the move, which empties annotation; the collection owns the object from then
    // on.
    tlvPlotAnotation* result = annotation.get();
    m_annotations.Add(id, std::move(annotation));
    return result;
}

tlvPlotAnotation* tlvViewport::FindAnnotation(int id) const
{
    return m_annotations.Find(id);
}

void tlvViewport::BringToFront(int id)
{
    if (m_plotObjects.Size() == 0 || m_drawOrder.empty())
        return;
    // The last entry is drawn last and so lies on top; if it already is the wanted object, no sort
    // is needed.
    const int topIndex = m_drawOrder.back().first;
    if (m_plotObjects.At(static_cast<std::size_t>(topIndex))->m_id == id)
        return;
    tlvPlotObject* object = FindPlotObjectWithId(id);
    if (object == nullptr)
        return;
    // Above the number AdoptPlotObject gave the newest object: with 3 objects this is 5, against 3
    // for the last one adopted.
    object->m_drawOrder = GetPlotObjectCount() + 2;
    SortPlotObjects();
}

void tlvViewport::SortPlotObjects()
{
    RebuildDrawOrder(m_plotObjects, m_drawOrder, [](tlvPlotObject& element) -> int& { return element.m_drawOrder; });
}

void tlvViewport::SetActivePlot(int index)
{
    // An index outside the list becomes -1, the value for no active plot, on which
    // DrawCursorReadout draws nothing.
    m_activePlot = (index >= 0 && index < GetPlotObjectCount()) ? index : -1;
}

void tlvViewport::SetLegendColumns(int n)
{
    // At least one column, since LayoutLegends has to put each entry somewhere.
    m_legendColumns = n <= 0 ? 1 : n;
}

void tlvViewport::SetCompactAxes(bool flag)
{
    if (!flag)
        return;
    m_autoLayout = false;
    m_compactAxes = true;
    m_marginTop = m_marginLeft = m_marginBottom = m_marginRight = 0;
    // Reaches the objects present at the time of the call; AdoptPlotObject does not apply these
    // settings to one that joins later.
    for (const auto& entry : m_drawOrder) {
        tlvPlotObject* object = m_plotObjects.At(static_cast<std::size_t>(entry.first));
        for (tlvPlotAxis2D* axis : {object->m_xAxis.get(), object->m_yAxis.get()}) {
            axis->m_compact = true;
            axis->m_tickFont.m_fontSize = 9;
            axis->m_rotatedLabels = false;
            axis->m_frameStyle.m_border.m_width = 1;
            axis->m_tickLength = 5;
            axis->m_tickCount = 7;
        }
    }
}

// Gives the object the whole plot box and stacks its axes outside those of the first n objects.
// Objects share the box, so axes on the same side would otherwise cover one another.
void tlvViewport::PlaceObject(tlvPlotObject& object, int n)
{
    object.m_layoutIndex = n;
    object.m_transform.m_screenTop = m_top;
    object.m_transform.m_screenBottom = static_cast<double>(m_top) + m_height;
    object.m_transform.m_screenLeft = m_left;
    object.m_transform.m_screenRight = static_cast<double>(m_left) + m_width;

    int T = 0, B = 0, L = 0, R = 0;
    // AdoptPlotObject passes the count before the object is stored, UpdateLayout the object's own
    // index; either way n counts the objects that lie nearer the box.
    const int count = std::min(n, GetPlotObjectCount());
    for (int i = 0; i < count; ++i) {
        const tlvPlotObject* earlier = m_plotObjects.At(static_cast<std::size_t>(i));
        const tlvPlotAxis2D& x = *earlier->m_xAxis;
        const tlvPlotAxis2D& y = *earlier->m_yAxis;
        if (x.HasSide(tlvPlotAxis2D::SIDE_TOP))
            T += x.m_band;
        if (x.HasSide(tlvPlotAxis2D::SIDE_BOTTOM))
            B += x.m_band;
        // If two earlier objects have left axes with bands of 40 and 50, L is 90 and this object's
        // left axis starts 90 pixels left of the box. An axis shown on both sides adds its band to
        // both sums.
        if (y.HasSide(tlvPlotAxis2D::SIDE_LEFT))
            L += y.m_band;
        if (y.HasSide(tlvPlotAxis2D::SIDE_RIGHT))
            R += y.m_band;
    }
    tlvPlotAxis2D& xAxis = *object.m_xAxis;
    // Origin A serves the top or left side and origin B the bottom or right; both are set
    // whichever side is shown.
    xAxis.m_originA = {m_left, m_top - T};
    xAxis.m_originB = {m_left, m_top + m_height + B};
    xAxis.m_length = m_width;
    tlvPlotAxis2D& yAxis = *object.m_yAxis;
    yAxis.m_originA = {m_left - L, m_top};
    yAxis.m_originB = {m_left + m_width + R, m_top};
    yAxis.m_length = m_height;
}

void tlvViewport::UpdateLayout()
{
    if (m_plotObjects.Size() == 0)
        return;
    if (m_aspectLock) {
        m_aspectMode = 0;
        // A box of 400 by 200 with equal unit weights gives 2; a y weight twice the x weight gives
        // 4.
        m_aspectFactor = static_cast<double>(m_width) / m_height * (m_yUnitWeight / m_xUnitWeight);
    }
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
        tlvPlotObject* object = m_plotObjects.At(i);
        // The box has to be in place before the aspect is adjusted, and the transform comes last
        // so that it takes in the results of both.
        PlaceObject(*object, static_cast<int>(i));
        object->AdjustAspect();
        object->UpdateTransform();
    }
}

// Copies axis ranges from each linked object's master. Objects are handled in storage order, so a
// master stored earlier has already taken its own master's range when its followers copy it.
void tlvViewport::LinkObjects()
{
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
        tlvPlotObject* object = m_plotObjects.At(i);
        // A negative id means the object is not linked.
        if (!object->m_visible || object->m_linkedObjectId < 0)
            continue;
        const tlvPlotObject* master = FindPlotObjectWithId(object->m_linkedObjectId);
        if (master == nullptr || master == object)
            continue;
        if (object->m_linkMode == tlvPlotObject::LINK_X || object->m_linkMode == tlvPlotObject::LINK_BOTH) {
            object->m_xAxis->m_min = master->m_xAxis->m_min;
            object->m_xAxis->m_max = master->m_xAxis->m_max;
        }
        if (object->m_linkMode == tlvPlotObject::LINK_Y || object->m_linkMode == tlvPlotObject::LINK_BOTH) {
            object->m_yAxis->m_min = master->m_yAxis->m_min;
            object->m_yAxis->m_max = master->m_yAxis->m_max;
        }
        object->UpdateTransform();
    }
}

// Sets legend positions without drawing them; DrawContent calls DrawLegend afterwards. All entries
// use the width of the widest name, which keeps the columns aligned.
void tlvViewport::LayoutLegends(tlvCanvasRenderer& renderer)
{
    std::vector<tlvPlotLegend*> legends;
    int W = 0;
    int H = 20;
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
        tlvPlotObject* object = m_plotObjects.At(i);
        if (!object->m_visible || object->GetPlotKind() != tlvPlotObject::KIND_LINE)
            continue;
        tlvPlotLegend* legend = object->GetLegend();
        if (legend == nullptr || !legend->m_visible)
            continue;
        // The font must be selected before measuring, since each legend may have its own.
        renderer.SetFont(legend->m_annotation.m_font);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
        int w = 0, h = 0;
        renderer.MeasureText(legend->GetName(), w, h);
        W = std::max(W, w);
        H = h;
        legends.push_back(legend);
    }
    // A row holds fewer entries than the legend columns when its last name would run past the
    // plot box, where the clip would hide it.
    int columns = m_legendColumns;
    // With W = 80, a box 300 wide and 3 columns, the row needs 5 + 360 - 3 = 362 and does not fit;
    // 2 columns need 242 and do. The loop stops at one column even if that is too wide.
    while (columns > 1 && 5 + columns * (W + 40) - 3 > m_width)
        --columns;
    int c = 0, r = 0;
    // Fills row by row: three entries in two columns take (0,0), (1,0) and then (0,1) as column
    // and row.
    for (tlvPlotLegend* legend : legends) {
        legend->m_top = m_top + r * (H + 6) + 5;
        legend->m_left = m_left + 5 + c * (W + 40);
        if (++c >= columns) {
            c = 0;
            ++r;
        }
    }
}

// Draws whatever lies inside the plot box, from back to front, either on the main target or into
// this viewport's layer. In the layer case the box is moved to 0,0 for the duration and put back
// at the end, so an early return in between would leave the viewport displaced.
void tlvViewport::DrawContent(tlvCanvasRenderer& renderer)
{
    // In a layer the plot box starts at the layer's origin; the range copy in each transform
    // gives the same picture there.
    auto moveBoxes = [this](int left, int top) {
        for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
            tlvPlotObject* object = m_plotObjects.At(i);
            if (!object->m_visible)
                continue;
            tlvTransform2D& t = object->m_transform;
            t.m_screenLeft = left;
            t.m_screenTop = top;
            t.m_screenRight = static_cast<double>(left) + m_width;
            t.m_screenBottom = static_cast<double>(top) + m_height;
            // The scales depend on the box edges, so the new edges have no effect until this runs.
            t.UpdateScales();
        }
    };
    const int realLeft = m_left, realTop = m_top, realRight = m_right, realBottom = m_bottom;
    if (m_layerCache) {
        // A result of 0 or more is taken to mean that a layer already exists. It is replaced
        // rather than reused, which gives a new one of the current width and height.
        if (renderer.SelectLayer(this) >= 0)
            renderer.RemoveLayer(this);
        renderer.CreateLayer(this, m_width, m_height);
        // Remembered together with the lifetime token so that the destructor can remove the layer.
        m_layerRenderer = &renderer;
        m_layerRendererLifetime = renderer.GetLifetime();
        // The label area and the legend positions are computed from these members, so they have to
        // move along with the transforms.
        m_left = m_top = 0;
        m_right = m_width;
        m_bottom = m_height;
        moveBoxes(0, 0);
    }
    // Before any drawing, so that linked objects are drawn with their master's current range.
    LinkObjects();
    // Opens the label area before the objects draw, as they may add labels while doing so; the
    // labels are drawn after the last object and so lie above them all.
    m_mapLabels.Begin({m_left, m_top, m_left + m_width, m_top + m_height});
    for (const auto& entry : m_drawOrder) {
        tlvPlotObject* object = m_plotObjects.At(static_cast<std::size_t>(entry.first));
        if (object->m_visible)
            object->Draw(renderer);
    }
    m_mapLabels.Draw(renderer);
    LayoutLegends(renderer);
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
        tlvPlotObject* object = m_plotObjects.At(i);
        if (object->m_visible && object->GetPlotKind() == tlvPlotObject::KIND_LINE)
            object->DrawLegend(renderer);
    }
    if (m_layerCache) {
        // Drawing returns to the main target before Draw copies the layer there.
        renderer.SelectMainTarget();
        m_left = realLeft;
        m_top = realTop;
        m_right = realRight;
        m_bottom = realBottom;
        // Mouse positions refer to the real box, so pixel-to-world conversions need the transforms
        // back on it.
        moveBoxes(m_left, m_top);
    }
}

// Works from the inside out: frame, clipped content, then axes, annotations and the remaining
// legends without the clip. The axes lie outside the box and would be cut off if the clip were
// still set.
void tlvViewport::Draw(tlvCanvasRenderer& renderer)
{
    if (m_background.m_border.m_visible) {
        renderer.SetLineStyle(m_background.m_border);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        renderer.DrawRect(m_left, m_top, m_right, m_bottom, false);
    }
    renderer.ClipToRect(m_left, m_top, m_right, m_bottom);
    // With a cached layer that is not dirty, the content step is skipped and the existing picture
    // is copied again.
    if (!m_layerCache || m_layerDirty)
        DrawContent(renderer);
    if (m_layerCache) {
        // During a drag the cached picture is shifted by the accumulated pan: an offset of 30
        // shows it 30 pixels further right without redrawing the objects.
        const int dx = m_dragging ? m_panOffsetX : 0;
        const int dy = m_dragging ? m_panOffsetY : 0;
        renderer.DrawLayer(this, m_left + dx, m_top + dy, m_right + dx, m_bottom + dy);
    }
    renderer.RestoreClip();
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
        tlvPlotObject* object = m_plotObjects.At(i);
        if (!object->m_visible)
            continue;
        object->m_xAxis->Draw(renderer);
        object->m_yAxis->Draw(renderer);
    }
    for (std::size_t i = 0; i < m_annotations.Size(); ++i) {
        tlvPlotAnotation* annotation = m_annotations.At(i);
        if (annotation->m_relative != 0) {
            annotation->m_anchorY = m_top;
            annotation->m_anchorX = m_left;
        }
        annotation->Draw(renderer);
    }
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
        tlvPlotObject* object = m_plotObjects.At(i);
        const int kind = object->GetPlotKind();
        // Legends of KIND_LINE objects were drawn with the content, inside the clip; these kinds
        // draw theirs here, where they may extend beyond the box.
        if (object->m_visible && kind >= tlvPlotObject::KIND_LINE_EX && kind <= tlvPlotObject::KIND_STREAMLINE)
            object->DrawLegend(renderer);
    }
}

void tlvViewport::DrawCursorReadout(tlvCanvasRenderer& renderer, int x, int y)
{
    if (!m_readoutFont.m_visible || m_activePlot < 0 || !Contains(x, y))
        return;
    const tlvPlotObject* plot = GetPlotObject(m_activePlot);
    if (plot == nullptr)
        return;
    char buffer[40];
    const int written = std::snprintf(buffer, sizeof(buffer), m_coordinateFormat.c_str(), plot->ToWorldX(x),
        plot->ToWorldY(y));
    // A formatting error gives an empty text, and a result longer than 39 characters is cut to fit
    // the buffer.
    const std::string text = written < 0 ? std::string() : std::string(buffer);

    renderer.SetPenColor(0xff626262);
    renderer.SetPenWidth(1);
    renderer.SetDashStyle(0);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.MoveTo(m_left, y);
    renderer.LineTo(m_left + m_width, y);
    renderer.MoveTo(x, m_top);
    renderer.LineTo(x, m_top + m_height);

    // The text goes on the side of the cursor that faces the middle of the box, which leaves it
    // more room. For x = 350 in a box from 0 to 400 the anchor is 345 with right alignment, and a
    // text 80 wide covers 265 to 345.
    const bool leftHalf = m_left + m_width * 0.5 >= x;
    const bool upperHalf = m_top + m_height * 0.5 >= y;
    const int anchorX = leftHalf ? x + 5 : x - 5;
    const int hAlign = leftHalf ? 0 : 2;
    const int vAlign = upperHalf ? 3 : 5;
    renderer.SetFont(m_readoutFont);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    int w = 0, h = 0;
    renderer.MeasureText(text, w, h);
    // Works out the rectangle that the aligned text will cover, so that the backing can be painted
    // first and the text over it.
    const int boxLeft = hAlign == 2 ? anchorX - w : anchorX;
    const int boxTop = vAlign == 5 ? y - h : y;
    renderer.SetFillColor(0x9e808080, true);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    renderer.DrawRect(boxLeft, boxTop, boxLeft + w, boxTop + h, true);
    renderer.DrawTextAligned(anchorX, y, text, hAlign, vAlign);
}

// Moves the ranges against the mouse so that the picture follows it. At 4 pixels per unit, a move
// of 20 pixels to the right gives dx = 5, and a range of 0 to 50 becomes -5 to 45.
void tlvViewport::Pan(int startX, int startY, int x, int y)
{
    // A locked axis is treated as if the mouse had not moved along it, which also keeps its pan
    // offset unchanged.
    if (m_panLock[0])
        x = startX;
    if (m_panLock[1])
        y = startY;
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
        tlvPlotObject* object = m_plotObjects.At(i);
        // Both positions are converted before UpdateTransform changes the mapping; mixing old and
        // new scales would give a wrong distance.
        const double dx = object->ToWorldX(x) - object->ToWorldX(startX);
        const double dy = object->ToWorldY(y) - object->ToWorldY(startY);
        object->m_xAxis->m_min -= dx;
        object->m_xAxis->m_max -= dx;
        object->m_yAxis->m_min -= dy;
        object->m_yAxis->m_max -= dy;
        object->UpdateTransform();
    }
    // Adds up the steps of a drag for Draw, which shifts the cached layer by the total.
    m_panOffsetX += x - startX;
    m_panOffsetY += y - startY;
}

void tlvViewport::ZoomToRect(int x1, int y1, int x2, int y2)
{
    // Each object converts the rectangle through its own transform, so objects with different
    // ranges zoom to different world areas behind the same pixels.
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
        tlvPlotObject* object = m_plotObjects.At(i);
        // Sorted, so a reversed axis keeps its minimum below its maximum.
        const double xMin = std::min(object->ToWorldX(x1), object->ToWorldX(x2));
        const double xMax = std::max(object->ToWorldX(x1), object->ToWorldX(x2));
        const double yMin = std::min(object->ToWorldY(y2), object->ToWorldY(y1));
        const double yMax = std::max(object->ToWorldY(y2), object->ToWorldY(y1));
        // A degenerate transform maps every pixel to 0; an empty range would divide by zero.
        if (!(xMin != xMax) || !(yMin != yMax) || !std::isfinite(xMin + xMax + yMin + yMax))
            continue;
        // A locked axis keeps its range, as under the wheel and the pan.
        const tlvPlotAxis2D& x = *object->m_xAxis;
        const tlvPlotAxis2D& y = *object->m_yAxis;
        object->SetRanges(m_zoomLock[0] ? x.m_min : xMin, m_zoomLock[0] ? x.m_max : xMax, m_zoomLock[1] ? y.m_min : yMin,
                          m_zoomLock[1] ? y.m_max : yMax);
        object->UpdateTransform();
    }
}

void tlvViewport::ZoomWheel(int delta)
{
    // Only the sign of delta counts, so a larger step of the wheel does not zoom further; 0 acts
    // like a positive value.
    const double d = delta < 0 ? -1.0 : 1.0;
    for (std::size_t i = 0; i < m_plotObjects.Size(); ++i) {
        tlvPlotObject* object = m_plotObjects.At(i);
        tlvPlotAxis2D& x = *object->m_xAxis;
        tlvPlotAxis2D& y = *object->m_yAxis;
        if (!m_zoomLock[0]) {
            // The step is applied at both ends, which keeps the centre in place. With a ratio of
            // 0.1, a range of 0 to 100 becomes -10 to 110 for a positive delta and 10 to 90 for a
            // negative one.
            const double step = std::fabs(x.m_max - x.m_min) * m_zoomStepRatio * d;
            x.m_max += step;
            x.m_min -= step;
        }
        if (!m_zoomLock[1]) {
            const double step = std::fabs(y.m_max - y.m_min) * m_zoomStepRatio * d;
            y.m_max += step;
            y.m_min -= step;
        }
        object->UpdateTransform();
    }
}

bool tlvViewport::AddScreenPoint(int x, int y)
{
    if (!Contains(x, y))
        return false;
    for (const auto& entry : m_drawOrder)
        m_plotObjects.At(static_cast<std::size_t>(entry.first))->AddScreenPoint(x, y);
    // Reports that the point lay inside the viewport, not that an object made use of it.
    return true;
}

namespace {

// Runs op on each shape container in draw order and adds up the results. It does not stop at the
// first hit, so containers further on get the event too; the answer is true once the sum reaches
// 1.
template <typename Op>
bool SumOverShapeContainers(const talven::utils::tlvIdPtrVector<int, tlvPlotObject>& objects,
    const std::vector<std::pair<int, int>>& drawOrder, Op op)
{
    int sum = 0;
    for (const auto& entry : drawOrder) {
        tlvPlotObject* object = objects.At(static_cast<std::size_t>(entry.first));
        // Other plot kinds are passed over before the cast, whose own check covers an object of
        // this kind that is not a container.
        if (object->GetPlotKind() != tlvPlotObject::KIND_SHAPES)
            continue;
        if (auto* container = dynamic_cast<tlvPlotShapeContainer*>(object))
            sum += op(*container);
    }
    return sum >= 1;
}

} // namespace

bool tlvViewport::HitTestShapes(int x, int y)
{
    return SumOverShapeContainers(m_plotObjects, m_drawOrder,
        [&](tlvPlotShapeContainer& c) { return c.HitTestShapes(x, y); });
}

bool tlvViewport::DragShapes(int x, int y)
{
    return SumOverShapeContainers(m_plotObjects, m_drawOrder,
        [&](tlvPlotShapeContainer& c) { return c.DragShapes(x, y); });
}

bool tlvViewport::DropShapes(int x, int y, int flags)
{
    return SumOverShapeContainers(m_plotObjects, m_drawOrder,
        [&](tlvPlotShapeContainer& c) { return c.DropShapes(x, y, flags); });
}

tlvPlotObject* tlvViewport::CreatePlotObject(int kind)
{
    // The number AdoptPlotObject will assign. The counter itself rises there, so a kind that
    // yields no object uses up no id.
    std::unique_ptr<tlvPlotObject> object = NewPlotObjectOfKind(kind, m_objectCounter + 1);
    if (!object)
        return nullptr;
    return AdoptPlotObject(std::move(object));
}

tlvPlotObject* tlvViewport::AdoptPlotObject(std::unique_ptr<tlvPlotObject> object)
{
    if (!object)
        return nullptr;
    ++m_objectCounter;
    // Replaces whatever id the object came with, so that it matches the key it is stored under.
    object->m_id = m_objectCounter;
    // Taken before the object is added, so it counts just the objects that were there already.
    const int count = GetPlotObjectCount();
    // Its axes go outside the axes of every object already present.
    PlaceObject(*object, count);
    object->m_viewport = this;
    object->m_drawOrder = count + 1;
    // The object is fully set up before this line because the move leaves the local pointer empty.
    m_plotObjects.Add(m_objectCounter, std::move(object));
    SortPlotObjects();
    return m_plotObjects.Back();
}

} // namespace talven::canvas
