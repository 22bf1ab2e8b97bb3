/*
 * Keeps the tree of controls behind a form and passes changes of place, font, colour and
 * visibility through it. TControl stores the state and reports changes through overridable methods
 * such as BoundsChanged and FontChanged. TWinControl carries them to the QWidget it owns, while
 * TGraphicControl has no widget and asks its parent's to repaint. SetParent is the way into and
 * out of a parent's list of children, which drives alignment, tab order, font inheritance and
 * scaling. Event handlers run through Dispatch.
 */
#include "vcl/controls.h"

#include <QWidget>
#include <algorithm>

#include "controls/control_widget.h"
#include "controls/painted_notices.h"
#include "controls/painter.h"
#include "dfm/property_table.h"
#include "graphics/qt_graphics.h"
#include "kernel/dispatch.h"
#include "kernel/qt_bridge.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  // A change made to the font itself ends the following of the parent's font. ParentFontChanged
  // has to hold this handler back for that reason.
  font_.OnChange = [this] {
    parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveControl(this);
  // Set before AddControl, which may align and repaint the control and needs its new parent for
  // both.
  parent_ = parent;
  if (parent_) {
    parent_->AddControl(this);
    if (parentFont_) ParentFontChanged();
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Comes before the fields change, so that the area being left is the one marked for repainting.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  BoundsChanged();
  // An aligned control cannot move on its own: the parent lays out its children again. While the
  // parent is doing just that, aligning_ keeps this call from starting another round inside the
  // first.
  if (parent_ && align_ != alNone && !parent_->aligning_) parent_->AlignControls();
}

// Only records the numbers: no repaint, no BoundsChanged and no alignment follow, so the caller
// has to see to whatever depends on them.
void TControl::SetBoundsQuietly(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  // Needed for alNone too, since the space this control held at an edge is then free for its
  // siblings.
  if (parent_) parent_->AlignControls();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) {
    if (accessibleRole_ == arNotification) AccessibleChanged();  // told again
    return;
  }
  caption_ = caption;
  TextChanged();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ColorChanged();
}

void TControl::SetAccessibleName(const std::string& name) {
  accessibleName_ = name;
  AccessibleChanged();
}

void TControl::SetAccessibleDescription(const std::string& description) {
  accessibleDescription_ = description;
  AccessibleChanged();
}

void TControl::SetAccessibleRole(TAccessibleRole role) {
  accessibleRole_ = role;
  AccessibleChanged();
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  if (parentFont_ && parent_) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  // The handler is set aside during the copy, because it would clear parentFont_. FontChanged is
  // called below in its place, once the font is complete. Needs a parent, which the callers make
  // sure of.
  auto handler = std::move(font_.OnChange);
  font_.Assign(*parent_->Font());
  font_.OnChange = std::move(handler);
  parentFont_ = true;
  FontChanged();
}

// A plain control has nowhere to paint; the derived classes repaint a widget.
void TControl::Invalidate() {}

namespace {
// value * multiplier / divider, halves rounded away from zero
int Rescaled(int value, int multiplier, int divider) {
  // The product is taken in 64 bits, since two large ints would overflow. The divider must be
  // positive. For 7 * 3 / 2 the product is 21 and half is 1, so 22 / 2 gives 11; for -7 it is -22
  // / 2, thus -11.
  const long long product = static_cast<long long>(value) * multiplier;
  const long long half = divider / 2;
  return static_cast<int>(product >= 0 ? (product + half) / divider : (product - half) / divider);
}
}  // namespace

void TControl::ScaleBy(int multiplier, int divider) {
  SetBounds(Rescaled(left_, multiplier, divider), Rescaled(top_, multiplier, divider),
            Rescaled(width_, multiplier, divider), Rescaled(height_, multiplier, divider));
  // A font taken from the parent is left alone: it changes when the parent's does, and scaling it
  // here as well would count twice.
  if (!parentFont_) font_.SetHeight(Rescaled(font_.Height(), multiplier, divider));
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // A press of another button clears this, so left down, right down, left up makes no click.
  pressed_ = button == mbLeft;
  if (OnMouseDown) Dispatch([&] { OnMouseDown(this, button, shift, x, y); });
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Decided before any handler runs, as OnMouseUp may resize the control. The release must fall
  // inside it: at a width of 10, x from 0 to 9 counts and 10 does not.
  const bool click = pressed_ && button == mbLeft && x >= 0 && y >= 0 && x < width_ && y < height_;
  pressed_ = false;
  if (OnMouseUp) Dispatch([&] { OnMouseUp(this, button, shift, x, y); });
  if (click && OnClick) Dispatch([&] { OnClick(this); });
}

