/*
 * Joins a control's surface to Qt: one widget paints the control's background and its painted
 * children, and passes them mouse presses and releases. Painting goes through an adapter over a
 * single QPainter, whose origin and clip are set for each child in turn. The mouse goes the other
 * way, from widget to client to child coordinates. A press captures the child under it, which then
 * gets the releases until no button is down.
 */
#include "controls/surface_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "controls/control_widget.h"
#include "controls/painter.h"
#include "graphics/qt_graphics.h"
#include "vcl/controls.h"

namespace {

// Draws at the origin and within the clip that the caller has set on the QPainter, which must
// outlive this object.
class QtControlPainter : public TControlPainter {
 public:
  explicit QtControlPainter(QPainter& painter) : painter_(painter) {}

  void DrawBitmap(int x, int y, const TBitmap& bitmap) override {
    // Also keeps an empty bitmap away from the division by its width below.
    if (bitmap.Empty()) return;
    // At a device scale above 1 each pixel is shown as a block of its own colour, never blended.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Qt hands a large clipped blend to a thread of its own pool, which then stays for the
    // program's life; in bands of a few thousand pixels the painting thread blends them alone.
    const int width = bitmap.Width(), band = std::max(1, 4096 / width);
    // A width of 300 gives bands of 13 rows, so 30 rows are drawn as 13, 13 and 4; above 4096 the
    // quotient is 0 and max makes it one row.
    for (int top = 0; top < bitmap.Height(); top += band) {
      // The QImage uses the bitmap's memory without copying it: rows of four bytes a pixel, with
      // no padding between them.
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
    // drawText takes the baseline, so the ascent is added to the top of the line box.
    painter_.drawText(x, y + metrics.ascent(), QString::fromStdString(text));
  }

  void Line(int x1, int y1, int x2, int y2, TColor color) override {
    // Without this an empty line would paint one pixel, as a QRect made from two points includes
    // both.
    if (x1 == x2 && y1 == y2) return;
    // The steps pull the end back by one pixel to leave it out: from (0, 0) to (9, 0) the
    // rectangle covers columns 0 to 8.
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

// Qt's buttons() gives the state after the event, so a press includes its own button and a release
// no longer does.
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
    // Without tracking, moves arrive only while a button is down, and the hand cursor would not
    // appear on hovering.
    setMouseTracking(true);
    // Qt does not erase the surface before a paint, so the background has to cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  TWinControl* Control() const { return control_; }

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
    // Later children paint over earlier ones. Windowed children are passed over, since they have
    // widgets of their own.
    for (int i = 0; i < control_->ControlCount(); ++i) {
      auto* graphic = dynamic_cast<TGraphicControl*>(control_->Controls(i));
      if (!graphic || !graphic->Visible()) continue;
      painter.save();
      painter.translate(graphic->Left(), graphic->Top());
      // Set after the translation, so the rectangle is in the child's coordinates. Intersecting
      // keeps the window's mask in force, and restore() drops both for the next child.
      painter.setClipRect(0, 0, graphic->Width(), graphic->Height(), Qt::IntersectClip);
      QtControlPainter childPainter(painter);
      graphic->Paint(childPainter);
      painter.restore();
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    const QPoint at = ClientPoint(*event);
    captured_ = control_->GraphicControlAt(at.x(), at.y());
    if (captured_)
      captured_->MouseDown(ButtonOf(event->button()), ShiftOf(*event), at.x() - captured_->Left(),
                           at.y() - captured_->Top());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    event->accept();
    const QPoint at = ClientPoint(*event);
    // While a child is captured its cursor stays, even when the mouse has left it.
    TControl* under = captured_ ? captured_ : control_->GraphicControlAt(at.x(), at.y());
    const bool hand = under && under->Cursor() == crHandPoint;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    if (!captured_) return;
    TGraphicControl* target = captured_;
    // Releasing one of two held buttons keeps the capture, so the other release still reaches the
    // same child. It ends before MouseUp is called, so code run from there finds no stale capture.
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)))
      captured_ = nullptr;
    const QPoint at = ClientPoint(*event);
    target->MouseUp(ButtonOf(event->button()), ShiftOf(*event), at.x() - target->Left(),
                    at.y() - target->Top());
  }

  // Qt sends the double click in place of the second press; without this the release after it
  // would find no captured child and be dropped.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

 private:
  // Undoes the shift by ClientOffset that paintEvent applies, so that hits match what is painted.
  QPoint ClientPoint(const QMouseEvent& event) const {
    const TPoint offset = control_->ClientOffset();
    return event.position().toPoint() - QPoint(offset.X, offset.Y);
  }

  TWinControl* control_;
  // Null when the last press hit no painted child.
  TGraphicControl* captured_ = nullptr;
};

}  // namespace

QWidget* CreateSurfaceWidget(TWinControl* control) {
  return new SurfaceWidget(control);
}

TWinControl* ControlOfSurface(const QWidget* widget) {
  const auto* surface = dynamic_cast<const SurfaceWidget*>(widget);
  return surface ? surface->Control() : nullptr;
}
