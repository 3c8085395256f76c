set(RESULTS_ANALYSIS
  AnalysisCodes.h
  tlvReservoirModelDispersity.cpp
  tlvReservoirModelFlowField.cpp
  tlvReservoirModelLorenz.cpp
)
