#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl/classes.h"
#include "vcl/events.h"
#include "vcl/font.h"
#include "vcl/graphics.h"
#include "vcl/types.h"
#include "vcl/windows.h"

// The toolkit's widget of a windowed control, opaque outside the library.
struct ControlWidget;
class TWinControl;
class TControlPainter;
class PropertyTable;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crHandPoint = -21;

// What a control is for a screen reader. arNone keeps a painted control out of the tree.
// arNotification: a text that tells itself each time it is given, as a status does.
enum TAccessibleRole { arNone, arStaticText, arButton, arLink, arImage, arNotification };

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Rect(left_, top_, left_ + width_, top_ + height_); }
  TRect ClientRect() const { return Rect(0, 0, width_, height_); }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFont* Font() { return &font_; }
  const TFont* Font() const { return &font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }

  // What assistive technology presents. A painted control without a role stays out of its
  // tree; a label's name is its caption unless it is given one.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const std::string& name);
  const std::string& AccessibleDescription() const { return accessibleDescription_; }
  void SetAccessibleDescription(const std::string& description);
  TAccessibleRole AccessibleRole() const { return accessibleRole_; }
  void SetAccessibleRole(TAccessibleRole role);

  // Asks for the control to be painted again when the window next paints.
  virtual void Invalidate();
  // Scales position, size and an own font by multiplier / divider, as for another resolution.
  virtual void ScaleBy(int multiplier, int divider);

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;

  // Mouse input as the window system delivers it to this control.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

  // The properties that a form description may set on the control's class.
  virtual const PropertyTable& Properties() const;

 protected:
  virtual void BoundsChanged() {}
  virtual void TextChanged() {}
  virtual void ColorChanged() {}
  virtual void FontChanged() {}
  virtual void VisibleChanged() {}
  // What assistive technology presents of the control has changed.
  virtual void AccessibleChanged() {}
  // Takes on a position that the window system gave the control's window.
  void SetBoundsQuietly(int left, int top, int width, int height);

 private:
  void ParentFontChanged();
  friend class TWinControl;

  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  std::string caption_;
  TColor color_ = clBtnFace;
  TFont font_;
  bool parentFont_ = true;
  TCursor cursor_ = crDefault;
  bool pressed_ = false;
  std::string accessibleName_;
  std::string accessibleDescription_;
  TAccessibleRole accessibleRole_ = arNone;
};

// A control without a window: its parent paints it and hands it the mouse.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
  ~TGraphicControl() override;

  virtual void Paint(TControlPainter& painter) = 0;
  void Invalidate() override;

 protected:
  void BoundsChanged() override { Invalidate(); }
  void VisibleChanged() override;
  void AccessibleChanged() override;
};

// A control with a window of its own, one Qt widget.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  void SetParent(TWinControl* parent) override;
  void SetVisible(bool visible) override;
  void Invalidate() override;
  void ScaleBy(int multiplier, int divider) override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_[index]; }

  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int tabOrder);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  void SetFocus();

  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientWidth(int width) { SetWidth(width); }
  void SetClientHeight(int height) { SetHeight(height); }

  // The painted child on top at a point of this control, or none.
  TGraphicControl* GraphicControlAt(int x, int y) const;
  // Paints the control's own surface; its painted children follow in creation order.
  virtual void PaintBackground(TControlPainter& painter);
  // Lays out the children that are aligned to an edge or the whole client area.
  void AlignControls();
  // Where the client area starts in the control's window: below a title bar that the library
  // draws itself, for instance.
  virtual TPoint ClientOffset() const { return {}; }

  // The control's window as the system knows it; the window exists once this returns.
  HWND Handle();
  ControlWidget* Widget() const { return widget_; }

  // The caption of the label that names this control, where it has no name of its own.
  void SetAccessibleLabel(const std::string& text);

  const PropertyTable& Properties() const override;

 protected:
  // The control takes ownership of the widget.
  TWinControl(TComponent* AOwner, ControlWidget* widget);

  void BoundsChanged() override;
  void ColorChanged() override;
  void FontChanged() override;
  void AccessibleChanged() override;
  // Places the windowed children again, after the client offset changed.
  void ClientOffsetChanged();
  // Makes what the window needs before Handle hands it out: nothing for a control, whose
  // window is its widget's.
  virtual void CreateHandle() {}

 private:
  void AddControl(TControl* control);
  void RemoveControl(TControl* control);
  void PlaceWidget();
  void UpdateTabOrder();
  friend class TControl;

  ControlWidget* widget_;
  std::vector<TControl*> controls_;
  bool aligning_ = false;
  int tabOrder_ = -1;
  bool tabStop_ = false;
  std::string accessibleLabel_;
};
