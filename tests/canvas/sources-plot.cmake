set(CANVAS_TESTS_PLOT
  PlotTestFixtures.h
  tlvPlotLineTest.cpp
  tlvPlotGrid2DTest.cpp
)
