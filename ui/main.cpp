/*
 * Runs the main window: two birth dates and a picked month go in, and a verdict label, a curve
 * chart and a description for screen readers come out. The month table is filled in FormCreate and
 * read by each evaluation after that. Changing either date only wipes the old result; picking a
 * month computes a new one. Keys and picture buttons lead to the same actions, with ShowManual and
 * ShowAbout shared between them.
 */
#include "ui/main.h"

#include "engine/month_evaluation.h"
#include "ui/about.h"
#include "ui/author_mail.h"
#include "ui/curve_chart.h"
#include "ui/logo.h"
#include "ui/product.h"
#include "vcl/dialogs.h"
#include "vcl/windows.h"

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(TComponent* AOwner) : TForm(AOwner) {
  BindField("Image3", Image3);
  BindField("Image1", Image1);
  BindField("Image2", Image2);
  BindField("imgCurve", imgCurve);
  BindField("Label2", Label2);
  BindField("Label4", Label4);
  BindField("Label5", Label5);
  BindField("lblBoy", lblBoy);
  BindField("lblGirl", lblGirl);
  BindField("dtpMother", dtpMother);
  BindField("dtpFather", dtpFather);
  BindField("cbSex", cbSex);
  BindField("pnlManual", pnlManual);
  BindField("imgManual", imgManual);
  BindField("pnlExit", pnlExit);
  BindField("imgExit", imgExit);
  BindField("pnlMinimize", pnlMinimize);
  BindField("imgMinimize", imgMinimize);
  BindField("pnlAbout", pnlAbout);
  BindField("imgAbout", imgAbout);
  BindField("pnlCopyright", pnlCopyright);
  BindField("Label1", Label1);
  BindHandler("FormCreate", &TfrmMain::FormCreate);
  BindHandler("FormActivate", &TfrmMain::FormActivate);
  BindHandler("FormKeyDown", &TfrmMain::FormKeyDown);
  BindHandler("dtpMotherChange", &TfrmMain::dtpMotherChange);
  BindHandler("dtpFatherChange", &TfrmMain::dtpFatherChange);
  BindHandler("cbSexChange", &TfrmMain::cbSexChange);
  BindHandler("imgManualMouseDown", &TfrmMain::imgManualMouseDown);
  BindHandler("imgManualMouseUp", &TfrmMain::imgManualMouseUp);
  BindHandler("imgExitMouseDown", &TfrmMain::imgExitMouseDown);
  BindHandler("imgExitMouseUp", &TfrmMain::imgExitMouseUp);
  BindHandler("imgMinimizeMouseDown", &TfrmMain::imgMinimizeMouseDown);
  BindHandler("imgMinimizeMouseUp", &TfrmMain::imgMinimizeMouseUp);
  BindHandler("imgAboutMouseDown", &TfrmMain::imgAboutMouseDown);
  BindHandler("imgAboutMouseUp", &TfrmMain::imgAboutMouseUp);
  BindHandler("Label1Click", &TfrmMain::Label1Click);
  LoadDescription("main.dfm");
  // Set after the load, so that the loaded description cannot overwrite the caption.
  Label1->SetCaption(CopyrightNotice());
}

void TfrmMain::FormCreate(TObject*) {
  // The corner ellipse is 50 by 50, which rounds each corner with a radius of 25 pixels. Windows
  // owns a region once it is set, so it is not deleted here.
  SetWindowRgn(Handle(), CreateRoundRectRgn(0, 0, Width(), Height(), 50, 50), true);
  pnlCopyright->SetColor(RGBToColor(14, 15, 59));
  lblBoy->SetCaption("");
  lblGirl->SetCaption("");
  SplashWait();
  if (frmLogo) frmLogo->Close();
  BuildBirthMonthTable(birthMonthTable_);
}

void TfrmMain::FormActivate(TObject*) {
  cbSex->SetFocus();
}

void TfrmMain::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  // Shift is compared as a whole, so Ctrl+Shift+M does not count as Ctrl+M. An unmatched key
  // returns early and keeps its value.
  if (Key == VK_F1 && Shift == 0)
    ShowManual();
  else if (Key == VK_F1 && Shift == ssShift)
    ShowAbout();
  else if (Key == 'M' && Shift == ssCtrl)
    Application->Minimize();
  else if (Key == 'Q' && Shift == ssCtrl)
    Close();
  else
    return;
  // A zero key counts as handled and goes no further.
  Key = 0;
}

