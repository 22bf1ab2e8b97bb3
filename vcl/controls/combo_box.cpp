#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

#include "controls/pick_list.h"
#include "dfm/class_registry.h"
#include "dfm/form_reader.h"
#include "kernel/dispatch.h"
#include "kernel/qt_bridge.h"
#include "accessibility/shown_text.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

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

QAccessibleInterface* PickListFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QComboBox")) return nullptr;
  auto* list = dynamic_cast<PickList*>(object);
  return list ? new PickListAccessible(list) : nullptr;
}

// Qt may ask for a widget's accessible interface as soon as the widget exists.
PickList* NewPickList() {
  static const bool installed = (QAccessible::installFactory(PickListFactory), true);
  (void)installed;
  return new PickList;
}

PickList* ListOf(const TComboBox& combo) {
  return static_cast<PickList*>(WidgetOf(combo));
}

}  // namespace

[[maybe_unused]] const bool registered = RegisterControlClass<TComboBox>("TComboBox");

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner, HandleOf(NewPickList())) {
  SetTabStop(true);
  SetColor(clWindow);
  SetDropDownCount(dropDownCount_);
  // activated comes for every choice by the user, also of the shown entry; never for the
  // program's setCurrentIndex.
  QObject::connect(ListOf(*this), &QComboBox::activated, [this] {
    if (OnChange) Dispatch([this] { OnChange(this); });
  });
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  items_ = items;
  PickList* list = ListOf(*this);
  list->clear();
  for (const std::string& item : items_) list->addItem(QString::fromStdString(item));
  list->setCurrentIndex(-1);
}

int TComboBox::ItemIndex() const {
  return ListOf(*this)->currentIndex();
}

// An index that is no entry selects none, as the system's list does.
void TComboBox::SetItemIndex(int index) {
  PickList* list = ListOf(*this);
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

void TComboBox::SetDropDownCount(int count) {
  dropDownCount_ = count;
  ListOf(*this)->setMaxVisibleItems(count);
}

void TComboBox::ColorChanged() {
  PickList* list = ListOf(*this);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, ToQColor(Color()));
  list->setPalette(palette);
}

void TComboBox::FontChanged() {
  TWinControl::FontChanged();
  PickList* list = ListOf(*this);
  QPalette palette = list->palette();
  for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    palette.setColor(role, ToQColor(Font()->Color()));
  list->setPalette(palette);
}

bool TComboBox::ReadProperty(const DfmProperty& property, FormReader& reader) {
  const std::string& name = property.name;
  if (SameText(name, "Style")) {
    reader.Choice<TComboBoxStyle>(property, {{"csDropDownList", csDropDownList}});
  } else if (SameText(name, "DropDownCount")) {
    SetDropDownCount(reader.Integer(property));
  } else if (SameText(name, "Items.Strings")) {
    SetItems(reader.Strings(property));
    SetItemIndex(readIndex_);
  } else if (SameText(name, "ItemIndex")) {
    // Descriptions may give the index before the entries; it is applied again with them.
    readIndex_ = reader.Integer(property);
    SetItemIndex(readIndex_);
  } else if (SameText(name, "OnChange")) {
    OnChange = reader.NotifyHandler(property);
  } else {
    return TWinControl::ReadProperty(property, reader);
  }
  return true;
}
