#include "ui/logo.h"

#include "vcl/windows.h"

TfrmLogo* frmLogo = nullptr;

TfrmLogo::TfrmLogo(TComponent* AOwner) : TForm(AOwner) {
  BindField("Image1", Image1);
  LoadDescription("logo.dfm");
}

// The wait ends on any other second, so a tick count that wraps to 0 ends it too. While it
// sleeps, the main window, made and not yet shown, paints itself ahead where the library does
// such work in Sleep (TApplication's), so that it shows sooner once the splash goes.
void SplashWait() {
  const DWORD start = GetTickCount() / 1000;
  while (GetTickCount() / 1000 == start) Sleep(2000);
}
