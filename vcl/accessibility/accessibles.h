#pragma once

// The interfaces for assistive technology that the factory (accessible_factory.cpp) makes for
// the library's widgets, each in a file named after it.

class MessageBox;
class PickList;
class QAccessibleInterface;
class QDateEdit;
class QWidget;
class TWinControl;

// A form's or a panel's surface with its painted children (surface_accessible.cpp).
QAccessibleInterface* NewSurfaceAccessible(QWidget* surface, TWinControl* control);
QAccessibleInterface* NewDateFieldAccessible(QDateEdit* field);
QAccessibleInterface* NewPickListAccessible(PickList* list);
QAccessibleInterface* NewMessageBoxAccessible(MessageBox* box);
