# Include-file exports of the INIT tables and the corner-point grid, and the water-cut history match.
set(RESULTS_EXPORTS
  HistoryMatch.cpp
  TableText.cpp
  tlvCorrectedPvto.cpp
  tlvGridExports.cpp
  tlvTableExports.cpp
)
