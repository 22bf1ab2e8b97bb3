#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "accessibility/accessibility.h"
#include "accessibility/accessibles.h"
#include "controls/control_widget.h"
#include "vcl/controls.h"
#include "vcl/forms.h"

namespace {

// The painted controls that assistive technology has asked for, by the id Qt's cache gave
// their interface. The cache owns the interfaces and may drop them when the toolkit ends.
std::unordered_map<const TGraphicControl*, QAccessible::Id>& Presented() {
  static std::unordered_map<const TGraphicControl*, QAccessible::Id> presented;
  return presented;
}

QAccessible::Role RoleOf(TAccessibleRole role) {
  switch (role) {
    case arStaticText:
      return QAccessible::StaticText;
    case arButton:
      return QAccessible::Button;
    case arLink:
      return QAccessible::Link;
    case arImage:
      return QAccessible::Graphic;
    case arNotification:
      return QAccessible::Notification;
    default:
      return QAccessible::NoRole;
  }
}

bool Pressable(const TControl& control) {
  return control.AccessibleRole() == arButton || control.AccessibleRole() == arLink;
}

// Controls whose caption is what they say.
bool Textual(const TGraphicControl& control) {
  const TAccessibleRole role = control.AccessibleRole();
  return role == arStaticText || role == arLink || role == arNotification;
}

QString NameOf(const TGraphicControl& control) {
  if (!control.AccessibleName().empty()) return QString::fromStdString(control.AccessibleName());
  if (Textual(control)) return QString::fromStdString(control.Caption());
  return {};
}

// An empty label paints nothing, so there is nothing to read either.
bool Shows(const TGraphicControl& control) {
  const bool empty =
      (control.AccessibleRole() == arStaticText || control.AccessibleRole() == arNotification) &&
      control.Caption().empty() && control.AccessibleName().empty();
  return control.Visible() && !empty && control.Parent() &&
         WidgetOf(*control.Parent())->isVisible();
}

// A press as the mouse gives it, in the middle of the control. It runs from the message loop,
// after the request has been answered: the handler may open a modal box. It is dropped when
// the context goes first.
void Press(TGraphicControl* control, QObject* context) {
  QTimer::singleShot(0, context, [control] {
    const int x = control->Width() / 2, y = control->Height() / 2;
    control->MouseDown(mbLeft, ssLeft, x, y);
    control->MouseUp(mbLeft, 0, x, y);
  });
}

class PaintedAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit PaintedAccessible(TGraphicControl* control)
      : control_(control),
        name_(NameOf(*control)),
        description_(QString::fromStdString(control->AccessibleDescription())),
        shows_(Shows(*control)) {}

  bool isValid() const override { return control_->Parent() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return control_->Parent() ? Surface()->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return control_->Parent() ? QAccessible::queryAccessibleInterface(Surface()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return NameOf(*control_);
    if (t == QAccessible::Description)
      return QString::fromStdString(control_->AccessibleDescription());
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!control_->Parent()) return {};
    const TPoint offset = control_->Parent()->ClientOffset();
    const QPoint at =
        Surface()->mapToGlobal(QPoint(control_->Left() + offset.X, control_->Top() + offset.Y));
    return QRect(at, QSize(control_->Width(), control_->Height()));
  }
  QAccessible::Role role() const override { return RoleOf(control_->AccessibleRole()); }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !Shows(*control_);
    state.linked = control_->AccessibleRole() == arLink;
    return state;
  }

  // The texts of a dialog are what it says: they label it, and it reads them as its
  // description, so that a screen reader tells them all when it opens.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QAccessibleInterface* surface = parent();
    if (!(match & QAccessible::Labelled) || control_->AccessibleRole() != arStaticText ||
        !surface || surface->role() != QAccessible::Dialog)
      return {};
    return {{surface, QAccessible::Labelled}};
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && Pressable(*control_))
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    return Pressable(*control_) ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && Pressable(*control_)) Press(control_, &pending_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // Hidden when last told, and showing now.
  bool ShowsAgain() const { return !shows_ && Shows(*control_); }

  // Sends the events for what changed since the last call.
  void Announce() {
    const bool shows = Shows(*control_);
    const QString name = NameOf(*control_);
    const QString description = QString::fromStdString(control_->AccessibleDescription());
    // A notification that shows tells its text each time it is given one.
    const bool told = control_->AccessibleRole() == arNotification;
    if (shows && (!shows_ || told)) Send(QAccessible::ObjectShow);
    if (name != name_) Send(QAccessible::NameChanged);
    if (description != description_) Send(QAccessible::DescriptionChanged);
    if (!shows && shows_) Send(QAccessible::ObjectHide);
    shows_ = shows;
    name_ = name;
    description_ = description;
  }

  void Send(QAccessible::Event type) {
    QAccessibleEvent event(this, type);
    QAccessible::updateAccessibility(&event);
  }

 private:
  QWidget* Surface() const { return WidgetOf(*control_->Parent()); }

  TGraphicControl* control_;
  // The context of the presses asked for: the interface goes at the latest with its control.
  QObject pending_;
  QString name_;
  QString description_;
  bool shows_;
};

