# Styles, colour table, renderer interface, transform and modes, plot object base, axes, legends, annotations, shapes, viewport, canvas.
set(CANVAS_CORE
  render/tlvCanvasRenderer.h
  tlvColorRGBi.h
  tlvObjectStyle.h
  tlvDrawLineStyle.h
  tlvLineStyle.h
  tlvBackgroundStyle.h
  tlvDigitalStyle.h
  tlvDigitalStyle.cpp
  tlvPointStyle.h
  tlvPointStyle.cpp
  tlvPointPairStyle.h
  tlvFontStyle.h
  tlvFontStyle.cpp
  tlvColorTable.h
  tlvColorTable.cpp
)
