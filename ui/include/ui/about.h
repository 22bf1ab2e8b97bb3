/*
 * Declares the About box. Its constructor binds the controls and both click handlers by name
 * before loading the form description, and only then sets captions through the fields.
 */
#pragma once

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

class TfrmAbout : public TForm {
 public:
  explicit TfrmAbout(TComponent* AOwner);

  TButton* btnOK = nullptr;
  TBevel* Bevel = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TPanel* Panel = nullptr;
  TImage* Image = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label7 = nullptr;

  void btnOKClick(TObject* Sender);
  void Label6Click(TObject* Sender);
};

extern TfrmAbout* frmAbout;