namespace {

// Created at the first call, so it is ready however early a control needs it. Either notice may be
// unset, hence the tests before the calls.
PaintedNotices& Notices() {
  static PaintedNotices notices;
  return notices;
}

}  // namespace

void SetPaintedNotices(PaintedNotices notices) {
  Notices() = notices;
}

QWidget* WidgetOf(const TWinControl& control) {
  return reinterpret_cast<QWidget*>(control.Widget());
}

// WidgetOf undoes this cast. A derived widget becomes a QWidget* as it is passed in, so the same
// address comes back out.
ControlWidget* ControlWidgetOf(QWidget* widget) {
  return reinterpret_cast<ControlWidget*>(widget);
}

// Told here while the object is still a TGraphicControl; the base destructor then takes it off its
// parent.
TGraphicControl::~TGraphicControl() {
  if (Notices().forgotten) Notices().forgotten(*this);
}

void TGraphicControl::VisibleChanged() {
  Invalidate();
  AccessibleChanged();
}

void TGraphicControl::AccessibleChanged() {
  if (Notices().changed) Notices().changed(*this);
}

void TGraphicControl::Invalidate() {
  if (!Parent() || !Visible()) return;
  // Left and Top count from the parent's client area, update from its widget's corner. With an
  // offset of 20 down, a control at Top 5 is repainted from 25.
  const TPoint offset = Parent()->ClientOffset();
  WidgetOf(*Parent())->update(Left() + offset.X, Top() + offset.Y, Width(), Height());
}

// Takes ownership of the widget, which must not be null. It refuses the focus until SetTabStop
// allows it.
TWinControl::TWinControl(TComponent* AOwner, ControlWidget* widget)
    : TControl(AOwner), widget_(widget) {
  WidgetOf(*this)->setFocusPolicy(Qt::NoFocus);
}

HWND TWinControl::Handle() {
  CreateHandle();
  return HandleOf(WidgetOf(*this));
}

// Children outlive their parent here when another component owns them; they are only let go.
TWinControl::~TWinControl() {
  // A cleared parent_ keeps the child's destructor from calling back into this object. Its widget
  // is let go as well, because Qt deletes child widgets along with their parent.
  for (TControl* control : controls_) {
    control->parent_ = nullptr;
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
      WidgetOf(*windowed)->setParent(nullptr);
  }
  delete WidgetOf(*this);
}

void TWinControl::SetParent(TWinControl* parent) {
  TControl::SetParent(parent);
  const auto flags = WidgetOf(*this)->windowFlags();
  // Qt::Widget makes it a child instead of a window of its own; without a parent it keeps its
  // flags. Qt moves the widget to (0, 0) and hides it here, so place and visibility are set again
  // afterwards.
  WidgetOf(*this)->setParent(parent ? WidgetOf(*parent) : nullptr, parent ? Qt::Widget : flags);
  PlaceWidget();
  WidgetOf(*this)->setVisible(parent && Visible());
  if (parent) parent->UpdateTabOrder();
}

void TWinControl::BoundsChanged() {
  // The widget gets its new size before the children are aligned within it.
  PlaceWidget();
  AlignControls();
}

// A child's widget stands where the control does in its parent's client area.
void TWinControl::PlaceWidget() {
  const TPoint offset = Parent() ? Parent()->ClientOffset() : TPoint{};
  WidgetOf(*this)->setGeometry(Left() + offset.X, Top() + offset.Y, Width(), Height());
}

// Windowed children have widgets that must be moved; for the rest a repaint is enough.
void TWinControl::ClientOffsetChanged() {
  for (TControl* control : controls_)
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->PlaceWidget();
  Invalidate();
}

