/*
 * Draws a container's background with up to two bevel frames, one inside the other. The surface
 * widget made in the constructor calls PaintBackground when it paints, and the bevel setters only
 * store the cut and invalidate, so a change shows at the next paint.
 */
#include "controls/control_widget.h"
#include "controls/painter.h"
#include "controls/surface_widget.h"
#include "dfm/class_registry.h"
#include "dfm/property_table.h"
#include "vcl/extctrls.h"

namespace {

// A one-pixel frame: light on the top and left edges, dark on the bottom and right.
void PaintFrame(TControlPainter& painter, const TRect& r, TBevelCut cut) {
  if (cut == bvNone) return;
  const TColor topLeft = cut == bvRaised ? clBtnHighlight : clBtnShadow;
  const TColor bottomRight = cut == bvRaised ? clBtnShadow : clBtnHighlight;
  // Line leaves out its end point, so the light lines stop short of the far corners. In a 10 by 10
  // frame the top line covers columns 0 to 8, and the dark right line takes column 9 from row 0 to
  // 9.
  painter.Line(r.Left, r.Top, r.Right - 1, r.Top, topLeft);
  painter.Line(r.Left, r.Top, r.Left, r.Bottom - 1, topLeft);
  painter.Line(r.Right - 1, r.Top, r.Right - 1, r.Bottom, bottomRight);
  painter.Line(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1, bottomRight);
}

}  // namespace

[[maybe_unused]] const bool registered = RegisterControlClass<TPanel>("TPanel");

TPanel::TPanel(TComponent* AOwner)
    : TWinControl(AOwner, ControlWidgetOf(CreateSurfaceWidget(this))) {}

void TPanel::SetBevelOuter(TBevelCut cut) {
  bevelOuter_ = cut;
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  bevelInner_ = cut;
  Invalidate();
}

void TPanel::PaintBackground(TControlPainter& painter) {
  // The inherited background comes first, or it would cover the frames.
  TWinControl::PaintBackground(painter);
  TRect frame = ClientRect();
  PaintFrame(painter, frame, bevelOuter_);
  // The inner frame moves in only when an outer one takes up the edge: on a 100 by 50 panel it
  // spans 1, 1 to 99, 49, but without an outer bevel it lies on the edge itself.
  if (bevelOuter_ != bvNone)
    frame = Rect(frame.Left + 1, frame.Top + 1, frame.Right - 1, frame.Bottom - 1);
  PaintFrame(painter, frame, bevelInner_);
}

const PropertyTable& TPanel::Properties() const {
  using P = PropertiesOf<TPanel>;
  static const FormReader::Choices<TBevelCut> cuts = {
      {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}};
  static const PropertyTable table(&TWinControl::Properties(),
                                   {P::Choice("BevelOuter", &TPanel::SetBevelOuter, cuts),
                                    P::Choice("BevelInner", &TPanel::SetBevelInner, cuts)});
  return table;
}
