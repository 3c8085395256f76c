set(RESULTS_TESTS_ANALYSIS
  AnalysisCaseBuilder.cpp
  AnalysisReferenceTest.cpp
  DispersityTest.cpp
  FlowFieldIndicesTest.cpp
  StreamlineIndicesTest.cpp
  WellPairConnectionsTest.cpp
)