QAccessibleInterface* PaintedInterface(TGraphicControl& control) {
  auto& presented = Presented();
  if (auto found = presented.find(&control); found != presented.end()) {
    if (QAccessibleInterface* existing = QAccessible::accessibleInterface(found->second))
      return existing;
  }
  auto* created = new PaintedAccessible(&control);
  presented[&control] = QAccessible::registerAccessibleInterface(created);
  return created;
}

// A form is a frame or, with a dialog's border, a dialog; a panel stays what Qt makes of it.
// Its children are the painted ones that have a role and the windowed ones, in the order the
// controls were made, then any widget of the library's own, such as a title bar it draws.
class SurfaceAccessible : public QAccessibleWidget {
 public:
  SurfaceAccessible(QWidget* widget, TWinControl* control)
      : QAccessibleWidget(widget, RoleFor(control)), control_(control) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto children = Children();
    return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto children = Children();
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description && role() == QAccessible::Dialog &&
        widget()->accessibleDescription().isEmpty())
      return Texts();
    return QAccessibleWidget::text(t);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const auto children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (!(*it)->state().invisible && (*it)->rect().contains(x, y)) return *it;
    return nullptr;
  }

 private:
  static QAccessible::Role RoleFor(TWinControl* control) {
    const auto* form = dynamic_cast<const TForm*>(control);
    if (!form) return QAccessible::Client;
    return form->BorderStyle() == bsDialog ? QAccessible::Dialog : QAccessible::Window;
  }

  // The texts it shows, in reading order: row by row, left to right.
  QString Texts() const {
    std::vector<const TGraphicControl*> texts;
    for (int i = 0; i < control_->ControlCount(); ++i) {
      auto* painted = dynamic_cast<const TGraphicControl*>(control_->Controls(i));
      if (painted && Textual(*painted) && Shows(*painted)) texts.push_back(painted);
    }
    std::stable_sort(texts.begin(), texts.end(), [](const TControl* a, const TControl* b) {
      return std::pair(a->Top(), a->Left()) < std::pair(b->Top(), b->Left());
    });
    QStringList names;
    for (const TGraphicControl* text : texts) names << NameOf(*text);
    return names.join(u' ');
  }

  std::vector<QAccessibleInterface*> Children() const {
    std::vector<QAccessibleInterface*> children;
    QList<QWidget*> others = widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < control_->ControlCount(); ++i) {
      TControl* control = control_->Controls(i);
      if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        others.removeAll(WidgetOf(*windowed));
        children.push_back(QAccessible::queryAccessibleInterface(WidgetOf(*windowed)));
      } else if (auto* painted = dynamic_cast<TGraphicControl*>(control);
                 painted && painted->AccessibleRole() != arNone) {
        children.push_back(PaintedInterface(*painted));
      }
    }
    for (QWidget* other : others)
      if (!other->isWindow()) children.push_back(QAccessible::queryAccessibleInterface(other));
    children.erase(std::remove(children.begin(), children.end(), nullptr), children.end());
    return children;
  }

  TWinControl* control_;
};

}  // namespace

QAccessibleInterface* NewSurfaceAccessible(QWidget* surface, TWinControl* control) {
  return new SurfaceAccessible(surface, control);
}

void PaintedAccessibleChanged(TGraphicControl& control) {
  auto& presented = Presented();
  const auto found = presented.find(&control);
  if (found == presented.end()) return;
  auto* known = dynamic_cast<PaintedAccessible*>(QAccessible::accessibleInterface(found->second));
  if (!known) {
    presented.erase(found);
  } else if (known->ShowsAgain()) {
    // A screen reader keeps the states it read, and Qt can tell it only that an object shows
    // again, not that it is visible again: so a control that shows again is a new object.
    known->Send(QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(found->second);
    presented.erase(found);
    auto* renewed = static_cast<PaintedAccessible*>(PaintedInterface(control));
    renewed->Send(QAccessible::ObjectCreated);
    renewed->Send(QAccessible::ObjectShow);
  } else {
    known->Announce();
  }
}

void ForgetPaintedAccessible(const TGraphicControl& control) {
  auto& presented = Presented();
  const auto found = presented.find(&control);
  if (found == presented.end()) return;
  if (QAccessible::accessibleInterface(found->second))
    QAccessible::deleteAccessibleInterface(found->second);
  presented.erase(found);
}
