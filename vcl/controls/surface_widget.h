#pragma once

// The widget of a form or panel (surface_widget.cpp), for the library's own .cpp files.

class QWidget;
class TWinControl;

// Paints the control's surface and its painted children and hands them the mouse; what a
// form's window does besides is the form's own (forms/form_events.cpp).
QWidget* CreateSurfaceWidget(TWinControl* control);
// The control whose surface the widget is, or none for another widget.
TWinControl* ControlOfSurface(const QWidget* widget);
