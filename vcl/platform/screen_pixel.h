#pragma once

#include <QPoint>

// The window system's pixel under a point in the toolkit's coordinates, on a screen whose
// top-left corner is at origin and whose device pixel ratio is ratio: Qt keeps each screen's
// origin as it is in pixels and scales only what lies beyond it.
inline QPoint ScreenPixel(const QPoint& point, const QPoint& origin, qreal ratio) {
  return origin + (point - origin) * ratio;
}
