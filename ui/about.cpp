#include "ui/about.h"

#include <string>

#include "ui/author_mail.h"
#include "ui/product.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(TComponent* AOwner) : TForm(AOwner) {
  BindField("btnOK", btnOK);
  BindField("Bevel", Bevel);
  BindField("Label1", Label1);
  BindField("Label2", Label2);
  BindField("Panel", Panel);
  BindField("Image", Image);
  BindField("Label3", Label3);
  BindField("Label4", Label4);
  BindField("Label5", Label5);
  BindField("Label6", Label6);
  BindField("Label7", Label7);
  BindHandler("btnOKClick", &TfrmAbout::btnOKClick);
  BindHandler("Label6Click", &TfrmAbout::Label6Click);
  LoadDescription("about.dfm");
  // Eight blanks after the first word leave room for the larger "©" of Label5.
  Label4->SetCaption(std::string("Copyright") + std::string(8, ' ') + CopyrightHolder);
  // Read aloud with the "©" that Label5 paints into the gap.
  Label4->SetAccessibleName(CopyrightNotice());
  Label6->SetCaption(AuthorMailAddress);
}

void TfrmAbout::btnOKClick(TObject*) {
  Close();
}

void TfrmAbout::Label6Click(TObject*) {
  OpenAuthorMail();
}
