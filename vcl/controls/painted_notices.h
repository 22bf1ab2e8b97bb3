#pragma once

// What assistive technology is told of the painted controls it presents: set by it as it is
// installed, so that the controls know nothing of it. Without it they tell no one.

class TGraphicControl;

struct PaintedNotices {
  // Its name, description or whether it shows changed.
  void (*changed)(TGraphicControl& control) = nullptr;
  // It goes.
  void (*forgotten)(const TGraphicControl& control) = nullptr;
};

void SetPaintedNotices(PaintedNotices notices);
