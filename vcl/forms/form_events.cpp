#include "forms/form_events.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "controls/control_widget.h"
#include "controls/surface_widget.h"
#include "forms/window_move.h"
#include "kernel/window_system.h"
#include "vcl/forms.h"

namespace {

TPoint PointOf(const QPoint& point) {
  return {point.x(), point.y()};
}

class FormEvents : public QObject, private WindowMove::Effects {
 public:
  FormEvents(TForm& form, QWidget* surface) : QObject(surface), form_(form), surface_(surface) {
    // A window system that cannot cut a window's shape as pixels gets a surface whose pixels
    // outside the shape stay transparent: there the shape is only where input goes.
    if (!CurrentWindowSystem().CutsWindowShapes()) {
      surface->setAttribute(Qt::WA_TranslucentBackground);
      surface->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    surface->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate:
        form_.Activated();
        return false;
      case QEvent::Move:
        if (surface_->isWindow()) form_.WindowMoved(surface_->x(), surface_->y());
        return false;
      case QEvent::Close:
        event->ignore();
        form_.Close();
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return CaptionPress(*static_cast<QMouseEvent*>(event));
      case QEvent::MouseMove: {
        const auto& motion = *static_cast<QMouseEvent*>(event);
        return Taken(*event, move_.Motion(PointOf(motion.globalPosition().toPoint()),
                                          motion.buttons() & Qt::LeftButton));
      }
      case QEvent::MouseButtonRelease:
        return Taken(*event, move_.Release());
      default:
        return false;
    }
  }

 private:
  // A press on the caption is the move's, whichever button; only the left one arms it.
  bool CaptionPress(QMouseEvent& press) {
    if (HitTest(form_, press.position().toPoint()) != HTCAPTION) return false;
    if (press.button() == Qt::LeftButton)
      move_.Press(PointOf(press.globalPosition().toPoint()), PointOf(surface_->window()->pos()));
    return Taken(press, true);
  }

  static bool Taken(QEvent& event, bool taken) {
    if (taken) event.accept();
    return taken;
  }

  bool SystemMovesWindows() const override { return CurrentWindowSystem().MovesWindowsItself(); }
  int DragDistance() const override { return QApplication::startDragDistance(); }
  bool LeftButtonHeld() const override { return CurrentWindowSystem().LeftButtonHeld(); }
  void AfterPendingInput() override {
    QTimer::singleShot(0, this, [this] {
      const QPointer<FormEvents> self(this);
      QCoreApplication::processEvents();
      if (self) move_.PendingInputHandled();
    });
  }
  bool StartSystemMove(TPoint press) override {
    return CurrentWindowSystem().StartMove(surface_->window()->windowHandle(),
                                           QPoint(press.X, press.Y));
  }
  void CancelSystemMove() override {
    CurrentWindowSystem().CancelMove(surface_->window()->windowHandle());
  }
  void MoveWindowTo(TPoint place) override { surface_->window()->move(place.X, place.Y); }

  TForm& form_;
  QWidget* surface_;
  WindowMove move_{*this};
};

}  // namespace

TForm* FormOfWindow(QWidget* widget) {
  return widget->isWindow() ? dynamic_cast<TForm*>(ControlOfSurface(widget)) : nullptr;
}

int HitTest(TForm& form, const QPoint& at) {
  const TPoint offset = form.ClientOffset();
  TWMNCHitTest message{at.x() - offset.X, at.y() - offset.Y, 0};
  form.WMNCHitTest(message);
  return message.Result;
}

void HandleFormEvents(TForm& form) {
  new FormEvents(form, WidgetOf(form));
}
