set(RESULTS_TESTS_STREAMLINE
  AllocationReaderTest.cpp
  StreamLineFiles.cpp
  StreamLineResultTest.cpp
)
