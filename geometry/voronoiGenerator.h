#pragma once

// Sweep-line Voronoi diagram of planar points in single precision. Every bisector is clipped to
// a box 10 units beyond the rounded extent of the sites (and of a rectangle the caller names),
// each cell is closed along that box, and every site ends with its boundary segments ordered
// counter-clockwise by angle. The generator keeps no state outside the diagram record that the
// caller passes in.

namespace talven::geometry {

struct voronoi_point {
    float x;
    float y;
};

struct voronoi_cell_segment;

struct voronoi_site {
    voronoi_point point;
    int index;                   // position of the point in the input array
    unsigned char touches_box;   // a segment end lies on the box, so the cell may have gaps there
    voronoi_cell_segment* edges; // first segment of the cell, counter-clockwise
};

// One bisector a·x + b·y = c between two sites; one of a, b is exactly 1.
struct voronoi_edge {
    voronoi_edge* next;
    voronoi_site* sites[2];
    voronoi_point ends[2];
    unsigned char endSet[2]; // an end is valid only when its flag is set
    unsigned char finished;  // segments already handed to both cells
    float a;
    float b;
    float c;
};

// One arc boundary of the beach line.
struct voronoi_halfedge {
    voronoi_edge* edge; // null for the two sentinels
    voronoi_halfedge* left;
    voronoi_halfedge* right;
    voronoi_point vertex; // meeting point with the right neighbour while an event is pending
    float y;              // sweep position of that event
    int direction;        // 0 left, 1 right
    int queue_slot;       // 0 when not queued
    unsigned serial;      // new for every use of the record, 0 while it is free
    // Copies of the edge's top site (sites[1]), the x of its other site and its line, so the
    // beach-line walk reads one record per step.
    voronoi_point top;
    float bottom_x;
    float a;
    float b;
    float c;
};

struct voronoi_cell_segment {
    voronoi_cell_segment* next;
    voronoi_edge* edge;
    voronoi_site* neighbour; // null along the box
    voronoi_point ends[2];   // counter-clockwise around the site
    float angle;
    int neighbour_index; // the neighbour's input position, -1 along the box
};

struct voronoi_event_queue;
struct voronoi_pool_block;
struct voronoi_context;

struct voronoi_diagram {
    voronoi_context* context;
    int site_count;
    voronoi_point min;
    voronoi_point max;
    // Repeated segments dropped from a cell. While it is 0, a cell lists a neighbour exactly
    // when that neighbour lists it.
    int dropped_segments;
};

// Builds the diagram of count points into diagram (zero-filled before its first use); a
// previous diagram of the same record is freed first. With enclose (a lower-left and an
// upper-right corner) the box is made large enough to hold that rectangle too. Throws
// std::bad_alloc when memory runs out, with everything allocated so far still reachable for
// voronoi_free.
void voronoi_generate(int count, const voronoi_point* points, voronoi_diagram* diagram,
                      const voronoi_point* enclose = nullptr);

// Releases all memory of the diagram and clears its context.
void voronoi_free(voronoi_diagram* diagram);

// The sorted, duplicate-free sites of a generated diagram (diagram->site_count of them).
voronoi_site* voronoi_get_sites(const voronoi_diagram* diagram);

} // namespace talven::geometry
