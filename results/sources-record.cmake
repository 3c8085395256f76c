# Binary record reader and stream helpers.
set(RESULTS_RECORD
  tlvEclDataItem.cpp
  tlvEclRecordLoop.cpp
)
