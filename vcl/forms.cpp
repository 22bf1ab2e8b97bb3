/*
 * Implements forms and the application object on top of Qt widgets. A form is filled from its
 * description while hidden, gets its window flags, title and place on the first Show, and
 * afterwards passes bounds and focus between the control model and the widget. ShowModal runs a
 * nested event loop that SetModalResult ends. The application owns the toolkit, which has to exist
 * before any form's widget, and publishes itself through the global Application, which many form
 * methods test for null. Dispatch turns exceptions from handlers into error boxes.
 */
#include "vcl/forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "vcl/app_title.h"
#include "vcl/dfm_error.h"
#include "vcl/internal/dispatch.h"
#include "vcl/errors.h"
#include "vcl/form_reader.h"
#include "vcl/internal/qt_bridge.h"
#include "vcl/resources.h"
#include "vcl/internal/seams.h"
#include "vcl/internal/start_messages.h"
#include "vcl/sysutils.h"

TApplication* Application = nullptr;

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, CreateSurfaceWidget(this)) {
  AttachSurfaceForm(Widget(), this);
  // Names the base class's method because the form's own SetVisible would act on the window as
  // well. A form starts hidden until Show.
  TControl::SetVisible(false);
}

TForm::~TForm() {
  // Otherwise the application would keep a pointer to a destroyed form.
  if (Application && Application->ActiveForm() == this) Application->SetActiveForm(nullptr);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  // Only stored: ApplyWindowSettings turns it into window flags on the first Show.
  borderStyle_ = style;
}

void TForm::LoadDescription(const std::string& resourceName) {
  LoadDescription(resourceName, ReadResourceText(resourceName));
}

void TForm::LoadDescription(const std::string& name, const std::string& text) {
  FormReader reader(*this, name);
  reader.Read(ParseFormDescription(text, name));
  if (scaled_) {
    const int screenPixelsPerInch = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    // A form designed at 96 on a screen of 120 is scaled by 120/96, that is 1.25; equal values
    // need no scaling.
    if (screenPixelsPerInch != pixelsPerInch_) ScaleBy(screenPixelsPerInch, pixelsPerInch_);
  }
  // Runs last, so the handler finds the controls made and already scaled. It is not called through
  // Dispatch: an exception leaves LoadDescription and reaches the caller.
  if (OnCreate) OnCreate(this);
}

void TForm::ApplyWindowSettings() {
  QWidget* window = Widget();
  const bool dialog = borderStyle_ == bsDialog;
  Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
  if (borderStyle_ == bsNone) flags |= Qt::FramelessWindowHint;
  // CustomizeWindowHint turns off the default decorations, leaving the dialog just the title and
  // close box named here.
  if (dialog) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  QWidget* owner = nullptr;
  // The main form is excluded because a widget cannot be its own parent.
  if (dialog && Application && Application->MainForm() && Application->MainForm() != this)
    owner = Application->MainForm()->Widget();
  // Changing the parent or flags hides a widget, so this has to come before the window is shown.
  window->setParent(owner, flags);
  window->setWindowTitle(
      QString::fromStdString(dialog || !Application ? Caption() : Application->Title()));
  if (borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin)
    window->setFixedSize(Width(), Height());
  else
    window->resize(Width(), Height());
  window->move(Left(), Top());
}

void TForm::BoundsChanged() {
  QWidget* window = Widget();
  if (window->isWindow()) {
    // A window of fixed size keeps its fixed size; move() places the frame, as Left and Top do.
    if (window->minimumSize() == window->maximumSize()) window->setFixedSize(Width(), Height());
    window->resize(Width(), Height());
    window->move(Left(), Top());
  }
  AlignControls();
}

void TForm::WindowMoved(int left, int top) {
  // The window is already there, so the new position is recorded and the size kept.
  SetBoundsQuietly(left, top, Width(), Height());
}

void TForm::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    TControl::SetVisible(false);
    Widget()->hide();
  }
}

