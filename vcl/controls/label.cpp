#include "controls/painter.h"
#include "dfm/class_registry.h"
#include "dfm/property_table.h"
#include "vcl/stdctrls.h"

[[maybe_unused]] const bool registered = RegisterControlClass<TLabel>("TLabel");

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetAccessibleRole(arStaticText);
  AdjustSize();
}

void TLabel::SetFocusControl(TWinControl* control) {
  if (focusControl_) focusControl_->SetAccessibleLabel("");
  focusControl_ = control;
  if (focusControl_) focusControl_->SetAccessibleLabel(Caption());
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TLabel::TextChanged() {
  AdjustSize();
  Invalidate();
  AccessibleChanged();
  if (focusControl_) focusControl_->SetAccessibleLabel(Caption());
}

void TLabel::FontChanged() {
  AdjustSize();
  Invalidate();
}

// A label sized once its description has set its caption and font, not at each step.
void TLabel::Loaded() {
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!autoSize_ || Loading()) return;
  const TPoint extent = TextExtent(*Font(), Caption());
  // A label aligned to an edge keeps the width its parent gives it.
  const bool stretched = Align() == alTop || Align() == alBottom || Align() == alClient;
  SetBounds(Left(), Top(), stretched ? Width() : extent.X, extent.Y);
}

// The scaled font decides the size of a label that sizes itself to its text.
void TLabel::ScaleBy(int multiplier, int divider) {
  TGraphicControl::ScaleBy(multiplier, divider);
  AdjustSize();
}

void TLabel::Paint(TControlPainter& painter) {
  if (!transparent_) painter.FillRect(ClientRect(), Color());
  if (!Caption().empty()) painter.TextOut(0, 0, Caption(), *Font());
}

const PropertyTable& TLabel::Properties() const {
  using P = PropertiesOf<TLabel>;
  static const PropertyTable table(
      &TGraphicControl::Properties(),
      {P::Boolean("Transparent", &TLabel::SetTransparent),
       P::Boolean("AutoSize", &TLabel::SetAutoSize),
       P::Read("FocusControl", PropertyType::WinControl,
               [](TLabel& label, const DfmProperty& property, FormReader& reader) {
                 reader.WinControl(
                     property, [&label](TWinControl* control) { label.SetFocusControl(control); });
               })});
  return table;
}