void TWinControl::SetVisible(bool visible) {
  TControl::SetVisible(visible);
  // Without a parent the widget would open as a window of its own. SetParent applies the stored
  // value later.
  if (Parent()) WidgetOf(*this)->setVisible(visible);
}

void TWinControl::Invalidate() {
  WidgetOf(*this)->update();
}

void TWinControl::ScaleBy(int multiplier, int divider) {
  TControl::ScaleBy(multiplier, divider);
  // Runs over a copy, so that a change to controls_ on the way does not upset the loop. An aligned
  // child may already have been stretched by the new bounds above; its own SetBounds then has the
  // parent align it again.
  for (TControl* control : std::vector<TControl*>(controls_)) control->ScaleBy(multiplier, divider);
}

void TWinControl::ColorChanged() {
  WidgetOf(*this)->update();
}

void TWinControl::FontChanged() {
  WidgetOf(*this)->setFont(ToQFont(*Font()));
  // Each child that follows copies the font and calls its own FontChanged, so the change runs down
  // the tree and stops at controls with a font of their own.
  for (TControl* control : controls_)
    if (control->ParentFont()) control->ParentFontChanged();
  WidgetOf(*this)->update();
}

void TWinControl::SetAccessibleLabel(const std::string& text) {
  accessibleLabel_ = text;
  AccessibleChanged();
}

void TWinControl::AccessibleChanged() {
  QWidget* widget = WidgetOf(*this);
  // The control's own name wins; the label set by SetAccessibleLabel only stands in while that is
  // empty.
  const std::string& name = AccessibleName().empty() ? accessibleLabel_ : AccessibleName();
  widget->setAccessibleName(QString::fromStdString(name));
  widget->setAccessibleDescription(QString::fromStdString(AccessibleDescription()));
}

void TWinControl::SetTabOrder(int tabOrder) {
  tabOrder_ = tabOrder;
  if (Parent()) Parent()->UpdateTabOrder();
}

void TWinControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  WidgetOf(*this)->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void TWinControl::SetFocus() {
  WidgetOf(*this)->setFocus(Qt::OtherFocusReason);
}

TGraphicControl* TWinControl::GraphicControlAt(int x, int y) const {
  // Goes backwards, so that of overlapping controls the one added last is found.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    auto* graphic = dynamic_cast<TGraphicControl*>(*it);
    if (graphic && graphic->Visible() && graphic->Width() > 0 && graphic->Height() > 0 &&
        x >= graphic->Left() && y >= graphic->Top() && x < graphic->Left() + graphic->Width() &&
        y < graphic->Top() + graphic->Height())
      return graphic;
  }
  return nullptr;
}

void TWinControl::PaintBackground(TControlPainter& painter) {
  painter.FillRect(ClientRect(), Color());
}

// Edges take their children in turn, each from what the ones before left free: top, bottom,
// left, right; the client child fills the rest.
void TWinControl::AlignControls() {
  aligning_ = true;
  TRect free = ClientRect();
  // In a client area of 100 by 80, an alTop child 20 high gets the full width, an alLeft child 30
  // wide then gets 60 of height from 20 down, and the client child gets 70 by 60 at (30, 20).
  // Children on the same edge go in the order they were added.
  for (TAlign edge : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* control : controls_) {
      if (control->Align() != edge) continue;
      const int width = control->Width(), height = control->Height();
      switch (edge) {
        case alTop:
          control->SetBounds(free.Left, free.Top, free.Width(), height);
          free.Top += height;
          break;
        case alBottom:
          control->SetBounds(free.Left, free.Bottom - height, free.Width(), height);
          free.Bottom -= height;
          break;
        case alLeft:
          control->SetBounds(free.Left, free.Top, width, free.Height());
          free.Left += width;
          break;
        case alRight:
          control->SetBounds(free.Right - width, free.Top, width, free.Height());
          free.Right -= width;
          break;
        default:
          // Leaves free as it is, so several client children share the same rectangle.
          control->SetBounds(free.Left, free.Top, free.Width(), free.Height());
      }
    }
  }
  aligning_ = false;
}

