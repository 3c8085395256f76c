set(RESULTS_TESTS_STREAMLINE
  AllocationReaderTest.cpp
  StreamLineCaseTest.cpp
  StreamLineFiles.cpp
  StreamLineResultTest.cpp
)
