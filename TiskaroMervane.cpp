#include "ui/about.h"
#include "ui/logo.h"
#include "ui/main.h"
#include "vcl/forms.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  frmLogo = new TfrmLogo(Application);
  frmLogo->Show();
  frmLogo->Update();
  Application->CreateForm(frmMain);
  Application->CreateForm(frmAbout);
  Application->Run();
  return 0;
}
