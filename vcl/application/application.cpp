#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "accessibility/accessibility.h"
#include "application/app_title.h"
#include "application/session_bus.h"
#include "application/start_messages.h"
#include "controls/control_widget.h"
#include "forms/message_box.h"
#include "forms/program_icon.h"
#include "forms/text_size.h"
#include "graphics/qt_graphics.h"
#include "kernel/dispatch.h"
#include "kernel/seams.h"
#include "kernel/sleep_work.h"
#include "kernel/window_system.h"
#include "vcl/errors.h"
#include "vcl/forms.h"

TApplication* Application = nullptr;

// Qt joins the accessibility bus only if a screen reader is running when the program starts,
// so a screen reader started later would never find it. Like GTK programs, it joins whenever
// the desktop runs that bus, and a screen reader started at any time hears it.
bool JoinAccessibilityBus() {
  if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  return true;
}

struct TApplication::Toolkit {
  explicit Toolkit(int& argc, char** argv)
      : messages(argc > 0 ? argv[0] : nullptr), app(argc, argv) {
    if (const std::string why = windowSystem.WhyCannotDraw(); !why.empty()) messages.Refuse(why);
    messages.Release();
    textSize.Restore();
    // Made by now, where the toolkit took longer to start than the bus to answer.
    bus.Finish();
    if (bus.Silent()) StartAccessibilityWithoutSessionBus(windowSystem.AccessibilityBusAddress());
  }
  StartMessages messages;
  TextSizeSetting textSize;
  bool accessible = JoinAccessibilityBus();
  SessionBusConnection bus;
  QApplication app;
  // Chosen as the toolkit starts, so that what it watches for is watched from the first window.
  const WindowSystem& windowSystem = CurrentWindowSystem();
};

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), toolkit_(std::make_unique<Toolkit>(argc, argv)) {
  title_ = ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
  // The windows' own face from the start, so that no other face is loaded for the controls first.
  QApplication::setFont(ToQFont(TFont()));
  // Qt blends large clipped pictures on its global thread pool, a thread for each core, and
  // every such thread keeps its stack and its own malloc arena from then on. One blends a
  // window of this size as fast as the painting thread would.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  Application = this;
  InstallSystemColors();
  // After the toolkit's own factory, which it installs as it starts: the last one is asked first.
  InstallAccessibility();
  // A form made and not yet shown is the window shown next (the main window, while the splash
  // waits): it is painted once while the program sleeps, so that it shows sooner.
  SetSleepWork([this] {
    for (int i = 0; i < ComponentCount(); ++i)
      if (auto* form = dynamic_cast<TForm*>(Components(i))) form->PaintAhead();
  });
  SetErrorReporter([](const std::string& message) {
    QTimer::singleShot(0, [message] {
      if (Application) Application->ShowException(message);
    });
  });
  SetHandlerErrorBox([this](const std::string& message) { ShowException(message); });
}

namespace {

// The last created first: the About box, the main window, the splash.
void DestroyOwned(TComponent& owner) {
  while (owner.ComponentCount() > 0) delete owner.Components(owner.ComponentCount() - 1);
}

}  // namespace

TApplication::~TApplication() {
  DestroyOwned(*this);
  SetSleepWork(nullptr);
  SetErrorReporter(nullptr);
  SetHandlerErrorBox(nullptr);
  SetSystemColorResolver(nullptr);
  Application = nullptr;
}

void TApplication::SetDesktopEntry(const std::string& name) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

void TApplication::RefuseWithoutFonts() {
  // By the windows' own face; the toolkit lists its generic families even where fontconfig has
  // no font for them.
  if (!QFontInfo(ToQFont(TFont())).family().isEmpty()) return;
  const QByteArray config = qgetenv("FONTCONFIG_FILE");
  toolkit_->messages.Refuse(
      "нет шрифтов: fontconfig не нашёл ни одного по настройкам " +
      (config.isEmpty() ? std::string("системы") : "FONTCONFIG_FILE=" + config.toStdString()));
}

void TApplication::Run() {
  if (!mainForm_ || terminated_) return;
  // The icon of every window, in each size its file holds: the window manager and the task bar
  // pick the one that fits instead of scaling one down.
  OfferProgramIcon();
  mainForm_->Show();
  const int code = QApplication::exec();
  // Where the toolkit's teardown may hang, the program ends once its windows are destroyed,
  // with nothing left to write.
  if (CurrentWindowSystem().TeardownMayHang()) {
    DestroyOwned(*this);
    FlushAccessibilityBus();
    std::fflush(nullptr);
    std::_Exit(code);
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

void TApplication::Minimize() {
  if (CurrentSeams().minimize) return CurrentSeams().minimize();
  if (mainForm_) WidgetOf(*mainForm_)->showMinimized();
}

void TApplication::ShowException(const std::string& message) {
  if (CurrentSeams().errorBox) return CurrentSeams().errorBox(title_, message);
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(message), QMessageBox::Ok);
  ExecOverActiveForm(box);
}
