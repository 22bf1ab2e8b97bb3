#pragma once

// The toolkit's widgets as the system knows their windows, and the faces it draws, for the
// library's own .cpp files. Only declarations: the Qt types are complete where these are defined
// and called.

#include <QtCore/qcontainerfwd.h>
#include <string>

class QWidget;
struct HWND__;

// The families that draw the face a form names (kernel/linux, kernel/windows).
QStringList FamiliesOfFace(const std::string& face);
// The widget of a window the system knows, and the window of a widget (kernel/linux or
// kernel/windows: the system's own windows on Windows, the widget itself elsewhere).
QWidget* WidgetOf(HWND__* window);
HWND__* HandleOf(QWidget* widget);
