/*
 * A push button control on top of a QPushButton: a Qt click goes through Dispatch to Click, which
 * calls OnClick if it is set. The constructor also gives the button a disabled Enter shortcut,
 * which SetDefault switches on and off; the shortcut ends in the same clicked signal as the mouse.
 */
#include <QPushButton>
#include <QShortcut>

#include "vcl/form_reader.h"
#include "vcl/internal/dispatch.h"
#include "vcl/internal/qt_bridge.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

namespace {

QPushButton* PushButtonOf(const TButton& button) {
  return static_cast<QPushButton*>(WidgetOf(button));
}

}  // namespace

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, HandleOf(new QPushButton)) {
  SetTabStop(true);
  QPushButton* button = PushButtonOf(*this);
  QObject::connect(button, &QPushButton::clicked, [this] { Dispatch([this] { Click(); }); });
  // Enter anywhere in the window presses the default button. Qt does that only inside
  // dialogs, and the forms are plain windows.
  auto* enter = new QShortcut(button);
  enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  enter->setEnabled(false);
  QObject::connect(enter, &QShortcut::activated, button, &QPushButton::click);
}

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  PushButtonOf(*this)->setDefault(isDefault);
  // The constructor made the shortcut a child of the button, so it is looked up here instead of
  // being kept in a field.
  PushButtonOf(*this)->findChild<QShortcut*>()->setEnabled(isDefault);
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}

void TButton::TextChanged() {
  PushButtonOf(*this)->setText(QString::fromStdString(Caption()));
}

bool TButton::ReadProperty(const DfmProperty& property, FormReader& reader) {
  if (SameText(property.name, "Default")) {
    SetDefault(reader.Boolean(property));
  } else {
    return TWinControl::ReadProperty(property, reader);
  }
  return true;
}
