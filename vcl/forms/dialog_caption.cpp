/*
 * Draws a dialog's title bar with the current widget style and handles the mouse on it. Painting,
 * height and hit testing all take their options from one method, so the close box reacts where it
 * is drawn. A press either arms the close box or starts moving the window.
 */
#include "forms/dialog_caption.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <QWindow>

namespace {

class DialogCaption : public QWidget {
 public:
  explicit DialogCaption(QWidget* window) : QWidget(window) {
    const QStyleOptionTitleBar option = Option();
    setFixedHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QStyleOptionTitleBar option = Option();
    style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, this);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // The press only arms the box; closing waits for the release.
    closing_ = OnCloseBox(event->position().toPoint());
    // The window system carries out the move itself; there is no handle before the native window
    // exists.
    if (!closing_ && window()->windowHandle()) window()->windowHandle()->startSystemMove();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    // Sliding off the box before letting go cancels the close.
    if (closing_ && OnCloseBox(event->position().toPoint())) window()->close();
    closing_ = false;
  }

  void changeEvent(QEvent* event) override {
    // The active look is read only when painting, so a change of activation needs a repaint.
    if (event->type() == QEvent::ActivationChange) update();
    QWidget::changeEvent(event);
  }

 private:
  QStyleOptionTitleBar Option() const {
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = rect();
    option.text = window()->windowTitle();
    option.titleBarFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton;
    // The window's activation counts, not this widget's, which need not have the focus.
    if (window()->isActiveWindow()) {
      option.titleBarState = Qt::WindowActive;
      option.state |= QStyle::State_Active;
    }
    return option;
  }

  bool OnCloseBox(const QPoint& at) const {
    const QStyleOptionTitleBar option = Option();
    return style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, at, this) ==
           QStyle::SC_TitleBarCloseButton;
  }

  bool closing_ = false;  // the press was on the close box
};

}  // namespace

QWidget* CreateDialogCaption(QWidget* window) {
  return new DialogCaption(window);
}
