#pragma once

// The widget that a windowed control owns, and the widget as a windowed control is given it, for
// the library's own .cpp files.

class QWidget;
class TWinControl;
struct ControlWidget;

QWidget* WidgetOf(const TWinControl& control);
ControlWidget* ControlWidgetOf(QWidget* widget);
