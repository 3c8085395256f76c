set(RESULTS_ANALYSIS
  AnalysisCodes.h
  ResultsApiWellPairs.cpp
  tlvReservoirModelDispersity.cpp
  tlvReservoirModelFlowField.cpp
  tlvReservoirModelLorenz.cpp
  tlvReservoirModelWellPairs.cpp
)