void TForm::Show() {
  // Flags, size and centring are settled once; a later Show leaves the window where the user put
  // it.
  if (!shownBefore_) {
    ApplyWindowSettings();
    if (position_ == poScreenCenter) CentreOnScreen(Width(), Height());
    centring_ = position_ == poScreenCenter;
    shownBefore_ = true;
  }
  // The base class's method again: the form's own SetVisible(true) would call Show without end.
  TControl::SetVisible(true);
  QWidget* window = Widget();
  window->show();
  window->raise();
  // Without a window manager nobody else gives the new window the focus.
  window->activateWindow();
  // Only when nothing in the window has the focus, so showing it again keeps the user's place.
  if (!window->focusWidget()) FocusFirstControl();
}

void TForm::CentreOnScreen(int outerWidth, int outerHeight) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The outer size affects only the position. On a 1920 by 1080 screen at 0,0 an 800 by 600 form
  // goes to 560,240; with a frame of 810 by 630 it goes to 555,225.
  SetBounds(screen.x() + (screen.width() - outerWidth) / 2,
            screen.y() + (screen.height() - outerHeight) / 2, Width(), Height());
}

// A window manager's frame is known only once the window is on the screen: the first paint
// centres the frame instead of the client area.
void TForm::WindowPainted() {
  if (!centring_) return;
  // Cleared before moving, so that paints caused by the move do not centre the window again.
  centring_ = false;
  const QRect frame = Widget()->frameGeometry();
  if (HasWindowFrame(Widget())) CentreOnScreen(frame.width(), frame.height());
}

void TForm::FocusFirstControl() {
  TWinControl* first = nullptr;
  for (int i = 0; i < ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(Controls(i));
    // The lowest TabOrder wins, and among equals the earlier control. Only direct children are
    // considered, not controls inside containers.
    if (control && control->TabStop() && (!first || control->TabOrder() < first->TabOrder()))
      first = control;
  }
  if (first) first->SetFocus();
}

void TForm::Update() {
  QWidget* window = Widget();
  QWindow* handle = window->windowHandle();
  QElapsedTimer waited;
  waited.start();
  // Painting before the window is exposed may not reach the screen, so this waits, but for about a
  // second at most. User input is held back, so no click or key is handled in the middle of the
  // caller's work.
  while (handle && !handle->isExposed() && waited.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  window->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm::Close() {
  // Tested first, so closing the main form ends the program even if it is shown modally. A modal
  // form only gets its result here, and ShowModal does the hiding. No branch destroys the form.
  if (Application && Application->MainForm() == this) {
    Hide();
    Application->Terminate();
  } else if (modalLoop_) {
    SetModalResult(mrCancel);
  } else {
    Hide();
  }
}

TModalResult TForm::ShowModal() {
  // Reset before Show, because a handler that runs during Show may already set a result.
  modalResult_ = mrNone;
  TForm* previous = Application ? Application->ActiveForm() : nullptr;
  // Qt applies a change of modality only when the window is next shown, so it is set before Show.
  Widget()->setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  modalLoop_ = &loop;
  // A result set during Show found no loop to quit; entering the loop now would wait for a second
  // one.
  if (modalResult_ == mrNone) loop.exec();
  // The loop is a local object, so the pointer must not outlast it.
  modalLoop_ = nullptr;
  Hide();
  if (previous) previous->Widget()->activateWindow();
  return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  // mrNone stores the result but keeps the modal loop running.
  if (modalLoop_ && result != mrNone) static_cast<QEventLoop*>(modalLoop_)->quit();
}

HWND TForm::Handle() {
  // Called for its effect: winId makes Qt create the native window if there is none yet.
  Widget()->winId();
  return HandleOf(Widget());
}

void TForm::WMNCHitTest(TWMNCHitTest& Message) {
  Message.Result = HTCLIENT;
}

void TForm::Activated() {
  if (!Application || Application->ActiveForm() == this) return;
  // Set before the event, so the handler already sees this form as active, and a repeated
  // activation returns above without firing OnActivate again.
  Application->SetActiveForm(this);
  if (OnActivate) Dispatch([this] { OnActivate(this); });
}

struct TApplication::Toolkit {
  explicit Toolkit(int& argc, char** argv)
      : messages(argc > 0 ? argv[0] : nullptr), app(argc, argv) {
    messages.Release();
  }
  // Declared before app because members are built in this order: messages is in place while
  // QApplication starts, and the constructor's body releases it afterwards.
  StartMessages messages;
  QApplication app;
};

namespace {
// The windows are laid out in pixels: no scaling of whole windows by the toolkit.
int& WithoutToolkitScaling(int& argc) {
  // Qt reads this when QApplication is built. Passing argc through lets the call sit in the
  // constructor's initialiser, ahead of the toolkit.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  return argc;
}
}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), toolkit_(std::make_unique<Toolkit>(WithoutToolkitScaling(argc), argv)) {
  title_ = ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
  // The program's icon, when it has one, is the icon of every window.
  if (QFile::exists(":/icon/MAINICON.ico"))
    QApplication::setWindowIcon(QIcon(":/icon/MAINICON.ico"));
  // The windows' own face from the start, so that no other face is loaded for the controls first.
  QApplication::setFont(ToQFont(TFont()));
  Application = this;
  InstallSystemColors();
  SetErrorReporter([](const std::string& message) {
    // Deferred to the event loop, so the box does not open inside the code that reports the error.
    // The message is copied, and Application is tested again because it may be gone by then.
    QTimer::singleShot(0, [message] {
      if (Application) Application->ShowException(message);
    });
  });
}

// Components go first, the newest before the older, while Application and the toolkit still exist:
// form destructors use the one and widgets need the other. The toolkit itself goes after this
// body, as a member.
TApplication::~TApplication() {
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
  SetErrorReporter(nullptr);
  SetSystemColorResolver(nullptr);
  Application = nullptr;
}

void TApplication::Run() {
  // Terminate may have been called while the forms were being made. Quitting has no effect before
  // exec, so the flag is what prevents the loop from starting.
  if (!mainForm_ || terminated_) return;
  mainForm_->Show();
  QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

void TApplication::Minimize() {
  // A function set in the seams replaces the real action; ShowException does the same with its
  // box.
  if (CurrentSeams().minimize) return CurrentSeams().minimize();
  if (mainForm_) mainForm_->Widget()->showMinimized();
}

void TApplication::ShowException(const std::string& message) {
  if (CurrentSeams().errorBox) return CurrentSeams().errorBox(title_, message);
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(message), QMessageBox::Ok);
  box.exec();
}

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // Only std::exception is caught; without an Application the message is dropped.
    if (Application) Application->ShowException(error.what());
  }
}

