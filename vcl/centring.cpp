/*
 * Centres a window in an area twice: at once by its bare size, then at its first paint by the size
 * with its frame, which may not be known earlier.
 */
#include "vcl/internal/centring.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

#include "vcl/internal/qt_bridge.h"

namespace {

void Centre(QWidget* window, const QSize& outer, const QRect& area) {
  // A window 800 wide in an area 1920 wide at x 0 lands at 560.
  window->move(area.x() + (area.width() - outer.width()) / 2,
               area.y() + (area.height() - outer.height()) / 2);
}

// Watches the window until its first paint, then centres its frame if it has one.
class FrameCentring : public QObject {
 public:
  FrameCentring(QWidget* window, const QRect& area) : QObject(window), area_(area) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (HasWindowFrame(window)) Centre(window, window->frameGeometry().size(), area_);
    window->removeEventFilter(this);
    // Deleted later, because its own event filter is still running.
    deleteLater();
    return false;
  }

 private:
  QRect area_;
};

}  // namespace

void CentreOn(QWidget* window, const QRect& area) {
  Centre(window, window->size(), area);
  new FrameCentring(window, area);
}
