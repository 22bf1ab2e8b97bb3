/*
 * ShowModal blocks in a nested event loop until SetModalResult stores a result other than mrNone,
 * then hides the form and reactivates the previous one.
 */
#include <QEventLoop>
#include <QWidget>

#include "controls/control_widget.h"
#include "vcl/forms.h"

// The nested loop that runs while a form is shown modally.
class TModalLoop : public QEventLoop {};

TModalResult TForm::ShowModal() {
  modalResult_ = mrNone;
  TForm* previous = Application->ActiveForm();
  WidgetOf(*this)->setWindowModality(Qt::ApplicationModal);
  Show();
  TModalLoop loop;
  modalLoop_ = &loop;
  // A result set during Show found no loop to quit, so exec would wait on.
  if (modalResult_ == mrNone) loop.exec();
  modalLoop_ = nullptr;
  Hide();
  if (previous) WidgetOf(*previous)->activateWindow();
  return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (modalLoop_ && result != mrNone) modalLoop_->quit();
}
