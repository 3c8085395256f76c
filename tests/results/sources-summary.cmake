set(RESULTS_TESTS_SUMMARY
  RestartReaderTest.cpp
  RsmReaderTest.cpp
  SummaryRealCasesTest.cpp
  SummaryReaderTest.cpp
)
