#pragma once

namespace talven::canvas {
class tlvViewport;
}

namespace pages {

// Lays the viewport's plot box out inside its cell with room for every axis it shows, stacked
// outward on each side, and for their titles, so no axis is cut at the edge of the cell.
void LeaveRoomForAxes(talven::canvas::tlvViewport& viewport);

} // namespace pages
