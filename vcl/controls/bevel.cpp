/*
 * Draws a bevel as lines in two system colours, a shadow and a highlight. The property table ties
 * the names Shape and Style to the setters, which store the value and invalidate; Paint works from
 * those two fields and the current size. The class is registered by name during static
 * initialisation.
 */
#include "controls/painter.h"
#include "dfm/class_registry.h"
#include "dfm/property_table.h"
#include "vcl/extctrls.h"

[[maybe_unused]] const bool registered = RegisterControlClass<TBevel>("TBevel");

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
  style_ = style;
  Invalidate();
}

// A lowered line is a shadow line over a highlight line; a raised one the other way round.
void TBevel::Paint(TControlPainter& painter) {
  const TColor first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  const int w = Width(), h = Height();
  switch (shape_) {
    case bsTopLine:
      painter.Line(0, 0, w, 0, first);
      painter.Line(0, 1, w, 1, second);
      break;
    case bsBottomLine:
      // The pair takes the last two rows: with h = 20, y = 18 and y = 19.
      painter.Line(0, h - 2, w, h - 2, first);
      painter.Line(0, h - 1, w, h - 1, second);
      break;
    case bsLeftLine:
      painter.Line(0, 0, 0, h, first);
      painter.Line(1, 0, 1, h, second);
      break;
    case bsRightLine:
      painter.Line(w - 2, 0, w - 2, h, first);
      painter.Line(w - 1, 0, w - 1, h, second);
      break;
    case bsBox:
    case bsFrame:
      // A box and a frame are drawn alike: first along the top and left, second along the right
      // and bottom, so a lowered one looks sunken.
      painter.Line(0, 0, w - 1, 0, first);
      painter.Line(0, 0, 0, h - 1, first);
      painter.Line(w - 1, 0, w - 1, h, second);
      painter.Line(0, h - 1, w - 1, h - 1, second);
      break;
    case bsSpacer:
      break;
  }
}

const PropertyTable& TBevel::Properties() const {
  using P = PropertiesOf<TBevel>;
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const PropertyTable table(
      &TGraphicControl::Properties(),
      {P::Choice<TBevelShape>("Shape", &TBevel::SetShape,
                              {{"bsBox", bsBox},
                               {"bsFrame", bsFrame},
                               {"bsTopLine", bsTopLine},
                               {"bsBottomLine", bsBottomLine},
                               {"bsLeftLine", bsLeftLine},
                               {"bsRightLine", bsRightLine},
                               {"bsSpacer", bsSpacer}}),
       P::Choice<TBevelStyle>("Style", &TBevel::SetStyle,
                              {{"bsLowered", bsLowered}, {"bsRaised", bsRaised}})});
  return table;
}
