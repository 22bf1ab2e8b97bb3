#include <QAccessible>
#include <QDateEdit>
#include <QWidget>

#include "accessibility/accessibility.h"
#include "accessibility/accessibles.h"
#include "controls/painted_notices.h"
#include "controls/pick_list.h"
#include "controls/surface_widget.h"
#include "forms/message_box.h"

namespace {

// Qt asks with each class of the object in turn, the most derived first; the cases ask the
// object itself. A widget that is being destroyed is no longer of any of these classes by the
// time it tells Qt's cache that it goes, so none is made for it then: Qt's cache would keep
// that interface after the widget has gone, as Qt's own factory knows and checks.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* list = dynamic_cast<PickList*>(widget)) return NewPickListAccessible(list);
  if (auto* box = dynamic_cast<MessageBox*>(widget)) return NewMessageBoxAccessible(box);
  if (auto* field = qobject_cast<QDateEdit*>(widget)) return NewDateFieldAccessible(field);
  if (TWinControl* control = ControlOfSurface(widget)) return NewSurfaceAccessible(widget, control);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(AccessibleFor);
  SetPaintedNotices({PaintedAccessibleChanged, ForgetPaintedAccessible});
}
