#include "application/session_bus.h"

#include <QDBusConnection>
#include <QThread>
#include <chrono>

#include "application/bus_socket.h"

namespace {

// A bus at work answers within a millisecond or so, and within tens on a machine crowded with
// programs starting; the toolkit takes about 20 to start, and the splash shows once both are
// over. A bus given up on is done without for the whole run, and on Wayland so is the screen
// reader: a slow bus is waited for well past the toolkit's start, a silent one holds the
// splash back by a fifth of a second at most.
constexpr std::chrono::milliseconds kAnswerLimit{200};

}  // namespace

SessionBusConnection::SessionBusConnection() {
  // The first thread that uses the toolkit becomes its main thread: this one, not the new one.
  QThread::currentThread();
  std::vector<BusSocket> sockets = SessionBusSockets();
  asked_ = !sockets.empty();
  if (!asked_) return;
  connecting_ = std::thread([this, sockets = std::move(sockets)] {
    answered_ = AnswersWithin(sockets, kAnswerLimit);
    if (answered_) QDBusConnection::sessionBus();
  });
}

SessionBusConnection::~SessionBusConnection() {
  Finish();
}

void SessionBusConnection::Finish() {
  if (connecting_.joinable()) connecting_.join();
}
