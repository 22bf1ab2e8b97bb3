#include "forms/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "controls/control_widget.h"
#include "kernel/window_system.h"
#include "vcl/forms.h"

namespace {

// Along one side: inside where the window fits, at the work area's start where it is larger.
int Kept(int at, int size, int start, int length) {
  return std::max(start, std::min(at, start + length - size));
}

void MoveInside(QWidget* window, const QPoint& at, const QSize& outer, const QRect& workArea) {
  window->move(Kept(at.x(), outer.width(), workArea.x(), workArea.width()),
               Kept(at.y(), outer.height(), workArea.y(), workArea.height()));
}

// Centres the frame given, which may be the window system's rather than the toolkit's own: the
// window is moved by where its frame then lies from the toolkit's.
void Centre(QWidget* window, const QRect& frame, const QRect& area, const QRect& workArea) {
  const QPoint centred(area.x() + (area.width() - frame.width()) / 2,
                       area.y() + (area.height() - frame.height()) / 2);
  const QPoint shift = window->frameGeometry().topLeft() - frame.topLeft();
  MoveInside(window, centred + shift, frame.size(), workArea.translated(shift));
}

// Whether a window manager has put a frame round the window; before it has, the frame's
// geometry is the window's own or not known yet.
bool HasFrame(const QWidget* window, const QRect& frame) {
  return frame.width() >= window->width() && frame.height() >= window->height() &&
         frame.size() != window->size();
}

// Centres the window's frame once the window manager has put one round it, which some do only
// after the window's first paint; without one by a second after that paint, it stays as it is.
class FrameCentring : public QObject {
 public:
  FrameCentring(QWidget* window, const QRect& area, const QRect& workArea)
      : QObject(window), area_(area), workArea_(workArea) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    const QRect frame = CurrentWindowSystem().FrameGeometry(*window);
    if (HasFrame(window, frame)) {
      window->removeEventFilter(this);
      Centre(window, frame, area_, workArea_);
      deleteLater();
    } else if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(1000, this, [this, window] {
        window->removeEventFilter(this);
        deleteLater();
      });
    }
    return false;
  }

 private:
  QRect area_;
  QRect workArea_;
  bool painted_ = false;
};

}  // namespace

void CentreOn(QWidget* window, const QRect& area, const QRect& workArea) {
  Centre(window, QRect(window->pos(), window->size()), area, workArea);
  // A frameless window gets no frame; looking for one asks the server three times at its show.
  if (!window->windowFlags().testFlag(Qt::FramelessWindowHint))
    new FrameCentring(window, area, workArea);
}

void KeepInside(QWidget* window, const QRect& workArea) {
  MoveInside(window, window->pos(), window->size(), workArea);
}

QScreen* ActiveFormScreen(const TForm* except) {
  const TForm* active = Application->ActiveForm();
  if (!active || active == except || !active->Visible()) return QGuiApplication::primaryScreen();
  const QWidget* window = WidgetOf(*active);
  QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
  return screen ? screen : window->screen();
}

QRect WorkAreaAt(const QRect& rect) {
  const QScreen* screen = QGuiApplication::screenAt(rect.center());
  return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}
