/*
 * Declares the main window: date fields, a combo box, images, and panels paired with images that
 * act as buttons. Its work is split into event handlers with the signatures the form library
 * calls, while the steps not tied to an event are private. FormKeyDown takes its key by reference,
 * so setting it to zero keeps the key from the focused control, provided the form previews keys.
 */
#pragma once

#include "engine/curve_selection.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

class TfrmMain : public TForm {
 public:
  explicit TfrmMain(TComponent* AOwner);

  // The control pointers start null, so code that runs before they are filled must not follow
  // them.
  TImage* Image3 = nullptr;
  TImage* Image1 = nullptr;
  TImage* Image2 = nullptr;
  TImage* imgCurve = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* lblBoy = nullptr;
  TLabel* lblGirl = nullptr;
  TDateTimePicker* dtpMother = nullptr;
  TDateTimePicker* dtpFather = nullptr;
  TComboBox* cbSex = nullptr;
  TPanel* pnlManual = nullptr;
  TImage* imgManual = nullptr;
  TPanel* pnlExit = nullptr;
  TImage* imgExit = nullptr;
  TPanel* pnlMinimize = nullptr;
  TImage* imgMinimize = nullptr;
  TPanel* pnlAbout = nullptr;
  TImage* imgAbout = nullptr;
  TPanel* pnlCopyright = nullptr;
  TLabel* Label1 = nullptr;

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  // The picture buttons' keys, wherever the focus is.
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void dtpMotherChange(TObject* Sender);
  void dtpFatherChange(TObject* Sender);
  void cbSexChange(TObject* Sender);
  // Press and release are separate events for each picture button, so a change to one handler
  // usually needs a look at its partner.
  void imgManualMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void imgManualMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void imgExitMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void imgExitMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void imgMinimizeMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void imgMinimizeMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void imgAboutMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void imgAboutMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Label1Click(TObject* Sender);

  // The window is dragged by its own surface.
  void WMNCHitTest(TWMNCHitTest& Message) override;

 private:
  void ResetResult();
  void ShowManual();
  void ShowAbout();

  // Held by value, so the table lives exactly as long as the window and its handlers share one
  // copy.
  BirthMonthTable birthMonthTable_;
};

extern TfrmMain* frmMain;
