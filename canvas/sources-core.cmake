# Styles, colour table, renderer interface, transform and modes, plot object base, axes, legends, annotations, shapes, viewport, canvas.
set(CANVAS_CORE
)
