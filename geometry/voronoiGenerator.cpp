/*
 * Computes a Voronoi diagram with Fortune's sweep line, moving towards larger y. Sites in sweep
 * order and circle events from a heap are merged; a site event splits an arc of the beach line, a
 * circle event removes one and starts a new bisector. A bisector with both ends known, or still
 * open when the events run out, is clipped to the box and attached to both sites as segments
 * sorted by angle, after which the gaps along the box are closed. One main allocation holds
 * context, sites, queue and index, while a pool supplies edges, half-edges and segments. The site
 * array and its segments stay valid until voronoi_free or the next voronoi_generate on the same
 * diagram.
 */
#include "geometry/voronoiGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace talven::geometry {

namespace {

// A half-edge's direction is also an index: sites[direction] lies on its left, sites[1 -
// direction] on its right, and ends[direction] is the end set when the half-edge vanishes.
constexpr int kLeft = 0;
constexpr int kRight = 1;
// Size of a pool block including its header; a larger request gets a block made to measure.
constexpr std::size_t kPoolBlockBytes = 16384;
// A cell needs at most one corner per box side and a straight piece per gap; more insertions
// mean the segment ends do not meet and the walk would never settle.
constexpr int kMaxGapInsertions = 16;

// Rounds up to a multiple of 8: 13 becomes 16, while 16 and 0 stay as they are.
std::size_t AlignUp(std::size_t bytes)
{
    return (bytes + 7u) & ~std::size_t(7u);
}

} // namespace

// A binary heap with the earliest event in slot 1. item_count is the next free slot, so an empty
// queue has the value 1, and capacity counts the unused slot 0 as well.
struct voronoi_event_queue {
    bool (*compare)(const voronoi_halfedge*, const voronoi_halfedge*);
    void (*set_position)(voronoi_halfedge*, int);
    int (*get_position)(const voronoi_halfedge*);
    int capacity;
    int item_count; // the heap is 1-based: slot 0 holds nothing
    voronoi_halfedge** items;
    bool items_owned; // items moved out of the main allocation when the queue grew
};

// Header at the start of each pool block; cursor points to the next unused byte behind it, and
// blocks are chained newest first.
struct voronoi_pool_block {
    std::size_t bytes_free;
    voronoi_pool_block* next;
    char* cursor;
};

// One slot of the beach-line index: a half-edge last seen at this x, valid while its serial
// still matches (half-edges are reused).
struct voronoi_index_slot {
    voronoi_halfedge* halfedge;
    unsigned serial;
};

struct voronoi_context {
    // The context lies at the start of this block, so it has to be freed last.
    void* allocation;
    voronoi_edge* edges;
    voronoi_halfedge* beach_left;
    voronoi_halfedge* beach_right;
    // Beach-line searches start from the half-edge indexed nearest the new site's x, so a search
    // walks a few half-edges instead of a fraction of the beach line.
    voronoi_index_slot* index;
    int index_size;
    unsigned next_serial;
    voronoi_event_queue* event_queue;
    voronoi_site* sites;
    // The lowest site. It opens the beach line without a half-edge of its own, so SiteEvent takes
    // it from here when it finds no edge on the left.
    voronoi_site* first_site;
    int site_count;
    int next_site_index;
    voronoi_pool_block* pool_blocks;
    // Released half-edges, chained through their right pointers.
    voronoi_halfedge* free_halfedges;
    void* alloc_context;
    void* (*alloc)(void*, std::size_t);
    void (*free)(void*, void*);
    voronoi_point box_min;
    voronoi_point box_max;
    int dropped_segments;
};

