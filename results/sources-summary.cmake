# Summary and run summary text, summary catalogue, restart solutions, wells, their queries.
set(RESULTS_SUMMARY
)
