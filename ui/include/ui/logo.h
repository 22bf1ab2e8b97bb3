#pragma once

#include "vcl/extctrls.h"
#include "vcl/forms.h"

// The splash window: one picture, no events.
class TfrmLogo : public TForm {
 public:
  explicit TfrmLogo(TComponent* AOwner);

  TImage* Image1 = nullptr;
};

extern TfrmLogo* frmLogo;

// Holds the thread until the second in which it was called has passed, sleeping 2000 ms
// at a time: about two seconds of splash in all.
void SplashWait();
