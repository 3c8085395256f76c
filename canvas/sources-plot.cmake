# Line, colour-mapped line, grid map and streamline plot objects.
set(CANVAS_PLOT
)
