#include "application/session_bus.h"

#include <QDBusConnection>
#include <QThread>

SessionBusConnection::SessionBusConnection() {
  // The first thread that uses the toolkit becomes its main thread: this one, not the new one.
  QThread::currentThread();
  connecting_ = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusConnection::~SessionBusConnection() {
  Finish();
}

void SessionBusConnection::Finish() {
  if (connecting_.joinable()) connecting_.join();
}
