set(RESULTS_TESTS_SUMMARY
  RestartReaderTest.cpp
  RsmReaderTest.cpp
  SummaryDamagedFilesTest.cpp
  SummaryRealCasesTest.cpp
  SummaryReaderTest.cpp
)
