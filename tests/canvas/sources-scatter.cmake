set(CANVAS_TESTS_SCATTER
  tlvPlotScatterTest.cpp
)
