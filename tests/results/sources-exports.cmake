# Table and grid exports and the history match.
set(RESULTS_TESTS_EXPORTS
  ExportTestSupport.cpp
  HistoryMatchTest.cpp
  TableExportRealCasesTest.cpp
  TableExportRoundTripTest.cpp
  TableExportTest.cpp
)
