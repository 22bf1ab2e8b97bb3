#include <QAccessibleWidget>

#include "accessibility/accessibles.h"
#include "forms/message_box.h"

// For assistive technology the message box is an alert, named by its title.
QAccessibleInterface* NewMessageBoxAccessible(MessageBox* box) {
  return new QAccessibleWidget(box, QAccessible::AlertMessage);
}
