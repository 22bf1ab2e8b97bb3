/*
 * Fills a form from its description, then handles its activation, focus and closing.
 * LoadDescription finds the text, has BuildForm apply it, scales the result and only then calls
 * OnCreate. Properties puts the form's own entries on top of TWinControl's table. The window's
 * flags and place wait for PrepareWindow, which runs once, from CreateHandle or the first Show.
 */
#include "vcl/forms.h"

#include <QWidget>
#include <string>

#include "controls/control_widget.h"
#include "controls/form_builder.h"
#include "controls/surface_widget.h"
#include "dfm/property_table.h"
#include "forms/form_events.h"
#include "forms/text_size.h"
#include "kernel/dispatch.h"
#include "kernel/resources.h"
#include "kernel/seams.h"

namespace {

void ReadPosition(TForm& form, const DfmProperty& property, FormReader& reader) {
  const TPosition position =
      reader.Choice<TPosition>(property, {{"poDesigned", poDesigned},
                                          {"poDefault", poDefault},
                                          {"poScreenCenter", poScreenCenter},
                                          {"poDesktopCenter", poDesktopCenter},
                                          {"poMainFormCenter", poMainFormCenter}});
  // The window system would choose the size as well, and these forms have theirs.
  if (position == poDefault) reader.Fail(property.value, "Position poDefault is not supported");
  form.SetPosition(position);
}

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, ControlWidgetOf(CreateSurfaceWidget(this))) {
  HandleFormEvents(*this);
  // The base's SetVisible is named because TForm's own would go through the hiding of a window
  // that has not been shown.
  TControl::SetVisible(false);
}

TForm::~TForm() {
  // Otherwise Application would keep a pointer to a destroyed form.
  if (Application->ActiveForm() == this) Application->SetActiveForm(nullptr);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  // Only stored: PrepareWindow takes the window's flags from it once, so a style set later leaves
  // them as they are.
  borderStyle_ = style;
}

void TForm::LoadDescription(const std::string& resourceName) {
  const auto& substitutes = CurrentSeams().formDescriptions;
  const auto substitute = substitutes.find(resourceName);
  // A substitute registered under the same name is used instead of the resource, which is then not
  // read.
  LoadDescription(resourceName, substitute != substitutes.end() ? substitute->second
                                                                : ReadResourceText(resourceName));
}

void TForm::LoadDescription(const std::string& name, const std::string& text) {
  BuildForm(*this, bindings_, name, ParseFormDescription(text, name));
  if (scaled_) {
    const int screenPixelsPerInch = TextPixelsPerInch();
    // A form made at 96 pixels per inch is scaled by 120/96, or 1.25, on a screen of 120. This
    // comes before OnCreate, so the handler finds the final sizes.
    if (screenPixelsPerInch != pixelsPerInch_) ScaleBy(screenPixelsPerInch, pixelsPerInch_);
  }
  if (OnCreate) OnCreate(this);
}

void TForm::FocusFirstControl() {
  TWinControl* first = nullptr;
  for (int i = 0; i < ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(Controls(i));
    // Only direct children count, and the strict comparison leaves a tie to the earlier one: of
    // tab orders 2, 0, 0 the second control wins. Without a tab stop the focus stays where it is.
    if (control && control->TabStop() && (!first || control->TabOrder() < first->TabOrder()))
      first = control;
  }
  if (first) first->SetFocus();
}

void TForm::Close() {
  if (Application->MainForm() == this) {
    Hide();
    Application->Terminate();
  } else if (modalLoop_) {
    // This only ends the nested loop; ShowModal hides the form after it.
    SetModalResult(mrCancel);
  } else {
    Hide();
  }
}

void TForm::CreateHandle() {
  // Made as and where it will be shown, so that showing it does not make it again.
  PrepareWindow();
  WidgetOf(*this)->winId();
}

void TForm::WMNCHitTest(TWMNCHitTest& Message) {
  Message.Result = HTCLIENT;
}

void TForm::Activated() {
  if (Application->ActiveForm() == this) return;
  // Set before the handler runs, so that OnActivate already finds this form active and a repeated
  // activation returns above.
  Application->SetActiveForm(this);
  if (OnActivate) Dispatch([this] { OnActivate(this); });
}

const PropertyTable& TForm::Properties() const {
  using P = PropertiesOf<TForm>;
  static const PropertyTable table(
      &TWinControl::Properties(),
      {P::Choice<TFormBorderStyle>("BorderStyle", &TForm::SetBorderStyle,
                                   {{"bsNone", bsNone},
                                    {"bsSingle", bsSingle},
                                    {"bsSizeable", bsSizeable},
                                    {"bsDialog", bsDialog},
                                    {"bsToolWindow", bsToolWindow},
                                    {"bsSizeToolWin", bsSizeToolWin}}),
       P::Read("Position", PropertyType::Choice, ReadPosition),
       P::Boolean("Scaled", &TForm::SetScaled),
       P::Read("PixelsPerInch", PropertyType::Integer,
               [](TForm& form, const DfmProperty& property, FormReader& reader) {
                 // The form is scaled by the screen's resolution over this one, so it must not
                 // be 0.
                 const int pixelsPerInch = reader.Integer(property);
                 if (pixelsPerInch <= 0)
                   reader.Fail(property.value,
                               "bad value " + std::to_string(pixelsPerInch) + " for PixelsPerInch");
                 form.pixelsPerInch_ = pixelsPerInch;
               }),
       P::Handler("OnCreate", &TForm::OnCreate), P::Handler("OnActivate", &TForm::OnActivate),
       P::Boolean("KeyPreview", &TForm::SetKeyPreview),
       P::Handler("OnKeyDown", &TForm::OnKeyDown)});
  return table;
}
