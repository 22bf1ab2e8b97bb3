#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRectF>
#include <QWidget>

#include "forms/form_events.h"
#include "kernel/qt_bridge.h"
#include "platform/window_systems.h"
#include "platform/windows/scaled_regions.h"
#include "vcl/windows.h"

namespace {

// The form's hit test answers the system's own: where it says the caption, the system moves the
// window by the drag as it moves any window by its title bar. Only the form's bare surface is
// asked; its windowed children take their own mouse input, and a form that a modal one blocks
// is left to the toolkit.
class HitTestFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray&, void* message, qintptr* result) override {
    const MSG& msg = *static_cast<const MSG*>(message);
    if (msg.message != WM_NCHITTEST) return false;
    QWidget* window = WidgetOf(msg.hwnd);
    TForm* form = window ? FormOfWindow(window) : nullptr;
    if (!form) return false;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return false;
    POINT at{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    if (!ScreenToClient(msg.hwnd, &at)) return false;
    const QPoint local = (QPointF(at.x, at.y) / window->devicePixelRatioF()).toPoint();
    if (window->childAt(local)) return false;
    if (HitTest(*form, local) != HTCAPTION) return false;
    *result = HTCAPTION;
    return true;
  }
};

// Windows cuts a window's shape by its region (scaled with the window), draws the dialogs' title
// bars and moves a window whose hit test says the caption.
class WindowsWindowSystem : public QtWindowSystem {
 public:
  WindowsWindowSystem() {
    QCoreApplication::instance()->installNativeEventFilter(&hitTest_);
    QCoreApplication::instance()->installNativeEventFilter(&regions_);
  }
  ~WindowsWindowSystem() override {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::instance()->removeNativeEventFilter(&hitTest_);
    QCoreApplication::instance()->removeNativeEventFilter(&regions_);
  }

  // The system's own rectangle of the window, frame included: the toolkit's guess of a dialog's
  // frame leaves out its borders. None before the window is made.
  QRect FrameGeometry(const QWidget& window) const override {
    RECT frame;
    const auto hwnd = reinterpret_cast<HWND>(window.internalWinId());
    if (!hwnd || !GetWindowRect(hwnd, &frame)) return window.geometry();
    const qreal scale = window.devicePixelRatioF();
    return QRectF(frame.left / scale, frame.top / scale, (frame.right - frame.left) / scale,
                  (frame.bottom - frame.top) / scale)
        .toRect();
  }

  // Places are the keyboard's scan codes, as Qt hands them on from the key's message.
  char LetterInPlace(const QKeyEvent& press) const override {
    static constexpr quint32 kFirstCodes[] = {0x10, 0x1E, 0x2C};
    return LetterOfRows(press.nativeScanCode(), kFirstCodes);
  }

 private:
  HitTestFilter hitTest_;
  ScaledRegions regions_;
};

}  // namespace

std::unique_ptr<WindowSystem> MakeWindowsWindowSystem() {
  return std::make_unique<WindowsWindowSystem>();
}
