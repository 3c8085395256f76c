set(RESULTS_TESTS_RECORD
  EclDataItemTest.cpp
  EclDataItemRealFilesTest.cpp
)
