#pragma once

namespace talven::canvas {
class tlvCanvasRenderer;
class tlvViewport;
} // namespace talven::canvas

namespace pages {

// Lays the viewport's plot box out inside its cell with room for every axis it shows, stacked
// outward on each side, and for their titles, so no axis is cut at the edge of the cell.
void LeaveRoomForAxes(talven::canvas::tlvViewport& viewport);
// Raises the top of the viewport's y ranges so that no curve reaches the band its legend
// entries take at the top of the laid-out plot box, in the columns their names fit (measured
// by the renderer the page draws with). Curves with one range rise together; a
// range already high enough stays, so calling it again changes nothing, and so does one below
// the curves' top (a zoom).
void LeaveRoomForLegends(talven::canvas::tlvViewport& viewport, talven::canvas::tlvCanvasRenderer& renderer);

} // namespace pages
