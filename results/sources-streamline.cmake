# Streamlines and allocations.
set(RESULTS_STREAMLINE
  AllocationLine.cpp
  ResultsApiStreamLine.cpp
  TraceSwitches.cpp
  WellPairTables.cpp
  tlvEclSlnAln.cpp
  tlvEclStreamLineBank.cpp
  tlvEclStreamLineResult.cpp
  tlvEclStreamLineStrip.cpp
)
