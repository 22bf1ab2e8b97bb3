#pragma once

#include <thread>

// The accessibility bridge connects to the session bus as the first window is shown, and that
// window waits for it. Where no bus address is set, the bus library's search for one (its
// autolaunch) takes longer than building the first window, so the search starts beside the
// building, where the toolkit runs that bridge.
class SessionBusConnection {
 public:
  explicit SessionBusConnection(bool bridgeRuns);
  ~SessionBusConnection();
  SessionBusConnection(const SessionBusConnection&) = delete;
  SessionBusConnection& operator=(const SessionBusConnection&) = delete;

 private:
  std::thread connecting_;
};