// Called by SetParent once the control's parent_ points here.
void TWinControl::AddControl(TControl* control) {
  controls_.push_back(control);
  if (control->Align() != alNone) AlignControls();
  control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
  const TPoint offset = ClientOffset();
  // Worked out here instead of through the control's Invalidate, because a control being destroyed
  // has already lost its derived part and would reach the empty base method.
  WidgetOf(*this)->update(control->Left() + offset.X, control->Top() + offset.Y, control->Width(),
                          control->Height());
  // The control must be in the list, as erasing at end() is undefined. Its parent_ is left to the
  // caller.
  controls_.erase(std::find(controls_.begin(), controls_.end(), control));
}

// Windowed children take the focus in the order of their TabOrder.
void TWinControl::UpdateTabOrder() {
  std::vector<TWinControl*> stops;
  for (TControl* control : controls_) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed && windowed->TabStop()) stops.push_back(windowed);
  }
  // Stable, so children with equal TabOrder keep the order in which they were added.
  std::stable_sort(stops.begin(), stops.end(),
                   [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
  // Links neighbours in pairs: for A, B and C first A to B, then B to C. Qt needs the pairs in
  // this order to form one chain.
  for (std::size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(WidgetOf(*stops[i - 1]), WidgetOf(*stops[i]));
}

const PropertyTable& TControl::Properties() const {
  using P = PropertiesOf<TControl>;
  // Built once, at the first call, and shared by all controls. The null pointer marks the root;
  // derived tables point to their base's table instead.
  static const PropertyTable table(
      nullptr,
      {P::Integer("Left", &TControl::SetLeft),
       P::Integer("Top", &TControl::SetTop),
       P::Integer("Width", &TControl::SetWidth),
       P::Integer("Height", &TControl::SetHeight),
       P::String("Caption", &TControl::SetCaption),
       P::Color("Color", &TControl::SetColor),
       P::Boolean("ParentFont", &TControl::SetParentFont),
       P::Boolean("Visible", &TControl::SetVisible),
       P::Choice<TAlign>("Align", &TControl::SetAlign,
                         {{"alNone", alNone},
                          {"alTop", alTop},
                          {"alBottom", alBottom},
                          {"alLeft", alLeft},
                          {"alRight", alRight},
                          {"alClient", alClient}}),
       P::Choice<TCursor>(
           "Cursor", &TControl::SetCursor,
           {{"crDefault", crDefault}, {"crArrow", crArrow}, {"crHandPoint", crHandPoint}}),
       P::String("AccessibleName", &TControl::SetAccessibleName),
       P::String("AccessibleDescription", &TControl::SetAccessibleDescription),
       P::Choice<TAccessibleRole>("AccessibleRole", &TControl::SetAccessibleRole,
                                  {{"arNone", arNone},
                                   {"arStaticText", arStaticText},
                                   {"arButton", arButton},
                                   {"arLink", arLink},
                                   {"arImage", arImage},
                                   {"arNotification", arNotification}}),
       P::Handler("OnClick", &TControl::OnClick),
       P::Handler("OnMouseDown", &TControl::OnMouseDown),
       P::Handler("OnMouseUp", &TControl::OnMouseUp),
       P::String("Font.Name", [](TControl& c, const std::string& name) { c.font_.SetName(name); }),
       P::Integer("Font.Height", [](TControl& c, int height) { c.font_.SetHeight(height); }),
       P::Color("Font.Color", [](TControl& c, TColor color) { c.font_.SetColor(color); }),
       P::Read("Font.Style", PropertyType::FontStyle,
               [](TControl& c, const DfmProperty& property, FormReader& reader) {
                 c.font_.SetStyle(reader.FontStyle(property));
               })});
  return table;
}

const PropertyTable& TWinControl::Properties() const {
  using P = PropertiesOf<TWinControl>;
  static const PropertyTable table(&TControl::Properties(),
                                   {P::Integer("TabOrder", &TWinControl::SetTabOrder),
                                    P::Boolean("TabStop", &TWinControl::SetTabStop),
                                    P::Integer("ClientWidth", &TWinControl::SetClientWidth),
                                    P::Integer("ClientHeight", &TWinControl::SetClientHeight)});
  return table;
}
