#pragma once

#include <thread>

// The accessibility bridge connects to the session bus as the first window is shown, and that
// window waits for it. Where no bus address is set, the bus library's search for one (its
// autolaunch) forks and looks along the PATH, so the connection is made on a thread of its own
// from before the toolkit starts, beside the toolkit's own start, which takes longer.
class SessionBusConnection {
 public:
  SessionBusConnection();
  ~SessionBusConnection();
  SessionBusConnection(const SessionBusConnection&) = delete;
  SessionBusConnection& operator=(const SessionBusConnection&) = delete;

  // Waits until the connection is made or has failed.
  void Finish();

 private:
  std::thread connecting_;
};
