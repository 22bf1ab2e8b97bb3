#include <QAbstractItemView>
#include <QAccessibleWidget>

#include "accessibility/accessibles.h"
#include "accessibility/shown_text.h"
#include "controls/pick_list.h"

namespace {

// For assistive technology the list is named by its own name, as on other systems, not by the
// entry it shows: that is its value and its text, and the entries are the children of its list.
class PickListAccessible : public QAccessibleWidget, public ShownText {
 public:
  explicit PickListAccessible(PickList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<ShownText*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == List()->view() ? 0 : -1;
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction())
      List()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  PickList* List() const { return static_cast<PickList*>(widget()); }
  QString Shown() const override { return List()->currentText(); }
  const QWidget* Painter() const override { return List(); }
  QRect Line() const override { return List()->ShownLine(); }
};

}  // namespace

QAccessibleInterface* NewPickListAccessible(PickList* list) {
  return new PickListAccessible(list);
}
