#include <QWidget>

#include "kernel/qt_bridge.h"
#include "vcl/windows.h"

// The system's own window: made for the widget as it is first asked for, as a windowed
// control's window is.
HWND__* HandleOf(QWidget* widget) {
  return reinterpret_cast<HWND>(widget->winId());
}

QWidget* WidgetOf(HWND__* window) {
  return QWidget::find(reinterpret_cast<WId>(window));
}
