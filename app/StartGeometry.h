#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where the main window opens: the wanted size of its inside where the window, frame included,
// fits the screen's available area, else as much of it as fits; centred on that area, so the
// status bar is never below the screen's edge.
QRect StartGeometry(QSize wanted, QMargins frame, QRect available);
