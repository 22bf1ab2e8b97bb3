#include <QWidget>

#include "kernel/qt_bridge.h"

// A window is its widget: the stand-ins of the system's calls take the widget back from it.
QWidget* WidgetOf(HWND__* window) {
  return reinterpret_cast<QWidget*>(window);
}

HWND__* HandleOf(QWidget* widget) {
  return reinterpret_cast<HWND__*>(widget);
}
