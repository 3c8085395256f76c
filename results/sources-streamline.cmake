# Streamlines and allocations.
set(RESULTS_STREAMLINE
)
