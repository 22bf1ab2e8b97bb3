#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vcl/controls.h"
#include "vcl/form_bindings.h"
#include "vcl/windows.h"

class TModalLoop;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

struct TWMNCHitTest {
  int XPos = 0;  // client coordinates
  int YPos = 0;
  int Result = 0;
};

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  bool Scaled() const { return scaled_; }
  void SetScaled(bool scaled) { scaled_ = scaled; }

  void Show();
  void Close();
  // Paints what is invalid at once, without waiting for the message loop.
  void Update();
  // Paints itself once, ahead of its first show, into a picture that is then dropped: its first
  // paint on the screen finds its pictures decoded, its controls laid out and its text's glyphs
  // made. Nothing once it has been shown, as a hidden window keeps no decoded pixels.
  void PaintAhead();
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);

  TNotifyEvent OnCreate;
  TNotifyEvent OnActivate;
  // With KeyPreview on, OnKeyDown sees every key pressed in the form's controls before the
  // control with the focus does (key_preview.cpp).
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview);
  TKeyEvent OnKeyDown;

  // Hit test of a point of the form's own surface; the default answers HTCLIENT.
  virtual void WMNCHitTest(TWMNCHitTest& Message);

  // Called by the window when it becomes the application's focused form.
  void Activated();
  // Called by the window when the window system has moved it.
  void WindowMoved(int left, int top);
  void SetVisible(bool visible) override;

  const PropertyTable& Properties() const override;
  TPoint ClientOffset() const override { return {0, captionHeight_}; }
  // The fields and handlers the form class bound by name, for reading its description.
  const FormBindings& Bindings() const { return bindings_; }

 protected:
  // The window made as and where it will be shown.
  void CreateHandle() override;
  // Reads the form description compiled in under this name (e.g. "main.dfm"),
  // creating its controls and binding them and their events to the bound fields and handlers,
  // then runs OnCreate. Each form class calls it at the end of its constructor.
  void LoadDescription(const std::string& resourceName);
  // The same from a description's text.
  void LoadDescription(const std::string& name, const std::string& text);

  void BoundsChanged() override;

  template <class Form>
  void BindHandler(const std::string& name, void (Form::*method)(TObject*)) {
    Form* self = static_cast<Form*>(this);
    bindings_.AddHandler(
        name, TNotifyEvent([self, method](TObject* sender) { (self->*method)(sender); }));
  }
  template <class Form>
  void BindHandler(const std::string& name,
                   void (Form::*method)(TObject*, TMouseButton, TShiftState, int, int)) {
    Form* self = static_cast<Form*>(this);
    bindings_.AddHandler(
        name, TMouseEvent([self, method](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
          (self->*method)(s, b, sh, x, y);
        }));
  }
  template <class Form>
  void BindHandler(const std::string& name, void (Form::*method)(TObject*, WORD&, TShiftState)) {
    Form* self = static_cast<Form*>(this);
    bindings_.AddHandler(name, TKeyEvent([self, method](TObject* s, WORD& key, TShiftState sh) {
                           (self->*method)(s, key, sh);
                         }));
  }
  template <class Control>
  void BindField(const std::string& name, Control*& field) {
    bindings_.AddField(name, [&field](TComponent* component) {
      field = dynamic_cast<Control*>(component);
      return field != nullptr;
    });
  }

 private:
  void ApplyWindowSettings();
  void PrepareWindow();
  void SizeWindow();
  void FocusFirstControl();

  TFormBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  bool scaled_ = true;
  bool keyPreview_ = false;
  int pixelsPerInch_ = 96;
  bool shownBefore_ = false;
  bool paintedAhead_ = false;
  bool windowPrepared_ = false;
  TPoint clientInFrame_;   // where the client area stood in its frame when last hidden
  int captionHeight_ = 0;  // of a title bar the library draws itself
  TModalResult modalResult_ = mrNone;
  TModalLoop* modalLoop_ = nullptr;  // while the form is shown modally
  FormBindings bindings_;
};

class TApplication : public TComponent {
 public:
  // Starts the toolkit; the title comes from the executable's file name.
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  template <class Form>
  void CreateForm(Form*& reference) {
    if (!mainForm_) RefuseWithoutFonts();
    reference = new Form(this);
    if (!mainForm_) mainForm_ = reference;
  }

  // Makes the program's windows by calling `create`. A form description that cannot be read
  // ends the program there, as a start without a display does: one line on standard error, the
  // program's name and the description's fault, and exit code 1.
  void CreateWindows(const std::function<void()>& create);

  TForm* MainForm() const { return mainForm_; }
  // The name of the program's menu entry, without ".desktop": the application id of its
  // windows, by which docks find its name and icon. Before the first window is made.
  void SetDesktopEntry(const std::string& name);
  const std::string& Title() const { return title_; }
  void Run();
  void Minimize();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Waits, before any message loop runs, until the window system has shown a form just shown,
  // such as the splash while the main window is made: until it is exposed (1 s at most), then
  // paints it, offers the windows' icon, and answers the window system until it has been quiet
  // for 100 ms (1.5 s at most in all).
  void WaitUntilShown(TForm& form);
  // Shows an error that reached the message loop, captioned with the title.
  void ShowException(const std::string& message);

  // The form that had the focus last, for telling a return of focus from a new activation.
  TForm* ActiveForm() const { return activeForm_; }
  void SetActiveForm(TForm* form) { activeForm_ = form; }

 private:
  // Where no font is found, says so in one line and ends the program with exit code 1. Asked
  // before the main window, the first with text: the splash is a picture, and shows sooner
  // without the font database, which is read once text is first asked for.
  void RefuseWithoutFonts();

  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
  std::string title_;
  TForm* mainForm_ = nullptr;
  TForm* activeForm_ = nullptr;
  bool terminated_ = false;
};

extern TApplication* Application;
