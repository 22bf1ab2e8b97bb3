#pragma once

#include "vcl/controls.h"

enum TDateTimeKind { dtkDate, dtkTime };
enum TDTDateMode { dmComboBox, dmUpDown };
enum TDTDateFormat { dfShort, dfLong };

// A date field over the toolkit's date editor: spin buttons, the long date of the user's locale,
// no free text. Only dtkDate, dmUpDown and dfLong are offered.
class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TComponent* AOwner);

  TDate Date() const;
  // Setting the date from the program fires no OnChange.
  void SetDate(const TDate& date);

  // Every change of the date by the user.
  TNotifyEvent OnChange;

  const PropertyTable& Properties() const override;

 protected:
  void ColorChanged() override;
  void FontChanged() override;
};
