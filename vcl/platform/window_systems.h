#pragma once

// The window systems that CurrentWindowSystem chooses from: the portable one, answered from the
// toolkit alone, which the others build on, and the makers of the others.

#include <QtGlobal>
#include <memory>
#include <string>

#include "kernel/window_system.h"

class QtWindowSystem : public WindowSystem {
 public:
  bool StartMove(QWindow* window, const QPoint& press) const override;
  void CancelMove(QWindow*) const override {}
  bool MovesWindowsItself() const override { return false; }
  bool LeftButtonHeld() const override { return true; }
  char LetterInPlace(const QKeyEvent& press) const override;
  QRect FrameGeometry(const QWidget& window) const override;
  bool CutsWindowShapes() const override { return true; }
  bool OwnDialogTitleBars() const override { return false; }
  bool ShowsPicturesAtMap() const override { return false; }
  void ShowAtMap(QWindow*, const QImage&) const override {}
  bool HideAwaitsShownFrame() const override { return false; }
  bool TeardownMayHang() const override { return false; }
  std::string WhyCannotDraw() const override { return {}; }
  std::string AccessibilityBusAddress() const override { return {}; }

 protected:
  // The letter of the key whose code is given, the keys of each of the keyboard's three rows of
  // letters having codes in a row from the first's; 0 for a key in no letter's place.
  static char LetterOfRows(quint32 code, const quint32 (&firstCodes)[3]);
};

std::unique_ptr<WindowSystem> MakeWaylandWindowSystem();
// Built only where xcb is found (TM_X11).
std::unique_ptr<WindowSystem> MakeX11WindowSystem();
// Built only for Windows.
std::unique_ptr<WindowSystem> MakeWindowsWindowSystem();
