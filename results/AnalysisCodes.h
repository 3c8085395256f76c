#pragma once

// Result codes of the analysis indices of a case.
constexpr int kAnalysisInitPropertyMissing = -112; // "DZ", "PORO" or "PERMX" not in the INIT file
constexpr int kAnalysisNoGeologicalModel = -114;
constexpr int kAnalysisNoRestart = -116;
constexpr int kAnalysisNoStepProperty = -117; // the array holds no property at that step
constexpr int kAnalysisNoStreamlines = -118;
// An input array missing, or one whose length at a report time is not the length the
// computation indexes.
constexpr int kAnalysisInputMissing = -121;
constexpr int kAnalysisOutputMissing = -123; // a Lorenz output array not found after adding it
constexpr int kAnalysisTimeNotFound = -117;  // a report-time text or index the case does not have
constexpr int kAnalysisFirstReportTime = -124; // well pairs at the simulation start, before any flow