namespace {

// Throws instead of returning null, so callers use the result without a check.
void* DefaultAlloc(void*, std::size_t bytes)
{
    void* memory = std::malloc(bytes);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void DefaultFree(void*, void* memory)
{
    std::free(memory);
}

// Cuts memory from the newest block; what is left in older blocks is not used again. Pieces are
// never returned singly, and their contents are undefined, so callers clear or fill every field.
void* PoolAlloc(voronoi_context* ctx, std::size_t bytes)
{
    const std::size_t header = AlignUp(sizeof(voronoi_pool_block));
    bytes = AlignUp(bytes);
    voronoi_pool_block* block = ctx->pool_blocks;
    if (!block || block->bytes_free < bytes) {
        const std::size_t blockBytes = bytes + header > kPoolBlockBytes ? bytes + header : kPoolBlockBytes;
        block = static_cast<voronoi_pool_block*>(ctx->alloc(ctx->alloc_context, blockBytes));
        block->bytes_free = blockBytes - header;
        block->next = ctx->pool_blocks;
        block->cursor = reinterpret_cast<char*>(block) + header;
        ctx->pool_blocks = block;
    }
    void* memory = block->cursor;
    block->cursor += bytes;
    block->bytes_free -= bytes;
    return memory;
}

// --- event queue ---

bool HalfedgeIsLater(const voronoi_halfedge* a, const voronoi_halfedge* b)
{
    // Equal heights are ordered by the vertex's x, the same tie rule Sweep applies between a site
    // and a circle event.
    return a->y > b->y || (a->y == b->y && a->vertex.x > b->vertex.x);
}

// The half-edge remembers its heap slot, so QueueRemove finds it without a search; 0 means it is
// not queued.
void HalfedgeSetSlot(voronoi_halfedge* he, int slot)
{
    he->queue_slot = slot;
}

int HalfedgeGetSlot(const voronoi_halfedge* he)
{
    return he->queue_slot;
}

// Later ancestors move down one level while the item is held aside, and it is written once at its
// final slot. From slot 5 the path is 2, then 1.
void QueueSiftUp(voronoi_event_queue* q, int pos)
{
    voronoi_halfedge* item = q->items[pos];
    while (pos > 1) {
        const int parent = pos / 2;
        if (!q->compare(q->items[parent], item))
            break;
        q->items[pos] = q->items[parent];
        q->set_position(q->items[pos], pos);
        pos = parent;
    }
    q->items[pos] = item;
    q->set_position(item, pos);
}

void QueueSiftDown(voronoi_event_queue* q, int pos)
{
    voronoi_halfedge* item = q->items[pos];
    for (;;) {
        int child = 2 * pos;
        if (child >= q->item_count)
            break;
        // The earlier of the two children has to move up, or it would end below a later one.
        if (child + 1 < q->item_count && q->compare(q->items[child], q->items[child + 1]))
            ++child;
        if (!q->compare(item, q->items[child]))
            break;
        q->items[pos] = q->items[child];
        q->set_position(q->items[pos], pos);
        pos = child;
    }
    q->items[pos] = item;
    q->set_position(item, pos);
}

// Allocates before changing anything, so a failed allocation leaves the queue intact for
// voronoi_free. The first items array is part of the main allocation and must not be freed by
// itself, which is what items_owned tells apart. A capacity of 5 grows to 26.
void QueueGrow(voronoi_context* ctx, voronoi_event_queue* q)
{
    const int capacity = q->capacity * 2 + 16;
    auto* items = static_cast<voronoi_halfedge**>(
        ctx->alloc(ctx->alloc_context, sizeof(voronoi_halfedge*) * std::size_t(capacity)));
    std::memcpy(items, q->items, sizeof(voronoi_halfedge*) * std::size_t(q->item_count));
    if (q->items_owned)
        ctx->free(ctx->alloc_context, q->items);
    q->items = items;
    q->items_owned = true;
    q->capacity = capacity;
}

void QueuePush(voronoi_context* ctx, voronoi_event_queue* q, voronoi_halfedge* he)
{
    if (q->item_count >= q->capacity)
        QueueGrow(ctx, q);
    const int pos = q->item_count++;
    q->items[pos] = he;
    QueueSiftUp(q, pos);
}

// Needs a non-empty queue. The last item refills the root and sinks to its place, and the returned
// half-edge is marked as not queued.
voronoi_halfedge* QueuePop(voronoi_event_queue* q)
{
    voronoi_halfedge* top = q->items[1];
    --q->item_count;
    if (q->item_count > 1) {
        q->items[1] = q->items[q->item_count];
        QueueSiftDown(q, 1);
    }
    q->set_position(top, 0);
    return top;
}

// Does nothing for a half-edge that is not queued, so callers need not ask first. The half-edge
// must still carry the y and vertex it was queued with, because they are compared below.
void QueueRemove(voronoi_event_queue* q, voronoi_halfedge* he)
{
    const int pos = q->get_position(he);
    if (q->item_count == 1 || pos == 0)
        return;
    --q->item_count;
    if (pos != q->item_count) {
        voronoi_halfedge* last = q->items[q->item_count];
        q->items[pos] = last;
        q->set_position(last, pos);
        // The last item may come from another branch of the heap, so it can be earlier or later
        // than the one removed and may have to move either way.
        if (q->compare(he, last))
            QueueSiftUp(q, pos);
        else
            QueueSiftDown(q, pos);
    }
    q->set_position(he, 0);
}

bool QueueEmpty(const voronoi_event_queue* q)
{
    return q->item_count == 1;
}

// --- beach line ---

voronoi_halfedge* HalfedgeNew(voronoi_context* ctx, voronoi_edge* edge, int direction)
{
    voronoi_halfedge* he = ctx->free_halfedges;
    if (he)
        ctx->free_halfedges = he->right;
    else
        he = static_cast<voronoi_halfedge*>(PoolAlloc(ctx, sizeof(voronoi_halfedge)));
    // A reused half-edge still holds old links and an old queue slot.
    std::memset(he, 0, sizeof(*he));
    he->edge = edge;
    he->direction = direction;
    he->serial = ++ctx->next_serial;
    // Zero marks a released half-edge, so it is skipped when the counter wraps around.
    if (he->serial == 0)
        he->serial = ++ctx->next_serial;
    if (edge) {
        // sites[1] is the upper site of an edge, as both callers of EdgeNew arrange. The
        // coordinates are copied so that the beach-line search need not follow pointers to edge
        // and sites.
        he->top = edge->sites[1]->point;
        he->bottom_x = edge->sites[0]->point.x;
        he->a = edge->a;
        he->b = edge->b;
        he->c = edge->c;
    }
    return he;
}

// Serial 0 invalidates index slots that still point here; the memory itself stays readable until
// the pool is freed. The right pointer is overwritten, so neighbours must be read before the
// release.
void HalfedgeRelease(voronoi_context* ctx, voronoi_halfedge* he)
{
    he->serial = 0;
    he->right = ctx->free_halfedges;
    ctx->free_halfedges = he;
}

// The old right neighbour is reached through at->right, so it must be updated before that pointer
// changes. The right sentinel guarantees that there is one.
void HalfedgeLinkRight(voronoi_halfedge* at, voronoi_halfedge* he)
{
    he->left = at;
    he->right = at->right;
    at->right->left = he;
    at->right = he;
}

void HalfedgeUnlink(voronoi_halfedge* he)
{
    he->left->right = he->right;
    he->right->left = he->left;
}

// Needs a half-edge with an edge, which the two sentinels do not have.
voronoi_site* LeftSite(const voronoi_halfedge* he)
{
    return he->edge->sites[he->direction];
}

voronoi_site* RightSite(const voronoi_halfedge* he)
{
    return he->edge->sites[1 - he->direction];
}

bool PointIsRightOfSlow(const voronoi_halfedge* he, voronoi_point p, bool rightOfSite);

// Settles the cheap cases. The upper site's arc lies between its left and right half-edges, so
// with the upper site at x = 5 a point at x = 7 is right of the left one, and a point at x = 4 is
// not right of the right one.
inline bool PointIsRightOf(const voronoi_halfedge* he, voronoi_point p)
{
    const bool rightOfSite = p.x > he->top.x;
    if (rightOfSite && he->direction == kLeft)
        return true;
    if (!rightOfSite && he->direction == kRight)
        return false;
    return PointIsRightOfSlow(he, p, rightOfSite);
}

bool PointIsRightOfSlow(const voronoi_halfedge* he, voronoi_point p, bool rightOfSite)
{
    const voronoi_point top = he->top;
    const float a = he->a;
    const float b = he->b;
    const float c = he->c;
    bool above;
    // Compared exactly because EdgeNew stores a literal 1 as the larger coefficient; when both
    // differences are equal, a and b are both 1 and this form holds as well.
    if (a == 1.0f) {
        const float dxp = p.x - top.x;
        const float dyp = p.y - top.y;
        bool settled = false;
        // Two cheap comparisons settle many points before the full formula is needed: one against
        // a line through the upper site, the other against the bisector itself.
        if ((rightOfSite && b >= 0.0f) || (!rightOfSite && b < 0.0f)) {
            above = dyp >= b * dxp;
            settled = above;
        } else {
            above = p.x + p.y * b > c;
            if (b < 0.0f)
                above = !above;
            settled = !above;
        }
        if (!settled) {
            // Not zero, since a is 1 only for sites that differ in x.
            const float dxs = top.x - he->bottom_x;
            above = b * (dxp * dxp - dyp * dyp) < dxs * dyp * (1.0f + 2.0f * dxp / dxs + b * b);
            if (b < 0.0f)
                above = !above;
        }
    } else {
        // yl is the bisector's height at p.x; the point is past the breakpoint if it lies farther
        // from there than the upper site does. For sites (0,0) and (0,2) yl is 1: p (-1,4) gives 9
        // > 2 and lies right of the left half-edge, p (-4,4) gives 9 > 17 and does not.
        const float yl = c - a * p.x;
        const float t1 = p.y - yl;
        const float t2 = p.x - top.x;
        const float t3 = yl - top.y;
        above = t1 * t1 > t2 * t2 + t3 * t3;
    }
    return he->direction == kLeft ? above : !above;
}

bool PointLess(voronoi_point a, voronoi_point b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

bool SamePoint(voronoi_point a, voronoi_point b)
{
    return a.x == b.x && a.y == b.y;
}

// a·b - c·d with the rounding of c·d recovered by a fused multiply-add: exact enough that the
// sign of a nearly zero orientation is right.
double DifferenceOfProducts(double a, double b, double c, double d)
{
    const double cd = c * d;
    // The fused operation yields the rounded product minus the exact one, which is just what the
    // last line has to add back.
    const double error = std::fma(-c, d, cd);
    return std::fma(a, b, -cd) + error;
}

// Beyond the box on the same side, but finite: clipping reads only which side of the box an end
// lies on.
float ClampedToFloat(double v)
{
    constexpr double kFar = 1e30;
    return float(v > kFar ? kFar : (v < -kFar ? -kFar : v));
}

struct EventPoint {
    voronoi_point vertex;
    float y; // sweep position: the top of the circle
};

// The circle event of the arc between half-edges h1 and h2: its sites' left neighbour a, its own
// site b and its right neighbour c. The arc vanishes only when a, b, c turn counter-clockwise (the
// sweep runs towards larger y). The turn is computed in double from the single-precision sites, so a
// nearly collinear triple still gets its far-away vertex; vertex and sweep position come from
// the same three sites.
bool FindCircleEvent(const voronoi_halfedge* h1, const voronoi_halfedge* h2, EventPoint* out)
{
    // The outermost arcs border on a sentinel and never vanish.
    if (!h1->edge || !h2->edge)
        return false;
    const voronoi_site* left = LeftSite(h1);
    const voronoi_site* own = RightSite(h1);
    const voronoi_site* right = RightSite(h2);
    // The same site on both sides means both half-edges belong to one bisector, as around a
    // freshly inserted arc, and they do not converge.
    if (own != LeftSite(h2) || left == right)
        return false;
    const double bx = own->point.x;
    const double by = own->point.y;
    const double ax = double(left->point.x) - bx;
    const double ay = double(left->point.y) - by;
    const double cx = double(right->point.x) - bx;
    const double cy = double(right->point.y) - by;
    // With b at (0,0), a at (-1,1) and c at (1,1) the turn is -2, the centre comes out as (0,1)
    // with radius 1, and the event is due when the sweep reaches y = 2.
    const double turn = DifferenceOfProducts(ax, cy, ay, cx);
    // Written as a negation so that a NaN is rejected too.
    if (!(turn < 0.0))
        return false;
    const double a2 = ax * ax + ay * ay;
    const double c2 = cx * cx + cy * cy;
    const double ux = DifferenceOfProducts(a2, cy, c2, ay) / (2.0 * turn);
    const double uy = DifferenceOfProducts(c2, ax, a2, cx) / (2.0 * turn);
    const double r = std::sqrt(ux * ux + uy * uy);
    // uy + r cancels when the centre lies far below the site; ux² / (r - uy) does not.
    const double top = uy >= 0.0 ? uy + r : ux * ux / (r - uy);
    out->vertex = {ClampedToFloat(bx + ux), ClampedToFloat(by + uy)};
    out->y = float(by + top);
    return true;
}

// --- edges and cell segments ---

voronoi_edge* EdgeNew(voronoi_context* ctx, voronoi_site* s1, voronoi_site* s2)
{
    auto* e = static_cast<voronoi_edge*>(PoolAlloc(ctx, sizeof(voronoi_edge)));
    std::memset(e, 0, sizeof(*e));
    e->sites[0] = s1;
    e->sites[1] = s2;
    // The bisector is stored as a*x + b*y = c, divided by the larger difference so that neither
    // coefficient exceeds 1 in size. Sites (0,0) and (4,2) give a = 1, b = 0.5, c = 2.5, which the
    // midpoint (2,1) satisfies.
    const float dx = s2->point.x - s1->point.x;
    const float dy = s2->point.y - s1->point.y;
    const float c = dx * (s1->point.x + dx * 0.5f) + dy * (s1->point.y + dy * 0.5f);
    if (std::fabs(dx) > std::fabs(dy)) {
        e->a = 1.0f;
        e->b = dy / dx;
        e->c = c / dx;
    } else {
        e->b = 1.0f;
        e->a = dx / dy;
        e->c = c / dy;
    }
    e->next = ctx->edges;
    ctx->edges = e;
    return e;
}

// A key that grows with the angle of the segment's midpoint around the site over [0, 4), the
// order of the angle in [0, 2π) without a trigonometric call.
float SegmentAngle(const voronoi_site* site, const voronoi_cell_segment* seg)
{
    // Right of the site gives 0, straight up 1, left 2, straight down 3. A midpoint offset of
    // (1,1) yields 0.5, and (-1,-1) yields 2.5.
    const float my = (seg->ends[0].y + seg->ends[1].y) * 0.5f - site->point.y;
    const float mx = (seg->ends[0].x + seg->ends[1].x) * 0.5f - site->point.x;
    const float size = std::fabs(mx) + std::fabs(my);
    if (size == 0.0f)
        return 0.0f;
    const float r = mx / size;
    return my >= 0.0f ? 1.0f - r : 3.0f + r;
}

// The sort key is computed from the ends, so these must be final. A null neighbour marks a piece
// of the box border and gets index -1. The segment is not yet linked into the site's list.
voronoi_cell_segment* SegmentNew(voronoi_context* ctx, voronoi_site* site, voronoi_edge* edge, voronoi_site* neighbour,
                                 voronoi_point from, voronoi_point to)
{
    auto* seg = static_cast<voronoi_cell_segment*>(PoolAlloc(ctx, sizeof(voronoi_cell_segment)));
    seg->next = nullptr;
    seg->edge = edge;
    seg->neighbour = neighbour;
    seg->neighbour_index = neighbour ? neighbour->index : -1;
    seg->ends[0] = from;
    seg->ends[1] = to;
    seg->angle = SegmentAngle(site, seg);
    return seg;
}

// Keeps the list ascending by angle. A new segment goes in front of those with an equal key, so
// comparing it with its direct successor is enough to detect a repeat.
void SegmentInsertByAngle(voronoi_context* ctx, voronoi_site* site, voronoi_cell_segment* seg)
{
    voronoi_cell_segment* head = site->edges;
    if (!head || seg->angle <= head->angle) {
        seg->next = head;
        site->edges = seg;
    } else {
        voronoi_cell_segment* prev = head;
        while (prev->next && prev->next->angle < seg->angle)
            prev = prev->next;
        seg->next = prev->next;
        prev->next = seg;
    }
    // The same bisector can be finished from both of its beach-line half-edges.
    voronoi_cell_segment* succ = seg->next;
    if (succ && succ->angle == seg->angle && SamePoint(succ->ends[0], seg->ends[0]) &&
        SamePoint(succ->ends[1], seg->ends[1])) {
        // The older copy is unlinked. The count reaches the caller, who can then no longer assume
        // that neighbouring cells list each other equally.
        seg->next = succ->next;
        ++ctx->dropped_segments;
    }
}

// Exact comparison works because EdgeClip assigns the box coordinates themselves to the ends it
// cuts.
bool OnBox(const voronoi_context* ctx, voronoi_point p)
{
    return p.x == ctx->box_min.x || p.x == ctx->box_max.x || p.y == ctx->box_min.y || p.y == ctx->box_max.y;
}

// Clips the bisector to the box; false when nothing of it lies inside.
bool EdgeClip(const voronoi_context* ctx, voronoi_edge* e)
{
    const voronoi_point mn = ctx->box_min;
    const voronoi_point mx = ctx->box_max;
    // Picks which stored end is the low one, in y for the form with a = 1 and in x otherwise; it
    // depends on the slope of the bisector.
    const int i1 = (e->a == 1.0f && e->b >= 0.0f) ? 1 : 0;
    const int i2 = 1 - i1;
    const bool has1 = e->endSet[i1] != 0;
    const bool has2 = e->endSet[i2] != 0;
    const voronoi_point s1 = e->ends[i1];
    const voronoi_point s2 = e->ends[i2];
    float x1, y1, x2, y2;
    if (e->a == 1.0f) {
        // An end not yet set runs on to the box side. With x + 0.5y = 2.5 and a box from (0,0) to
        // (10,10), the low end is (2.5,0); the high end starts as (-2.5,10) and is cut to (0,5).
        y1 = mn.y;
        if (has1 && s1.y > mn.y)
            y1 = s1.y;
        if (y1 > mx.y)
            y1 = mx.y;
        x1 = e->c - e->b * y1;
        y2 = mx.y;
        if (has2 && s2.y < mx.y)
            y2 = s2.y;
        if (y2 < mn.y)
            y2 = mn.y;
        x2 = e->c - e->b * y2;
        // This also protects the divisions by b: with b = 0 both x values equal c, so the line is
        // either rejected here or needs no cut.
        if ((x1 > mx.x && x2 > mx.x) || (x1 < mn.x && x2 < mn.x))
            return false;
        if (x1 > mx.x) {
            x1 = mx.x;
            y1 = (e->c - x1) / e->b;
        } else if (x1 < mn.x) {
            x1 = mn.x;
            y1 = (e->c - x1) / e->b;
        }
        if (x2 > mx.x) {
            x2 = mx.x;
            y2 = (e->c - x2) / e->b;
        } else if (x2 < mn.x) {
            x2 = mn.x;
            y2 = (e->c - x2) / e->b;
        }
    } else {
        // The same clipping with x and y exchanged, for bisectors whose b is 1.
        x1 = mn.x;
        if (has1 && s1.x > mn.x)
            x1 = s1.x;
        if (x1 > mx.x)
            x1 = mx.x;
        y1 = e->c - e->a * x1;
        x2 = mx.x;
        if (has2 && s2.x < mx.x)
            x2 = s2.x;
        if (x2 < mn.x)
            x2 = mn.x;
        y2 = e->c - e->a * x2;
        if ((y1 > mx.y && y2 > mx.y) || (y1 < mn.y && y2 < mn.y))
            return false;
        if (y1 > mx.y) {
            y1 = mx.y;
            x1 = (e->c - y1) / e->a;
        } else if (y1 < mn.y) {
            y1 = mn.y;
            x1 = (e->c - y1) / e->a;
        }
        if (y2 > mx.y) {
            y2 = mx.y;
            x2 = (e->c - y2) / e->a;
        } else if (y2 < mn.y) {
            y2 = mn.y;
            x2 = (e->c - y2) / e->a;
        }
    }
    e->ends[0] = {x1, y1};
    e->ends[1] = {x2, y2};
    e->endSet[0] = e->endSet[1] = 1;
    // An edge shrunk to a single point would add a segment without length or direction.
    return !(x1 == x2 && y1 == y2);
}

// Can be reached twice for one bisector, so the flag is set first; it also stops an edge that was
// clipped away from being tried again.
void EdgeFinish(voronoi_context* ctx, voronoi_edge* e)
{
    if (e->finished)
        return;
    e->finished = 1;
    if (!EdgeClip(ctx, e))
        return;
    if (OnBox(ctx, e->ends[0]) || OnBox(ctx, e->ends[1]))
        e->sites[0]->touches_box = e->sites[1]->touches_box = 1;
    const voronoi_point s0 = e->sites[0]->point;
    const float cross = (e->ends[0].x - s0.x) * (e->ends[1].y - s0.y) - (e->ends[0].y - s0.y) * (e->ends[1].x - s0.x);
    // A positive cross product means the ends already run counter-clockwise around site 0. Site 1
    // lies on the other side of the bisector, so it gets them in reverse order and both outlines
    // run counter-clockwise.
    const int flip = cross > 0.0f ? 0 : 1;
    for (int i = 0; i < 2; ++i) {
        voronoi_site* site = e->sites[i];
        voronoi_point ends[2];
        ends[flip] = e->ends[i];
        ends[1 - flip] = e->ends[1 - i];
        voronoi_cell_segment* seg = SegmentNew(ctx, site, e, e->sites[1 - i], ends[0], ends[1]);
        SegmentInsertByAngle(ctx, site, seg);
    }
}

// A bisector with one known end stays open; if the other never comes, Sweep finishes it and
// clipping extends it to the box.
void EdgeSetEnd(voronoi_context* ctx, voronoi_edge* e, int which, voronoi_point p)
{
    e->ends[which] = p;
    e->endSet[which] = 1;
    if (e->endSet[1 - which])
        EdgeFinish(ctx, e);
}

// --- gap filling along the box ---

// The next box corner counter-clockwise from p, which lies on the box.
voronoi_point NextCorner(const voronoi_context* ctx, voronoi_point p)
{
    // The strict comparisons make a corner lead on to the next one: in a box from (0,0) to
    // (10,10), (4,0) goes to (10,0), then (10,10), (0,10) and (0,0).
    const voronoi_point mn = ctx->box_min;
    const voronoi_point mx = ctx->box_max;
    if (p.x < mx.x && p.y == mn.y)
        return {mx.x, mn.y};
    if (p.x > mn.x && p.y == mx.y)
        return {mn.x, mx.y};
    if (p.y > mn.y && p.x == mn.x)
        return {mn.x, mn.y};
    return {mx.x, mx.y};
}

void InsertAfter(voronoi_cell_segment* at, voronoi_cell_segment* seg)
{
    seg->next = at->next;
    at->next = seg;
}

// Turns the angle-sorted list into a closed counter-clockwise ring by adding border pieces
// wherever one segment's end is not the next one's start.
void FillCellGaps(voronoi_context* ctx, voronoi_site* site)
{
    // A cell with two or more segments none of which reaches the box is closed already.
    if (site->edges && site->edges->next && !site->touches_box)
        return;
    // A site without any bisector inside the box, such as a single site, starts from the bottom
    // side and is led around all four corners.
    if (!site->edges)
        site->edges = SegmentNew(ctx, site, nullptr, nullptr, ctx->box_min, {ctx->box_max.x, ctx->box_min.y});

    voronoi_cell_segment* current = site->edges;
    // A lone segment would be its own successor. For one from (5,0) to (5,10) the equal x would
    // close the ring straight back along itself, so a step to the corner (0,10) comes first; the
    // loop then adds (0,0) and the way back to (5,0).
    if (!current->next) {
        voronoi_cell_segment* corner =
            SegmentNew(ctx, site, current->edge, nullptr, current->ends[1], NextCorner(ctx, current->ends[1]));
        InsertAfter(current, corner);
        current = corner;
    }

    int insertions = 0;
    while (current) {
        const voronoi_cell_segment* next = current->next ? current->next : site->edges;
        const voronoi_point p = current->ends[1];
        const voronoi_point q = next->ends[0];
        if (OnBox(ctx, p) && !SamePoint(p, q)) {
            if (++insertions > kMaxGapInsertions)
                break;
            // On a shared side one straight piece closes the gap. Otherwise the piece goes to the
            // next corner, and the loop continues from there because the new piece is now
            // current->next.
            if (p.x == q.x || p.y == q.y)
                InsertAfter(current, SegmentNew(ctx, site, current->edge, nullptr, p, q));
            else if (OnBox(ctx, q))
                InsertAfter(current, SegmentNew(ctx, site, current->edge, nullptr, p, NextCorner(ctx, p)));
            else
                break;
        }
        current = current->next;
    }
}

// --- sweep ---

bool SiteBefore(const voronoi_site& a, const voronoi_site& b)
{
    return PointLess(a.point, b.point);
}

voronoi_halfedge* IndexedHalfedge(voronoi_context* ctx, int slot)
{
    // A released or reused half-edge carries another serial, so the stale entry is emptied on
    // first sight.
    voronoi_index_slot& entry = ctx->index[slot];
    if (entry.halfedge && entry.halfedge->serial != entry.serial)
        entry.halfedge = nullptr;
    return entry.halfedge;
}

void IndexHalfedge(voronoi_context* ctx, int slot, voronoi_halfedge* he)
{
    ctx->index[slot] = {he, he->serial};
}

// A half-edge indexed near p.x: the nearest live slot, the sentinels at both ends always are.
voronoi_halfedge* SearchStart(voronoi_context* ctx, voronoi_point p, int* slot)
{
    const int size = ctx->index_size;
    const float width = ctx->box_max.x - ctx->box_min.x;
    // Maps x linearly onto the slots: 37 units into a box 100 wide with 10 slots gives slot 3. The
    // box is at least 20 wide, so the division is sound, and the clamp catches rounding at the
    // edge.
    int s = int((p.x - ctx->box_min.x) / width * float(size));
    s = s < 0 ? 0 : (s >= size ? size - 1 : s);
    *slot = s;
    voronoi_halfedge* he = IndexedHalfedge(ctx, s);
    for (int step = 1; !he; ++step) {
        if (s - step >= 0 && (he = IndexedHalfedge(ctx, s - step)) != nullptr)
            break;
        if (s + step < size)
            he = IndexedHalfedge(ctx, s + step);
    }
    return he;
}

void QueueEvent(voronoi_context* ctx, voronoi_halfedge* he, const EventPoint& event)
{
    // The heap orders by these two fields, so they are set before the push, and a half-edge still
    // queued has to be removed beforehand.
    he->vertex = event.vertex;
    he->y = event.y;
    QueuePush(ctx, ctx->event_queue, he);
}

// Finds the arc under the new site and splits it, so that the order becomes left, e1, e2, right,
// with the new site's arc between e1 and e2.
void SiteEvent(voronoi_context* ctx, voronoi_site* site)
{
    const voronoi_point p = site->point;
    int slot = 0;
    voronoi_halfedge* he = SearchStart(ctx, p, &slot);
    // Either walk ends with he as the last half-edge the point lies right of, or the left
    // sentinel.
    if (he == ctx->beach_left || (he != ctx->beach_right && PointIsRightOf(he, p))) {
        do {
            he = he->right;
        } while (he != ctx->beach_right && PointIsRightOf(he, p));
        he = he->left;
    } else {
        do {
            he = he->left;
        } while (he != ctx->beach_left && !PointIsRightOf(he, p));
    }
    voronoi_halfedge* left = he;
    voronoi_halfedge* right = left->right;
    // The end slots stay reserved for the sentinels, which guarantees that SearchStart finds a
    // live entry.
    if (slot > 0 && slot < ctx->index_size - 1)
        IndexHalfedge(ctx, slot, left);
    voronoi_site* below = left->edge ? RightSite(left) : ctx->first_site;

    voronoi_edge* edge = EdgeNew(ctx, below, site);
    voronoi_halfedge* e1 = HalfedgeNew(ctx, edge, kLeft);
    voronoi_halfedge* e2 = HalfedgeNew(ctx, edge, kRight);
    HalfedgeLinkRight(left, e1);
    HalfedgeLinkRight(e1, e2);

    EventPoint event;
    if (FindCircleEvent(left, e1, &event)) {
        // The queued event of left belonged to the arc before the split, and it must leave the
        // heap before QueueEvent overwrites its key.
        QueueRemove(ctx->event_queue, left);
        QueueEvent(ctx, left, event);
    }
    if (FindCircleEvent(e2, right, &event))
        QueueEvent(ctx, e2, event);
}

// Handles the arc between left and its right neighbour shrinking to nothing: both bisectors end in
// the vertex and a single new one continues from there.
void CircleEvent(voronoi_context* ctx)
{
    voronoi_halfedge* left = QueuePop(ctx->event_queue);
    voronoi_halfedge* leftLeft = left->left;
    voronoi_halfedge* right = left->right;
    voronoi_halfedge* rightRight = right->right;
    voronoi_site* bottom = LeftSite(left);
    voronoi_site* top = RightSite(right);
    // Copied, like the outer neighbours above, because both half-edges are released below and
    // HalfedgeNew may clear and reuse their memory.
    const voronoi_point v = left->vertex;

    EdgeSetEnd(ctx, left->edge, left->direction, v);
    EdgeSetEnd(ctx, right->edge, right->direction, v);

    // An event pending on right involves the arc that is vanishing now.
    QueueRemove(ctx->event_queue, right);
    HalfedgeUnlink(left);
    HalfedgeUnlink(right);
    HalfedgeRelease(ctx, left);
    HalfedgeRelease(ctx, right);

    int direction = kLeft;
    // sites[1] must be the upper site. If the left one is at y = 5 and the right one at y = 3 they
    // are swapped, and direction kRight makes LeftSite return the left one all the same.
    if (bottom->point.y > top->point.y) {
        voronoi_site* swap = bottom;
        bottom = top;
        top = swap;
        direction = kRight;
    }
    voronoi_edge* edge = EdgeNew(ctx, bottom, top);
    voronoi_halfedge* he = HalfedgeNew(ctx, edge, direction);
    HalfedgeLinkRight(leftLeft, he);
    // The vertex is the end opposite to the one the new half-edge will set when it vanishes
    // itself.
    EdgeSetEnd(ctx, edge, 1 - direction, v);

    EventPoint event;
    if (FindCircleEvent(leftLeft, he, &event)) {
        QueueRemove(ctx->event_queue, leftLeft);
        QueueEvent(ctx, leftLeft, event);
    }
    if (FindCircleEvent(he, rightRight, &event))
        QueueEvent(ctx, he, event);
}

void Sweep(voronoi_context* ctx)
{
    voronoi_event_queue* q = ctx->event_queue;
    for (;;) {
        voronoi_site* site = ctx->next_site_index < ctx->site_count ? &ctx->sites[ctx->next_site_index] : nullptr;
        const bool haveEvent = !QueueEmpty(q);
        // The lower event goes first, then the one with the smaller x; in a complete tie the
        // circle event wins.
        if (site && (!haveEvent || site->point.y < q->items[1]->y ||
                     (site->point.y == q->items[1]->y && site->point.x < q->items[1]->vertex.x))) {
            SiteEvent(ctx, site);
            ++ctx->next_site_index;
        } else if (haveEvent) {
            CircleEvent(ctx);
        } else {
            break;
        }
    }
    // Bisectors still on the beach line are open at one or both ends. Those present with both
    // half-edges are finished once, thanks to the flag in EdgeFinish.
    for (voronoi_halfedge* he = ctx->beach_left->right; he != ctx->beach_right; he = he->right)
        EdgeFinish(ctx, he->edge);
    // Gaps can be told from missing segments only when all bisectors are finished.
    for (int i = 0; i < ctx->site_count; ++i)
        FillCellGaps(ctx, &ctx->sites[i]);
}

} // namespace

void voronoi_free(voronoi_diagram* diagram)
{
    voronoi_context* ctx = diagram->context;
    if (!ctx)
        return;
    // Read before anything is released, since the context holding them goes with the main
    // allocation.
    void (*freeFn)(void*, void*) = ctx->free;
    void* allocContext = ctx->alloc_context;
    for (voronoi_pool_block* block = ctx->pool_blocks; block;) {
        voronoi_pool_block* older = block->next;
        freeFn(allocContext, block);
        block = older;
    }
    if (ctx->event_queue && ctx->event_queue->items_owned)
        freeFn(allocContext, ctx->event_queue->items);
    freeFn(allocContext, ctx->allocation);
    // Makes a second call do nothing.
    diagram->context = nullptr;
    diagram->site_count = 0;
}

// The sites are in sweep order, not input order, and only the first site_count entries are
// meaningful.
voronoi_site* voronoi_get_sites(const voronoi_diagram* diagram)
{
    return diagram->context ? diagram->context->sites : nullptr;
}

void voronoi_generate(int count, const voronoi_point* points, voronoi_diagram* diagram, const voronoi_point* enclose)
{
    // A diagram can be used again, and its old result is released first. This reads the context,
    // so a new diagram must start with a null one.
    if (diagram->context)
        voronoi_free(diagram);
    diagram->site_count = 0;
    diagram->dropped_segments = 0;
    if (count < 0)
        count = 0;

    const std::size_t contextBytes = AlignUp(sizeof(voronoi_context));
    const std::size_t siteBytes = AlignUp(sizeof(voronoi_site) * std::size_t(count));
    const std::size_t queueBytes = AlignUp(sizeof(voronoi_event_queue));
    const std::size_t itemBytes = AlignUp(sizeof(voronoi_halfedge*) * std::size_t(count + 1));
    // About two slots per beach-line arc of scattered sites, which number about sqrt(count).
    const int indexSize = 2 * int(std::sqrt(double(count))) + 2;
    const std::size_t indexBytes = sizeof(voronoi_index_slot) * std::size_t(indexSize);
    // The parts follow each other in this order, each rounded up to 8 bytes so that the next one
    // starts aligned.
    const std::size_t totalBytes = contextBytes + siteBytes + queueBytes + itemBytes + indexBytes;
    char* memory = static_cast<char*>(DefaultAlloc(nullptr, totalBytes));
    // The zeros are relied upon: empty pool, empty free list, serials starting at 1 and a queue
    // array that is not owned.
    std::memset(memory, 0, totalBytes);

    auto* ctx = reinterpret_cast<voronoi_context*>(memory);
    ctx->allocation = memory;
    ctx->alloc_context = nullptr;
    ctx->alloc = DefaultAlloc;
    ctx->free = DefaultFree;
    ctx->sites = reinterpret_cast<voronoi_site*>(memory + contextBytes);
    ctx->event_queue = reinterpret_cast<voronoi_event_queue*>(memory + contextBytes + siteBytes);
    // Stored before the first pool allocation, so voronoi_free can release everything if a later
    // allocation throws.
    diagram->context = ctx;

    voronoi_event_queue* q = ctx->event_queue;
    q->compare = HalfedgeIsLater;
    q->set_position = HalfedgeSetSlot;
    q->get_position = HalfedgeGetSlot;
    q->capacity = count + 1;
    q->item_count = 1;
    q->items = reinterpret_cast<voronoi_halfedge**>(memory + contextBytes + siteBytes + queueBytes);
    ctx->index = reinterpret_cast<voronoi_index_slot*>(memory + contextBytes + siteBytes + queueBytes + itemBytes);
    ctx->index_size = indexSize;

    ctx->beach_left = HalfedgeNew(ctx, nullptr, kLeft);
    ctx->beach_right = HalfedgeNew(ctx, nullptr, kLeft);
    ctx->beach_left->right = ctx->beach_right;
    ctx->beach_right->left = ctx->beach_left;
    // The sentinels occupy the first and last slot for the whole sweep. The size formula gives 22
    // slots for 100 sites and 2 for none, so there is room for both.
    IndexHalfedge(ctx, 0, ctx->beach_left);
    IndexHalfedge(ctx, indexSize - 1, ctx->beach_right);

    for (int i = 0; i < count; ++i) {
        ctx->sites[i].point = points[i];
        ctx->sites[i].index = i;
        ctx->sites[i].edges = nullptr;
    }
    // Stable, so of two equal points the first in the input keeps the cell.
    std::stable_sort(ctx->sites, ctx->sites + count, SiteBefore);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // Sorting has placed equal points side by side, so comparing with the last kept one finds
        // each repeat.
        if (kept > 0 && SamePoint(ctx->sites[i].point, ctx->sites[kept - 1].point))
            continue;
        ctx->sites[kept++] = ctx->sites[i];
    }
    ctx->site_count = kept;
    diagram->site_count = kept;
    // Without sites there is no box and no sweep, but the context remains and still has to be
    // freed.
    if (kept == 0)
        return;

    voronoi_point mn = ctx->sites[0].point;
    voronoi_point mx = mn;
    for (int i = 1; i < kept; ++i) {
        const voronoi_point p = ctx->sites[i].point;
        mn.x = p.x < mn.x ? p.x : mn.x;
        mn.y = p.y < mn.y ? p.y : mn.y;
        mx.x = p.x > mx.x ? p.x : mx.x;
        mx.y = p.y > mx.y ? p.y : mx.y;
    }
    if (enclose) {
        mn = {std::min(mn.x, enclose[0].x), std::min(mn.y, enclose[0].y)};
        mx = {std::max(mx.x, enclose[1].x), std::max(mx.y, enclose[1].y)};
    }
    // Sites with x from 3.7 to 8.2 get a box from -7 to 19, so at ordinary coordinates no site
    // lies on the border.
    ctx->box_min = {std::floor(mn.x) - 10.0f, std::floor(mn.y) - 10.0f};
    ctx->box_max = {std::ceil(mx.x) + 10.0f, std::ceil(mx.y) + 10.0f};
    diagram->min = ctx->box_min;
    diagram->max = ctx->box_max;

    ctx->first_site = &ctx->sites[0];
    // The first site is the opening arc and needs no event, so the sweep starts with the second.
    ctx->next_site_index = 1;
    Sweep(ctx);
    diagram->dropped_segments = ctx->dropped_segments;
}

} // namespace talven::geometry
