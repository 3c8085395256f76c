set(RESULTS_TESTS_ANALYSIS
  AnalysisReferenceTest.cpp
)
