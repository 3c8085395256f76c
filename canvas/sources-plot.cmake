# Line, colour-mapped line, grid map and streamline plot objects.
set(CANVAS_PLOT
  tlvPlotLine.h
  tlvPlotLine.cpp
  tlvPlotLineEx.h
  tlvPlotLineEx.cpp
  tlvPlotGrid2D.h
  tlvPlotGrid2D.cpp
  tlvPlotStreamLine.h
  tlvPlotStreamLine.cpp
)
