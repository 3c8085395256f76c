#include "app/StartGeometry.h"

#include <algorithm>

QRect StartGeometry(QSize wanted, QMargins frame, QRect available)
{
    const QSize room = available.size().shrunkBy(frame);
    const QSize size(std::clamp(wanted.width(), 1, std::max(room.width(), 1)),
                     std::clamp(wanted.height(), 1, std::max(room.height(), 1)));
    QRect outer(QPoint(), size.grownBy(frame));
    outer.moveCenter(available.center());
    // A screen too small even for the frame keeps the title bar on it, where the window can be grabbed.
    outer.moveTopLeft(QPoint(std::max(outer.left(), available.left()), std::max(outer.top(), available.top())));
    return outer.marginsRemoved(frame);
}
