/*
 * Shows a drop-down list of strings through a PickList widget, which the TWinControl base owns.
 * The selected index lives in the widget alone, while the entries and the drop-down count are kept
 * in fields as well and copied to it by their setters. A choice by the user reaches OnChange
 * through Dispatch. Form descriptions come in through the property table, in whatever order they
 * list the properties.
 */
#include <QPalette>

#include "controls/control_widget.h"
#include "controls/pick_list.h"
#include "dfm/class_registry.h"
#include "dfm/property_table.h"
#include "graphics/qt_graphics.h"
#include "kernel/dispatch.h"
#include "vcl/stdctrls.h"

namespace {

PickList* ListOf(const TComboBox& combo) {
  return static_cast<PickList*>(WidgetOf(combo));
}

}  // namespace

[[maybe_unused]] const bool registered = RegisterControlClass<TComboBox>("TComboBox");

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner, ControlWidgetOf(new PickList)) {
  SetTabStop(true);
  SetColor(clWindow);
  // Hands the field's initial value to the widget, so that both agree from the start.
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
  // Qt selects the first entry added to an empty list; a new set of entries starts with none
  // selected.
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

const PropertyTable& TComboBox::Properties() const {
  using P = PropertiesOf<TComboBox>;
  static const PropertyTable table(
      &TWinControl::Properties(),
      {P::Only("Style", "csDropDownList", csDropDownList),
       P::Integer("DropDownCount", &TComboBox::SetDropDownCount),
       P::Read("Items.Strings", PropertyType::Strings,
               [](TComboBox& box, const DfmProperty& property, FormReader& reader) {
                 // With ItemIndex 2 read first, the empty list selects -1 and readIndex_ keeps 2.
                 // Once four entries arrive, SetItems leaves -1 and the next line selects entry 2.
                 box.SetItems(reader.Strings(property));
                 box.SetItemIndex(box.readIndex_);
               }),
       // Descriptions may give the index before the entries; it is applied again with them.
       P::Integer("ItemIndex",
                  [](TComboBox& box, int index) {
                    box.readIndex_ = index;
                    box.SetItemIndex(index);
                  }),
       P::Handler("OnChange", &TComboBox::OnChange)});
  return table;
}
