/*
 * Puts the splash on screen before the other two forms are even constructed.
 */
#include "ui/startup.h"

#include "ui/about.h"
#include "ui/logo.h"
#include "ui/main.h"

void CreateWindows() {
  frmLogo = new TfrmLogo(Application);
  frmLogo->Show();
  Application->WaitUntilShown(*frmLogo);
  Application->CreateForm(frmMain);
  Application->CreateForm(frmAbout);
}
