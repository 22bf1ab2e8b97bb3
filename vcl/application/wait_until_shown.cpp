#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "controls/control_widget.h"
#include "forms/program_icon.h"
#include "vcl/forms.h"

// No event loop runs yet: the form is painted once the window system shows it, and again for
// each expose it sends while it takes the window over, until it has been quiet for a moment.
void TApplication::WaitUntilShown(TForm& form) {
  QWindow* handle = WidgetOf(form)->windowHandle();
  QElapsedTimer waited;
  waited.start();
  while (handle && !handle->isExposed() && waited.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  form.Update();
  OfferProgramIcon();
  QEventLoop events;
  QElapsedTimer quiet;
  quiet.start();
  while (quiet.elapsed() < 100 && waited.elapsed() < 1500) {
    if (events.processEvents(QEventLoop::ExcludeUserInputEvents))
      quiet.restart();
    else
      QThread::msleep(5);
  }
}
