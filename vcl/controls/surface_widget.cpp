#include "controls/surface_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

#include "controls/control_widget.h"
#include "controls/painter.h"
#include "graphics/qt_graphics.h"
#include "kernel/qt_bridge.h"
#include "kernel/window_system.h"
#include "vcl/controls.h"

namespace {

class QtControlPainter : public TControlPainter {
 public:
  explicit QtControlPainter(QPainter& painter) : painter_(painter) {}

  void DrawBitmap(int x, int y, const TBitmap& bitmap) override {
    if (bitmap.Empty()) return;
    // At a device scale above 1 each pixel is shown as a block of its own colour, never blended.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Qt hands a large clipped blend to a thread of its own pool, which then stays for the
    // program's life; in bands of a few thousand pixels the painting thread blends them alone.
    const int width = bitmap.Width(), band = std::max(1, 4096 / width);
    for (int top = 0; top < bitmap.Height(); top += band) {
      const auto* rows = reinterpret_cast<const uchar*>(bitmap.Bits()) + top * width * 4;
      const QImage image(rows, width, std::min(band, bitmap.Height() - top), width * 4,
                         QImage::Format_RGB32);
      painter_.drawImage(x, y + top, image);
    }
  }

  void FillRect(const TRect& rect, TColor color) override {
    painter_.fillRect(rect.Left, rect.Top, rect.Width(), rect.Height(), ToQColor(color));
  }

  void TextOut(int x, int y, const std::string& text, const TFont& font) override {
    painter_.setFont(ToQFont(font));
    painter_.setPen(ToQColor(font.Color()));
    const QFontMetrics metrics(painter_.font());
    painter_.drawText(x, y + metrics.ascent(), QString::fromStdString(text));
  }

  void Line(int x1, int y1, int x2, int y2, TColor color) override {
    if (x1 == x2 && y1 == y2) return;
    const int stepX = x2 > x1 ? -1 : x2 < x1 ? 1 : 0;
    const int stepY = y2 > y1 ? -1 : y2 < y1 ? 1 : 0;
    painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 + stepX, y2 + stepY)).normalized(),
                      ToQColor(color));
  }

 private:
  QPainter& painter_;
};

TMouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return mbRight;
  if (button == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

TShiftState ShiftOf(const QMouseEvent& event) {
  TShiftState shift = 0;
  if (event.modifiers() & Qt::ShiftModifier) shift |= ssShift;
  if (event.modifiers() & Qt::AltModifier) shift |= ssAlt;
  if (event.modifiers() & Qt::ControlModifier) shift |= ssCtrl;
  if (event.buttons() & Qt::LeftButton) shift |= ssLeft;
  if (event.buttons() & Qt::RightButton) shift |= ssRight;
  if (event.buttons() & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

class SurfaceWidget : public QWidget {
 public:
  explicit SurfaceWidget(TWinControl* control) : control_(control) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  TWinControl* Control() const { return control_; }

  // A window system that cannot cut a window's shape as pixels gets a surface whose pixels
  // outside the shape stay transparent: there the shape is only where input goes.
  void SetForm(SurfaceForm form) {
    form_ = std::move(form);
    if (!CurrentWindowSystem().CutsWindowShapes()) {
      setAttribute(Qt::WA_TranslucentBackground);
      setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // On a translucent surface nothing outside the window's shape is painted, so that what lies
    // behind shows there; elsewhere the window system cuts the shape itself.
    if (testAttribute(Qt::WA_TranslucentBackground) && !mask().isEmpty())
      painter.setClipRegion(mask());
    const TPoint offset = control_->ClientOffset();
    painter.translate(offset.X, offset.Y);
    QtControlPainter background(painter);
    control_->PaintBackground(background);
    for (int i = 0; i < control_->ControlCount(); ++i) {
      auto* graphic = dynamic_cast<TGraphicControl*>(control_->Controls(i));
      if (!graphic || !graphic->Visible()) continue;
      painter.save();
      painter.translate(graphic->Left(), graphic->Top());
      painter.setClipRect(0, 0, graphic->Width(), graphic->Height(), Qt::IntersectClip);
      QtControlPainter childPainter(painter);
      graphic->Paint(childPainter);
      painter.restore();
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    const QPoint at = ClientPoint(*event);
    if (form_ && form_->isCaption(at.x(), at.y())) {
      if (event->button() == Qt::LeftButton) ArmMove(*event);
      return;
    }
    captured_ = control_->GraphicControlAt(at.x(), at.y());
    if (captured_)
      captured_->MouseDown(ButtonOf(event->button()), ShiftOf(*event), at.x() - captured_->Left(),
                           at.y() - captured_->Top());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    event->accept();
    const QPoint at = ClientPoint(*event);
    if (moveArmed_ || following_) return FollowDrag(*event);
    TControl* under = captured_ ? captured_ : control_->GraphicControlAt(at.x(), at.y());
    const bool hand = under && under->Cursor() == crHandPoint;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    if (moveAsked_) CurrentWindowSystem().CancelMove(window()->windowHandle());
    moveArmed_ = following_ = pressHeld_ = moveAsked_ = false;
    if (!captured_) return;
    TGraphicControl* target = captured_;
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)))
      captured_ = nullptr;
    const QPoint at = ClientPoint(*event);
    target->MouseUp(ButtonOf(event->button()), ShiftOf(*event), at.x() - target->Left(),
                    at.y() - target->Top());
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

  bool event(QEvent* event) override {
    if (form_ && event->type() == QEvent::WindowActivate) form_->activated();
    if (form_ && event->type() == QEvent::Move && isWindow()) form_->moved(x(), y());
    return QWidget::event(event);
  }

  void closeEvent(QCloseEvent* event) override {
    if (!form_) return QWidget::closeEvent(event);
    event->ignore();
    form_->close();
  }

 private:
  QPoint ClientPoint(const QMouseEvent& event) const {
    const TPoint offset = control_->ClientOffset();
    return event.position().toPoint() - QPoint(offset.X, offset.Y);
  }

  // Where the window system takes a move only while the button of its press is still down, the
  // move is asked at the press, so that none of the drag goes by before it; elsewhere a move
  // starts only while the left button is held, once the mouse has gone past the drag distance:
  // a press and release without motion is a click, however quickly they come. The window
  // system moves the window where it can, by the whole drag; elsewhere the window follows the
  // mouse.
  void ArmMove(const QMouseEvent& event) {
    pressOrigin_ = event.globalPosition().toPoint();
    windowOrigin_ = window()->pos();
    moveArmed_ = !CurrentWindowSystem().MovesWindowsItself();
    if (!moveArmed_) AskMoveUnlessReleased();
  }

  // Asked once the input already received is handled: a tap's release, read but not yet
  // handled, would otherwise lend the request its own serial, and a compositor that checks no
  // more than the serial would start a move with no button held. The window system follows the
  // pointer until the button is released, so it is asked only while the button is down; once
  // it is up the drag is over and there is nothing left to move.
  void AskMoveUnlessReleased() {
    pressHeld_ = true;
    QTimer::singleShot(0, this, [this] {
      const QPointer<SurfaceWidget> self(this);
      QCoreApplication::processEvents();
      if (self && pressHeld_ && CurrentWindowSystem().LeftButtonHeld()) AskMove();
    });
  }

  void AskMove() {
    moveAsked_ = CurrentWindowSystem().StartMove(window()->windowHandle(), pressOrigin_);
    following_ = !moveAsked_;
  }

  void FollowDrag(const QMouseEvent& event) {
    const QPoint dragged = event.globalPosition().toPoint() - pressOrigin_;
    if (!(event.buttons() & Qt::LeftButton)) {
      moveArmed_ = following_ = false;
      return;
    }
    if (moveArmed_ && dragged.manhattanLength() < QApplication::startDragDistance()) return;
    if (moveArmed_) {
      moveArmed_ = false;
      AskMove();
    }
    if (following_) window()->move(windowOrigin_ + dragged);
  }

  TWinControl* control_;
  std::optional<SurfaceForm> form_;  // set once the form is constructed
  TGraphicControl* captured_ = nullptr;
  bool moveArmed_ = false;  // a press on the caption that a drag may turn into a move
  bool following_ = false;
  bool pressHeld_ = false;  // no release since the press that asks for a move
  bool moveAsked_ = false;  // of the window system, since the last press
  QPoint pressOrigin_;
  QPoint windowOrigin_;
};

}  // namespace

QWidget* CreateSurfaceWidget(TWinControl* control) {
  return new SurfaceWidget(control);
}

TWinControl* ControlOfSurface(const QWidget* widget) {
  const auto* surface = dynamic_cast<const SurfaceWidget*>(widget);
  return surface ? surface->Control() : nullptr;
}

void AttachSurfaceForm(QWidget* surface, SurfaceForm form) {
  static_cast<SurfaceWidget*>(surface)->SetForm(std::move(form));
}