void TfrmMain::WMNCHitTest(TWMNCHitTest& Message) {
  TForm::WMNCHitTest(Message);
  // Reporting the client area as a caption lets the user drag the window by its background; other
  // hits keep the base class's result.
  if (Message.Result == HTCLIENT) Message.Result = HTCAPTION;
}

// The verdict and chart hold only for the dates they were computed from. Deselecting the month
// makes the user pick one again, which runs cbSexChange.
void TfrmMain::ResetResult() {
  imgCurve->Picture()->Clear();
  imgCurve->SetAccessibleDescription("");
  cbSex->SetItemIndex(-1);
  lblBoy->SetCaption("");
  lblGirl->SetCaption("");
}

void TfrmMain::dtpMotherChange(TObject*) {
  ResetResult();
}

void TfrmMain::dtpFatherChange(TObject*) {
  ResetResult();
}

void TfrmMain::cbSexChange(TObject*) {
  const TDate mother = dtpMother->Date();
  const TDate father = dtpFather->Date();
  // Indexes start at 0 and months at 1: index 4 gives month 5, and 1 is taken off again below to
  // find the entry's text.
  const int conceptionMonth = cbSex->ItemIndex() + 1;
  const MonthEvaluation evaluation =
      EvaluateMonth(birthMonthTable_, CalendarDate{mother.Year, mother.Month, mother.Day},
                    CalendarDate{father.Year, father.Month, father.Day}, conceptionMonth);
  if (evaluation.verdict == Verdict::Boy) {
    // Filling one label empties the other, so the description below can take whichever caption is
    // not empty.
    lblBoy->SetCaption("мальчик");
    lblGirl->SetCaption("");
  } else if (evaluation.verdict == Verdict::Girl) {
    lblBoy->SetCaption("");
    lblGirl->SetCaption("девочка");
  }
  DrawCurveChart(imgCurve, evaluation);
  // A screen reader tells the chart by the month it shows and the verdict over it.
  const std::string& shown = lblBoy->Caption().empty() ? lblGirl->Caption() : lblBoy->Caption();
  imgCurve->SetAccessibleDescription(cbSex->Items()[conceptionMonth - 1] +
                                     (shown.empty() ? "" : ": " + shown));
}

namespace {

// A picture button's panel sinks 2 pixels right and down while it is held.
void PressImageButton(TPanel* panel) {
  panel->SetLeft(panel->Left() + 2);
  panel->SetTop(panel->Top() + 2);
}

// Takes back one press. The shifts are relative, so a panel at 100 goes to 102 and back to 100,
// and each release needs its own press.
void ReleaseImageButton(TPanel* panel) {
  panel->SetLeft(panel->Left() - 2);
  panel->SetTop(panel->Top() - 2);
}

}  // namespace

void TfrmMain::imgManualMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  PressImageButton(pnlManual);
}

void TfrmMain::imgManualMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  // The panel rises first, because the message box holds this handler until it is dismissed.
  ReleaseImageButton(pnlManual);
  ShowManual();
}

void TfrmMain::ShowManual() {
  ShowMessage("Смотрите описание программы в файле readme.txt");
}

void TfrmMain::imgExitMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  PressImageButton(pnlExit);
}

void TfrmMain::imgExitMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  ReleaseImageButton(pnlExit);
  Close();
}

void TfrmMain::imgMinimizeMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  PressImageButton(pnlMinimize);
}

void TfrmMain::imgMinimizeMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  ReleaseImageButton(pnlMinimize);
  Application->Minimize();
}

void TfrmMain::imgAboutMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  PressImageButton(pnlAbout);
}

void TfrmMain::imgAboutMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  ReleaseImageButton(pnlAbout);
  ShowAbout();
}

void TfrmMain::ShowAbout() {
  // The About form is created after this one, so the pointer is null until then.
  if (frmAbout) frmAbout->ShowModal();
}

void TfrmMain::Label1Click(TObject*) {
  OpenAuthorMail();
}
