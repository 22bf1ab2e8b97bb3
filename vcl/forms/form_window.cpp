#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "controls/control_widget.h"
#include "forms/centring.h"
#include "forms/dialog_caption.h"
#include "forms/frame_wait.h"
#include "forms/window_picture.h"
#include "kernel/window_system.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"

namespace {

// Where a form's Position centres it: the screen of the active form (the primary one for the
// first windows), the whole desktop, or the main form where there is one to centre on.
QRect CentringArea(const TForm& form) {
  if (form.Position() == poDesktopCenter)
    return QGuiApplication::primaryScreen()->virtualGeometry();
  const TForm* main = Application->MainForm();
  if (form.Position() == poMainFormCenter && main && main != &form && main->Visible())
    return WidgetOf(*main)->frameGeometry();
  return ActiveFormScreen(&form)->geometry();
}

// What the form stays inside: the whole desktop's work area for a form centred on the desktop,
// else that of the screen it is centred on or placed on.
QRect WorkArea(const TForm& form, const QRect& area) {
  if (form.Position() == poDesktopCenter)
    return QGuiApplication::primaryScreen()->availableVirtualGeometry();
  return WorkAreaAt(area);
}

// A hidden window shows no pixels: its pictures drop those they can decode again.
void DropDecodedPixels(const TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* control = parent.Controls(i);
    if (auto* image = dynamic_cast<TImage*>(control); image && image->Picture()->Graphic())
      image->Picture()->Graphic()->DropDecodedPixels();
    if (auto* child = dynamic_cast<const TWinControl*>(control)) DropDecodedPixels(*child);
  }
}

}  // namespace

void TForm::ApplyWindowSettings() {
  QWidget* window = WidgetOf(*this);
  const bool dialog = borderStyle_ == bsDialog;
  const bool ownCaption = dialog && CurrentWindowSystem().OwnDialogTitleBars();
  Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
  // A close box asked of the toolkit would put its title bar back.
  if (borderStyle_ == bsNone || ownCaption)
    flags |= Qt::FramelessWindowHint;
  else if (dialog)
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  QWidget* owner = nullptr;
  if (dialog && Application->MainForm() && Application->MainForm() != this)
    owner = WidgetOf(*Application->MainForm());
  window->setParent(owner, flags);
  window->setWindowTitle(QString::fromStdString(dialog ? Caption() : Application->Title()));
  if (ownCaption) {
    QWidget* caption = CreateDialogCaption(window);
    captionHeight_ = caption->height();
    caption->setGeometry(0, 0, Width(), captionHeight_);
    ClientOffsetChanged();
  }
  SizeWindow();
  window->move(Left(), Top());
}

// The window holds the client area and a title bar the library draws; a window of fixed size
// keeps its fixed size.
void TForm::SizeWindow() {
  QWidget* window = WidgetOf(*this);
  const QSize size(Width(), Height() + captionHeight_);
  if (borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin)
    window->setFixedSize(size);
  else
    window->resize(size);
}

void TForm::BoundsChanged() {
  QWidget* window = WidgetOf(*this);
  if (window->isWindow()) {
    SizeWindow();
    window->move(Left(), Top());  // places the frame, as Left and Top do
  }
  AlignControls();
}

// A window manager may move a window it has withdrawn; only a shown window's moves count.
void TForm::WindowMoved(int left, int top) {
  if (Visible()) SetBoundsQuietly(left, top, Width(), Height());
}

void TForm::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    TControl::SetVisible(false);
    QWidget* window = WidgetOf(*this);
    const QPoint inFrame = window->geometry().topLeft() - window->pos();
    clientInFrame_ = {inFrame.x(), inFrame.y()};
    AwaitShownFrame(window);
    window->hide();
    window->setUpdatesEnabled(true);
    DropDecodedPixels(*this);
  }
}

void TForm::PaintAhead() {
  if (shownBefore_ || paintedAhead_) return;
  paintedAhead_ = true;
  PaintedWindow(WidgetOf(*this));
}

// Flags and place, once: at the first show, or before it where the window is made earlier, so
// that the window is made where it will show (with its region scaled for that screen).
void TForm::PrepareWindow() {
  if (windowPrepared_) return;
  ApplyWindowSettings();
  QWidget* window = WidgetOf(*this);
  if (position_ == poDesigned) {
    KeepInside(window, WorkArea(*this, window->geometry()));
  } else {
    const QRect area = CentringArea(*this);
    CentreOn(window, area, WorkArea(*this, area));
  }
  windowPrepared_ = true;
}

void TForm::Show() {
  QWidget* window = WidgetOf(*this);
  if (!shownBefore_) {
    PrepareWindow();
    // The window as it is now, shown by the window system from the moment it maps the window:
    // the toolkit's own first paint comes only once the window system has told it so. Not for
    // a framed window, which the window manager may still move once it has framed it.
    const WindowSystem& system = CurrentWindowSystem();
    if (borderStyle_ == bsNone && system.ShowsPicturesAtMap()) {
      window->winId();
      system.ShowAtMap(window->windowHandle(), PaintedWindow(window));
    }
    shownBefore_ = true;
  } else if (!Visible() && window->isWindow()) {
    // Placed by its client area, which the frame does not shift: some window managers read a
    // frame's place handed back after a hide as the client's.
    const QPoint client(Left() + clientInFrame_.X, Top() + clientInFrame_.Y);
    window->setGeometry(QRect(client, window->size()));
  }
  TControl::SetVisible(true);
  window->show();
  window->raise();
  // Without a window manager nobody else gives the new window the focus.
  window->activateWindow();
  if (!window->focusWidget()) FocusFirstControl();
}

void TForm::Update() {
  WidgetOf(*this)->repaint();
}
