# Scatter plot with a kriged surface.
set(CANVAS_SCATTER
  tlvPlotScatter.h
  tlvPlotScatter.cpp
)
