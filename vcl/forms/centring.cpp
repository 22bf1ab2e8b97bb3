#include "forms/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "kernel/qt_bridge.h"
#include "vcl/forms.h"

namespace {

void Centre(QWidget* window, const QSize& outer, const QRect& area) {
  window->move(area.x() + (area.width() - outer.width()) / 2,
               area.y() + (area.height() - outer.height()) / 2);
}

// Centres the window's frame once the window manager has put one round it, which some do only
// after the window's first paint; without one by a second after that paint, it stays as it is.
class FrameCentring : public QObject {
 public:
  FrameCentring(QWidget* window, const QRect& area) : QObject(window), area_(area) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    if (HasWindowFrame(window)) {
      window->removeEventFilter(this);
      Centre(window, window->frameGeometry().size(), area_);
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
  bool painted_ = false;
};

}  // namespace

void CentreOn(QWidget* window, const QRect& area) {
  Centre(window, window->size(), area);
  // A frameless window gets no frame; looking for one asks the server three times at its show.
  if (!window->windowFlags().testFlag(Qt::FramelessWindowHint)) new FrameCentring(window, area);
}

QScreen* ActiveFormScreen(const TForm* except) {
  const TForm* active = Application ? Application->ActiveForm() : nullptr;
  if (!active || active == except || !active->Visible()) return QGuiApplication::primaryScreen();
  const QWidget* window = WidgetOf(*active);
  QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
  return screen ? screen : window->screen();
}
