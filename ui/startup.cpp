/*
 * Paints the logo before creating the main form, whose FormCreate waits and closes it.
 */
#include "ui/startup.h"

#include "ui/about.h"
#include "ui/logo.h"
#include "ui/main.h"

void CreateWindows() {
  frmLogo = new TfrmLogo(Application);
  frmLogo->Show();
  frmLogo->Update();
  Application->CreateForm(frmMain);
  Application->CreateForm(frmAbout);
}
