#include "vcl/testing.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "controls/control_widget.h"
#include "kernel/qt_bridge.h"
#include "kernel/seams.h"
#include "vcl/forms.h"

namespace vcl::testing {

namespace {

Qt::MouseButton QtButton(TMouseButton button) {
  if (button == mbRight) return Qt::RightButton;
  if (button == mbMiddle) return Qt::MiddleButton;
  return Qt::LeftButton;
}

// The widget under a point of the window and the point in its own coordinates.
QWidget* Target(TWinControl& window, int x, int y, QPoint& local) {
  QWidget* top = WidgetOf(window);
  // childAt gives null where no child lies; the window itself then takes the input.
  QWidget* child = top->childAt(x, y);
  QWidget* target = child ? child : top;
  local = target->mapFrom(top, QPoint(x, y));
  return target;
}

// Like the window system, moves and the release go to the widget that took the press.
QPointer<QWidget> pressed;

QWidget* Held(TWinControl& window, int x, int y, QPoint& local) {
  // The QPointer turns null when its widget is destroyed, so the rest of such a drag goes to
  // whatever lies under the point.
  if (!pressed) return Target(window, x, y, local);
  local = pressed->mapFrom(WidgetOf(window), QPoint(x, y));
  return pressed;
}

}  // namespace

void Press(TWinControl& window, int x, int y, TMouseButton button) {
  QPoint local;
  pressed = Target(window, x, y, local);
  QTest::mousePress(pressed, QtButton(button), Qt::NoModifier, local);
}

void MoveTo(TWinControl& window, int x, int y) {
  QPoint local;
  QWidget* target = Held(window, x, y, local);
  QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                   pressed ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
}

void Release(TWinControl& window, int x, int y, TMouseButton button) {
  QPoint local;
  QWidget* target = Held(window, x, y, local);
  // Cleared before the release is delivered, so input sent from inside its handler is aimed
  // afresh.
  pressed = nullptr;
  QTest::mouseRelease(target, QtButton(button), Qt::NoModifier, local);
}

void Wheel(TWinControl& window, int x, int y, int steps) {
  QPoint local;
  // Aimed by the point even while a press is held; steps of -2 give a vertical angle delta of
  // -240.
  QWidget* target = Target(window, x, y, local);
  QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, 120 * steps),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

namespace {
QWidget* FocusTarget() {
  // A modal window blocks input to the others, so its focus widget is tried first, then the window
  // itself.
  if (QWidget* modal = QApplication::activeModalWidget())
    return modal->focusWidget() ? modal->focusWidget() : modal;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}
}  // namespace

void PressKey(Key key, TShiftState shift) {
  // Indexed by Key, so the order must match the enum: kTab is 2 and picks Qt::Key_Tab.
  static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backtab,
                                 Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left, Qt::Key_Right,
                                 Qt::Key_Space,  Qt::Key_Home,   Qt::Key_End,  Qt::Key_F1,
                                 Qt::Key_M,      Qt::Key_Q};
  Qt::KeyboardModifiers modifiers;
  if (shift & ssShift) modifiers |= Qt::ShiftModifier;
  if (shift & ssCtrl) modifiers |= Qt::ControlModifier;
  if (shift & ssAlt) modifiers |= Qt::AltModifier;
  if (QWidget* target = FocusTarget()) QTest::keyClick(target, keys[key], modifiers);
}

void TypeText(const std::string& text) {
  if (QWidget* target = FocusTarget()) QTest::keyClicks(target, QString::fromStdString(text));
}

void ProcessEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void WhenIdle(std::function<void()> action) {
  // The zero timer fires in whichever event loop runs next, a modal box's included; queue the
  // action before opening the box, as that call blocks.
  QTimer::singleShot(0, std::move(action));
}

void PaintNow(TWinControl& window) {
  WidgetOf(window)->repaint();
}

std::unique_ptr<TBitmap> Grab(TWinControl& window) {
  // RGB32 stores each pixel in 32 bits, which lets a row be copied as width uint32 values.
  const QImage image = WidgetOf(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::copy(row, row + image.width(), bitmap->ScanLine(y));
  }
  return bitmap;
}

bool HasFocus(TWinControl& control) {
  QWidget* focus = QApplication::focusWidget();
  return focus && (focus == WidgetOf(control) || WidgetOf(control)->isAncestorOf(focus));
}

bool ShowsHandAt(TWinControl& window, int x, int y) {
  // The move goes first, so that handlers which set the cursor by position run before it is read.
  MoveTo(window, x, y);
  QPoint local;
  return Target(window, x, y, local)->cursor().shape() == Qt::PointingHandCursor;
}

bool ModalBoxOpen() {
  return QApplication::activeModalWidget() != nullptr;
}

void SetTickCount(std::function<DWORD()> tickCount) {
  CurrentSeams().tickCount = std::move(tickCount);
}
void SetSleep(std::function<void(DWORD)> sleep) {
  CurrentSeams().sleep = std::move(sleep);
}
void SetShell(std::function<void(const std::string&, const std::string&)> shell) {
  CurrentSeams().shell = std::move(shell);
}
void SetMessageBox(std::function<void(const std::string&, const std::string&)> box) {
  CurrentSeams().messageBox = std::move(box);
}
void SetErrorBox(std::function<void(const std::string&, const std::string&)> box) {
  CurrentSeams().errorBox = std::move(box);
}
void SetMinimize(std::function<void()> minimize) {
  CurrentSeams().minimize = std::move(minimize);
}
void SetFormDescription(const std::string& name, const std::string& text) {
  CurrentSeams().formDescriptions[name] = text;
}
void RestoreServices() {
  // Drops the replaced form descriptions along with the callbacks.
  CurrentSeams() = Seams{};
}

}  // namespace vcl::testing
