#pragma once

#include <string>
#include <vector>

#include "vcl/controls.h"

enum TComboBoxStyle { csDropDown, csDropDownList };

// A painted line of text, sized to it; transparent unless told otherwise.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // The windowed control this label names for assistive technology.
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* control);

  void Paint(TControlPainter& painter) override;
  void ScaleBy(int multiplier, int divider) override;
  const PropertyTable& Properties() const override;

 protected:
  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override { Invalidate(); }

 private:
  void Loaded() override;
  void AdjustSize();

  bool transparent_ = false;
  bool autoSize_ = true;
  TWinControl* focusControl_ = nullptr;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);

  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  void Click();

  const PropertyTable& Properties() const override;

 protected:
  void TextChanged() override;

 private:
  bool default_ = false;
};

// A list to pick from; only csDropDownList, the pick-only kind, is offered.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* AOwner);

  // The entries; the program sets them once, from the form description.
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(const std::vector<std::string>& items);
  // -1 is no entry: the field shows blank. Setting it fires no OnChange.
  int ItemIndex() const;
  void SetItemIndex(int index);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count);

  // Every change of the selection by the user, also picking the shown entry again.
  TNotifyEvent OnChange;

  const PropertyTable& Properties() const override;

 protected:
  void ColorChanged() override;
  void FontChanged() override;

 private:
  std::vector<std::string> items_;
  int dropDownCount_ = 8;
  int readIndex_ = -1;  // ItemIndex as the form description gave it
};
