set(CANVAS_TESTS_PLOT
  tlvPlotLineTest.cpp
  tlvPlotGrid2DTest.cpp
)
