#include "application/session_bus.h"

#include <sys/stat.h>
#include <QByteArray>
#include <QDBusConnection>
#include <QThread>

namespace {

// Whether the bus library finds the session bus without starting a program to ask for it: its
// address is set, or its socket is in the runtime folder. Otherwise it forks and runs
// dbus-launch, and until that program ends every page the starting toolkit writes is copied.
bool SessionBusKnown() {
  const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address.isEmpty()) return !address.startsWith("autolaunch:");
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat socket {};
  return !runtime.isEmpty() && stat((runtime + "/bus").constData(), &socket) == 0 &&
         S_ISSOCK(socket.st_mode);
}

}  // namespace

SessionBusConnection::SessionBusConnection() {
  // The first thread that uses the toolkit becomes its main thread: this one, not the new one.
  QThread::currentThread();
  if (SessionBusKnown()) connecting_ = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusConnection::~SessionBusConnection() {
  Finish();
}

void SessionBusConnection::Finish() {
  if (connecting_.joinable()) connecting_.join();
}
