set(RESULTS_TESTS_SUMMARY
  RestartReaderTest.cpp
  RsmReaderTest.cpp
  SummaryReaderTest.cpp
)
