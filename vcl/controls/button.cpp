#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "controls/control_widget.h"
#include "dfm/class_registry.h"
#include "dfm/property_table.h"
#include "kernel/dispatch.h"
#include "vcl/stdctrls.h"

namespace {

QPushButton* PushButtonOf(const TButton& button) {
  return static_cast<QPushButton*>(WidgetOf(button));
}

// Enter anywhere in the window presses the default button. Qt does that only inside dialogs,
// and the forms are plain windows. The key is taken once the focused control has left it and
// it has reached the window, as any key goes, so that a screen reader sees it first (a
// shortcut would take it before anyone else).
class DefaultButtonKeys : public QObject {
 public:
  explicit DefaultButtonKeys(QPushButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == button_) {
      if (event->type() == QEvent::Show) Watch(button_->window());
      return false;
    }
    if (event->type() != QEvent::KeyPress || !button_->isDefault()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (!button_->isVisible() || !button_->isEnabled()) return false;
    button_->click();
    return true;
  }

 private:
  void Watch(QWidget* window) {
    if (window == window_ || window == button_) return;
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    window_->installEventFilter(this);
  }

  QPushButton* button_;
  QWidget* window_ = nullptr;
};

}  // namespace

[[maybe_unused]] const bool registered = RegisterControlClass<TButton>("TButton");

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, ControlWidgetOf(new QPushButton)) {
  SetTabStop(true);
  QPushButton* button = PushButtonOf(*this);
  QObject::connect(button, &QPushButton::clicked, [this] { Dispatch([this] { Click(); }); });
  new DefaultButtonKeys(button);
}

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  PushButtonOf(*this)->setDefault(isDefault);
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}

void TButton::TextChanged() {
  PushButtonOf(*this)->setText(QString::fromStdString(Caption()));
}

const PropertyTable& TButton::Properties() const {
  using P = PropertiesOf<TButton>;
  static const PropertyTable table(&TWinControl::Properties(),
                                   {P::Boolean("Default", &TButton::SetDefault)});
  return table;
}
