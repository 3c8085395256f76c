# Summary and run summary text, summary catalogue, restart solutions, wells, their queries.
set(RESULTS_SUMMARY
  ResultsApiSummary.cpp
  RecordStrings.cpp
  RsmCellCodes.cpp
  WellCodes.cpp
  tlvEclSummaryNode.cpp
  tlvEclSummaryNodes.cpp
  tlvEclSummaryVector.cpp
  tlvRsmReader.cpp
  tlvSolutionPropertyArray.cpp
  tlvSolutionResult.cpp
  tlvSummaryCatalogue.cpp
  tlvSummaryResult.cpp
  tlvWellBuilder.cpp
  tlvWellDynamic.cpp
)
