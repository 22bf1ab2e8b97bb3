#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <QAccessible>
#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>

#include "accessibility/accessibility.h"

namespace {

// A variable of the environment set for a while, as it was again afterwards, for the programs
// that this one starts.
class SetForNow {
 public:
  SetForNow(const char* name, const QByteArray& value)
      : name_(name), was_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~SetForNow() {
    if (was_)
      qputenv(name_, before_);
    else
      qunsetenv(name_);
  }
  SetForNow(const SetForNow&) = delete;
  SetForNow& operator=(const SetForNow&) = delete;

 private:
  const char* name_;
  bool was_;
  QByteArray before_;
};

}  // namespace

// Qt's bridge, made as the first window shows, asks the session bus for the accessibility bus
// and waits for the answer, unless it is given the accessibility bus's address. It is made here
// instead, given that address where there is one. The toolkit's session bus connection is made
// first with an address that the bus library refuses at once, so that it has failed rather than
// waits for whatever asks for it later.
void StartAccessibilityWithoutSessionBus(const std::string& accessibilityBus) {
  {
    const SetForNow refused("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QDBusConnection::sessionBus();
  }
  if (accessibilityBus.empty() || qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS")) {
    QAccessible::isActive();
    return;
  }
  const SetForNow given("AT_SPI_BUS_ADDRESS", QByteArray::fromStdString(accessibilityBus));
  QSpiAccessibleBridge* bridge = QSpiAccessibleBridge::instance();
  if (!bridge || !bridge->dBusConnection().isConnected()) return;
  // Given the address, Qt 6.4's bridge joins that bus as it is made, but says so before it
  // listens to itself, and so stays silent on it: it is told again. It then waits for the
  // registry of accessible programs to take it in, and a registry started while the session bus
  // does not answer waits for that bus itself: the bridge is told once the registry is there.
  const QString registry = QStringLiteral("org.a11y.atspi.Registry");
  auto* watcher = new QDBusServiceWatcher(registry, bridge->dBusConnection(),
                                          QDBusServiceWatcher::WatchForRegistration, bridge);
  QObject::connect(watcher, &QDBusServiceWatcher::serviceRegistered, bridge,
                   [bridge] { bridge->enabledChanged(true); });
  if (bridge->dBusConnection().interface()->isServiceRegistered(registry))
    QMetaObject::invokeMethod(bridge, "enabledChanged", Qt::QueuedConnection, Q_ARG(bool, true));
}

// Qt's bridge answers a screen reader on the accessibility bus's own thread, after the answer
// has been queued there. A call that waits for the bus's reply on the same connection comes
// back only once everything queued before it is written.
void FlushAccessibilityBus() {
  QDBusConnection bus(QStringLiteral("a11y"));  // the name Qt's bridge gives its connection
  if (!bus.isConnected()) return;
  constexpr int kWaitMs = 1000;
  bus.call(QDBusMessage::createMethodCall(
               QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
               QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")),
           QDBus::Block, kWaitMs);
}
