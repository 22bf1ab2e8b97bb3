#include "platform/window_systems.h"

namespace {

// A Wayland compositor places the windows and moves them by the press's serial; it cuts no
// shapes as pixels and draws no title bars; Qt 6.4 frees a frame's callback twice, and aborts,
// when a window is hidden while the callback is still pending, and its display may deadlock as
// it closes (its event thread waits for a read that the closing thread has begun).
class WaylandWindowSystem : public QtWindowSystem {
 public:
  bool MovesWindowsItself() const override { return true; }
  bool CutsWindowShapes() const override { return false; }
  bool OwnDialogTitleBars() const override { return true; }
  bool HideAwaitsShownFrame() const override { return true; }
  bool TeardownMayHang() const override { return true; }
};

}  // namespace

std::unique_ptr<WindowSystem> MakeWaylandWindowSystem() {
  return std::make_unique<WaylandWindowSystem>();
}
