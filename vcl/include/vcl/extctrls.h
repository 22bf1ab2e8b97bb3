#pragma once

#include "vcl/controls.h"
#include "vcl/graphics.h"

// A picture painted on its parent; an empty picture paints nothing.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);

  TPicture* Picture() { return &picture_; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // Without a picture, a new bitmap of the control's size becomes its picture first.
  TCanvas* Canvas();

  void Paint(TControlPainter& painter) override;
  const PropertyTable& Properties() const override;

 private:
  void PictureChanged();
  int ShownRows() const;

  TPicture picture_;
  bool autoSize_ = false;
};

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A windowed control that holds others; its edge is up to two bevels of one pixel.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut cut);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut cut);

  void PaintBackground(TControlPainter& painter) override;
  const PropertyTable& Properties() const override;

 private:
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// A painted line or frame in the shadow and highlight colours.
class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {}

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style);

  void Paint(TControlPainter& painter) override;
  const PropertyTable& Properties() const override;

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};
