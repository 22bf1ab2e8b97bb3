// A form with KeyPreview sees each key before the control with the focus: a filter on the
// application catches the key on its way to the focused widget of the form's window.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "controls/control_widget.h"
#include "kernel/dispatch.h"
#include "kernel/window_system.h"
#include "vcl/forms.h"

namespace {

// A letter of another alphabet is the virtual key of its place on the keyboard, as with the
// Russian layout of the system whose keys these are, so that Ctrl and the key of Q is Ctrl+Q on
// any layout.
WORD VirtualKey(const QKeyEvent& press) {
  const int key = press.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return static_cast<WORD>(key);  // Qt numbers them as the virtual keys do
  if (QChar::isLetter(static_cast<char32_t>(key)))
    return static_cast<WORD>(CurrentWindowSystem().LetterInPlace(press));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<WORD>(VK_F1 + key - Qt::Key_F1);
  static const std::pair<int, WORD> others[] = {
      {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},      {Qt::Key_Backtab, VK_TAB},
      {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
      {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},     {Qt::Key_Escape, VK_ESCAPE},
      {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
      {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},    {Qt::Key_Left, VK_LEFT},
      {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Down, VK_DOWN},
      {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}};
  for (const auto& [qtKey, virtualKey] : others)
    if (qtKey == key) return virtualKey;
  return 0;
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  return shift;
}

class KeyPreviewFilter : public QObject {
 public:
  static constexpr const char* kName = "vcl-key-preview";

  explicit KeyPreviewFilter(TForm& form) : QObject(WidgetOf(form)), form_(form) {
    setObjectName(kName);
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !form_.KeyPreview() || !form_.OnKeyDown) return false;
    // Only on its first delivery: a key the focused widget leaves goes on to its parents.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || receiver != focus || focus->window() != WidgetOf(form_)) return false;
    const auto& press = static_cast<const QKeyEvent&>(*event);
    WORD key = VirtualKey(press);
    if (key == 0) return false;
    Dispatch([&] { form_.OnKeyDown(&form_, key, ShiftOf(press.modifiers())); });
    return key == 0;
  }

 private:
  TForm& form_;
};

}  // namespace

void TForm::SetKeyPreview(bool keyPreview) {
  keyPreview_ = keyPreview;
  QWidget* window = WidgetOf(*this);
  if (keyPreview &&
      !window->findChild<QObject*>(KeyPreviewFilter::kName, Qt::FindDirectChildrenOnly))
    new KeyPreviewFilter(*this);
}