bool TForm::ReadProperty(const DfmProperty& property, FormReader& reader) {
  const std::string& name = property.name;
  if (SameText(name, "BorderStyle")) {
    SetBorderStyle(reader.Choice<TFormBorderStyle>(property, {{"bsNone", bsNone},
                                                              {"bsSingle", bsSingle},
                                                              {"bsSizeable", bsSizeable},
                                                              {"bsDialog", bsDialog},
                                                              {"bsToolWindow", bsToolWindow},
                                                              {"bsSizeToolWin", bsSizeToolWin}}));
  } else if (SameText(name, "Position")) {
    SetPosition(reader.Choice<TPosition>(property, {{"poDesigned", poDesigned},
                                                    {"poDefault", poDefault},
                                                    {"poScreenCenter", poScreenCenter},
                                                    {"poDesktopCenter", poDesktopCenter},
                                                    {"poMainFormCenter", poMainFormCenter}}));
  } else if (SameText(name, "Scaled")) {
    SetScaled(reader.Boolean(property));
  } else if (SameText(name, "PixelsPerInch")) {
    // The form is scaled by the screen's resolution over this one, so it must not be 0.
    const int pixelsPerInch = reader.Integer(property);
    // Zero would make ScaleBy divide by nothing, and a negative value would turn the sizes round.
    if (pixelsPerInch <= 0)
      reader.Fail(property.value,
                  "bad value " + std::to_string(pixelsPerInch) + " for PixelsPerInch");
    pixelsPerInch_ = pixelsPerInch;
  } else if (SameText(name, "OnCreate")) {
    OnCreate = reader.NotifyHandler(property);
  } else if (SameText(name, "OnActivate")) {
    OnActivate = reader.NotifyHandler(property);
  } else {
    // Names unknown to the form go to the base class, whose false in turn tells the caller that
    // nobody knows the property.
    return TWinControl::ReadProperty(property, reader);
  }
  return true;
}
