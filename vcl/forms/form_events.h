#pragma once

class QPoint;
class QWidget;
class TForm;

// Takes the window's own events of a form's surface before the surface does: activation, its
// moves, the close the user asks, and the presses on its caption, which move the window.
void HandleFormEvents(TForm& form);

// The form whose own window the widget is, or none.
TForm* FormOfWindow(QWidget* widget);

// The form's hit test for a point of its window's surface (its caption's rows included): HTCAPTION
// where a press moves the window.
int HitTest(TForm& form, const QPoint& at);
