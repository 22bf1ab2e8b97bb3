#pragma once

// Conversions between this library's values and Qt's, for the library's own .cpp files.
// Only declarations: the Qt types are complete where these are defined and called.

#include <QtCore/qcontainerfwd.h>
#include <string>

#include "vcl/font.h"
#include "vcl/graphics.h"

class QColor;
class QFont;
class QWidget;
struct HWND__;
class TWinControl;
class TForm;
struct ControlWidget;

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
// The families that draw the face a form names (kernel/linux, kernel/windows).
QStringList FamiliesOfFace(const std::string& face);
// The widget of a window the system knows, and the window of a widget (kernel/linux or
// kernel/windows: the system's own windows on Windows, the widget itself elsewhere).
QWidget* WidgetOf(HWND__* window);
HWND__* HandleOf(QWidget* widget);
// The widget that a windowed control owns, and the widget as a windowed control is given it.
QWidget* WidgetOf(const TWinControl& control);
ControlWidget* ControlWidgetOf(QWidget* widget);

// The widget of a form or panel: paints the control's surface and its painted children and
// hands them the mouse; a form's widget also answers the hit test and moves the window.
QWidget* CreateSurfaceWidget(TWinControl* control);
// Makes the surface answer for its form, once the form is constructed.
void AttachSurfaceForm(QWidget* surface, TForm* form);

// Whether a window manager has put a frame round the window; before it has, the frame's
// geometry is the window's own or not known yet.
bool HasWindowFrame(const QWidget* window);

// Answers the system colours from the toolkit's palette where it has the role.
void InstallSystemColors();
