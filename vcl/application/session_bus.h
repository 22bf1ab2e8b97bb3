#pragma once

#include <thread>

// The accessibility bridge connects to the session bus as the first window is shown, and that
// window waits for it. Where no bus address is set, the bus library's search for one (its
// autolaunch) takes longer than building the first window, so the search starts beside the
// building, once the toolkit runs on a window system with that bridge.
class SessionBusConnection {
 public:
  SessionBusConnection();
  ~SessionBusConnection();
  SessionBusConnection(const SessionBusConnection&) = delete;
  SessionBusConnection& operator=(const SessionBusConnection&) = delete;

 private:
  std::thread connecting_;
};
