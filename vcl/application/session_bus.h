#pragma once

#include <thread>

// The accessibility bridge connects to the session bus as the first window is shown, and that
// window waits for it. Where the bus is a socket the program can ask, the bus is asked on a
// thread of its own from before the toolkit starts, beside the toolkit's own start, and where it
// answers in time the toolkit's connection is made there. Where it is not, the bus library's
// search for it (its autolaunch) forks and runs a program along the PATH, which would slow the
// toolkit's start beside it: the bridge searches as the first window shows, where the X11
// server already shows the window's picture.
class SessionBusConnection {
 public:
  SessionBusConnection();
  ~SessionBusConnection();
  SessionBusConnection(const SessionBusConnection&) = delete;
  SessionBusConnection& operator=(const SessionBusConnection&) = delete;

  // Waits until the connection is made, or the bus has failed to answer in time.
  void Finish();
  // Whether the bus was asked and did not answer in time: a connection to it would wait without
  // end, and every window with it. Once finished.
  bool Silent() const { return asked_ && !answered_; }

 private:
  bool asked_ = false;
  bool answered_ = false;
  std::thread connecting_;
};
