#include "forms/frame_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "kernel/window_system.h"

namespace {

// The toolkit delivers an update asked of a window only once the frame before it is shown. It
// is taken here, not handed on: a window about to hide needs no repaint, and the repaint would
// make a new frame, pending in its turn.
class UpdateWatch : public QObject {
 public:
  explicit UpdateWatch(QWindow* window) { window->installEventFilter(this); }
  bool Seen() const { return seen_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest || seen_) return false;
    seen_ = true;
    return true;
  }

 private:
  bool seen_ = false;
};

}  // namespace

void AwaitShownFrame(QWidget* window) {
  if (!CurrentWindowSystem().HideAwaitsShownFrame() || !window || !window->isVisible()) return;
  const QPointer<QWindow> handle = window->windowHandle();
  if (!handle || !handle->isExposed()) return;
  // A repaint asked for already is made first, and none after it: the update asked for here
  // then comes only once the window's last frame is shown.
  QCoreApplication::sendPostedEvents(handle, QEvent::UpdateRequest);
  window->setUpdatesEnabled(false);
  UpdateWatch watch(handle);
  handle->requestUpdate();
  QElapsedTimer waited;
  waited.start();
  while (handle && !watch.Seen() && waited.elapsed() < 200)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  if (handle) handle->removeEventFilter(&watch);
}
