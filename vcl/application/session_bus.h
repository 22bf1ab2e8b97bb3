#pragma once

#include <thread>

// The accessibility bridge connects to the session bus as the first window is shown, and that
// window waits for it. Where the bus is known (its address, or its socket in the runtime
// folder), the connection is made on a thread of its own from before the toolkit starts, beside
// the toolkit's own start, which takes longer. Where it is not, the bus library's search for it
// (its autolaunch) forks and runs a program along the PATH, which would slow the toolkit's start
// beside it: the bridge searches as the first window shows, where the X11 server already shows
// the window's picture.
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
