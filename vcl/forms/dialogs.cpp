#include "vcl/dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "controls/control_widget.h"
#include "forms/centring.h"
#include "forms/dialog_caption.h"
#include "forms/frame_wait.h"
#include "forms/message_box.h"
#include "kernel/seams.h"
#include "kernel/window_system.h"
#include "vcl/forms.h"

void MessageBox::done(int result) {
  AwaitShownFrame(this);
  QDialog::done(result);
  setUpdatesEnabled(true);
}

void ShowMessage(const std::string& text) {
  const std::string caption = Application->Title();
  if (CurrentSeams().messageBox) return CurrentSeams().messageBox(caption, text);

  // On the monitor of the window it was opened from.
  const QScreen* screen = ActiveFormScreen(nullptr);
  // A dialog of the main window, so that a window manager minimises the two together: a box
  // hidden on its own would leave the main window on the screen, taking no input.
  TForm* mainForm = Application->MainForm();
  // Its own title bar is drawn below; a close box asked of the toolkit would bring the
  // toolkit's back.
  const bool ownCaption = CurrentWindowSystem().OwnDialogTitleBars();
  const Qt::WindowFlags flags = ownCaption ? Qt::Dialog | Qt::FramelessWindowHint
                                           : Qt::Dialog | Qt::CustomizeWindowHint |
                                                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  MessageBox box(mainForm ? WidgetOf(*mainForm) : nullptr, flags);
  box.setWindowTitle(QString::fromStdString(caption));
  box.setWindowModality(Qt::ApplicationModal);
  auto* label = new QLabel(QString::fromStdString(text));
  // Lines longer than half the screen wrap; shorter text stays on its lines.
  const int widest = screen->geometry().width() / 2;
  if (label->sizeHint().width() > widest) {
    label->setWordWrap(true);
    label->setFixedWidth(widest);
  }
  auto* ok = new QPushButton("OK");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
  auto* layout = new QVBoxLayout(&box);
  if (ownCaption) layout->setMenuBar(CreateDialogCaption(&box));
  layout->addWidget(label);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  box.adjustSize();
  CentreOn(&box, screen->geometry(), screen->availableGeometry());

  ExecOverActiveForm(box);
}

void ExecOverActiveForm(QDialog& box) {
  TForm* owner = Application->ActiveForm();
  Application->SetActiveForm(nullptr);
  box.show();
  box.activateWindow();
  box.exec();
  if (owner && owner->Visible()) WidgetOf(*owner)->activateWindow();
}
