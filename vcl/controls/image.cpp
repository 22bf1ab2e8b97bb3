/*
 * Shows a picture as a painted control and can take its size from it. The picture's change
 * callback and SetAutoSize both lead to PictureChanged, which adjusts the bounds and asks for a
 * repaint.
 */
#include <algorithm>

#include "controls/painter.h"
#include "dfm/class_registry.h"
#include "dfm/property_table.h"
#include "vcl/extctrls.h"

[[maybe_unused]] const bool registered = RegisterControlClass<TImage>("TImage");

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
  picture_.OnChange = [this] { PictureChanged(); };
}

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  PictureChanged();
}

// With no graphic yet, the picture's bitmap is given the control's size to draw on. A graphic that
// is not a bitmap has no canvas, so callers must expect null.
TCanvas* TImage::Canvas() {
  if (!picture_.Graphic()) picture_.Bitmap()->SetSize(Width(), Height());
  TBitmap* bitmap = dynamic_cast<TBitmap*>(picture_.Graphic());
  return bitmap ? bitmap->Canvas() : nullptr;
}

void TImage::PictureChanged() {
  // An empty graphic leaves the bounds as they are.
  if (autoSize_ && picture_.Graphic() && !picture_.Graphic()->Empty())
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  Invalidate();
}

// Rows below the parent's edge are never seen.
int TImage::ShownRows() const {
  // With Top 60, Height 100 and a parent 80 high inside, 20 rows are asked for.
  return Parent() ? std::min(Height(), Parent()->ClientHeight() - Top()) : Height();
}

void TImage::Paint(TControlPainter& painter) {
  TGraphic* graphic = picture_.Graphic();
  if (!graphic) return;
  if (const TBitmap* bitmap = graphic->AsBitmap(ShownRows())) painter.DrawBitmap(0, 0, *bitmap);
}

const PropertyTable& TImage::Properties() const {
  using P = PropertiesOf<TImage>;
  static const PropertyTable table(
      &TGraphicControl::Properties(),
      {P::Read("Picture", PropertyType::Picture,
               [](TImage& image, const DfmProperty& property, FormReader& reader) {
                 reader.Picture(property, image.picture_);
               }),
       P::Boolean("AutoSize", &TImage::SetAutoSize)});
  return table;
}
