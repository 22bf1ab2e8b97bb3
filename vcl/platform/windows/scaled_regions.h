#pragma once

#include <QAbstractNativeEventFilter>
#include <map>

#include "vcl/windows.h"

// A form's window region is given in the form's own pixels, as its Width and Height are, and
// Windows takes it in the window's device pixels: where Qt scales the window (a display scale
// above 100%), the region is scaled to them, and scaled again from what the form gave when the
// window moves to a monitor of another scale.
class ScaledRegions : public QAbstractNativeEventFilter {
 public:
  ~ScaledRegions() override;
  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override;

 private:
  struct Given {
    HRGN own = nullptr;     // as the form gave it
    HRGN scaled = nullptr;  // as it was last set, at the scale below
    qreal scale = 1;
  };
  void Follow(HWND window, qreal scale);
  void Forget(HWND window);

  std::map<HWND, Given> given_;
};
