#include "application/session_bus.h"

#include <QDBusConnection>

SessionBusConnection::SessionBusConnection(bool bridgeRuns) {
  if (bridgeRuns) connecting_ = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusConnection::~SessionBusConnection() {
  if (connecting_.joinable()) connecting_.join();
}
