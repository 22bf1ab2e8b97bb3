#include <QDBusConnection>
#include <QDBusMessage>

#include "accessibility/accessibility.h"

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
