#pragma once

// The widget of a form or panel (surface_widget.cpp), for the library's own .cpp files.

#include <functional>

class QWidget;
class TWinControl;

// What a form's surface asks of its form, which the controls below it do not know.
struct SurfaceForm {
  // Whether the point of the client area is the caption, which moves the window.
  std::function<bool(int x, int y)> isCaption;
  std::function<void()> activated;
  // Its window stands at this place on the screen now.
  std::function<void(int x, int y)> moved;
  // The user asked the window to close.
  std::function<void()> close;
};

// Paints the control's surface and its painted children and hands them the mouse; a form's
// widget also answers the hit test and moves the window.
QWidget* CreateSurfaceWidget(TWinControl* control);
// Makes the surface answer for its form, once the form is constructed.
void AttachSurfaceForm(QWidget* surface, SurfaceForm form);
// The control whose surface the widget is, or none for another widget.
TWinControl* ControlOfSurface(const QWidget* widget);
