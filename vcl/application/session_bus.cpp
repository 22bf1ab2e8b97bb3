#include "application/session_bus.h"

#include <QDBusConnection>
#include <QGuiApplication>

SessionBusConnection::SessionBusConnection() {
  const QString platform = QGuiApplication::platformName();
  if (platform == u"xcb" || platform.startsWith(u"wayland"))
    connecting_ = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusConnection::~SessionBusConnection() {
  if (connecting_.joinable()) connecting_.join();
}
