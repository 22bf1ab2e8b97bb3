#include "application/session_bus.h"

// Windows has no session bus: Qt's accessibility speaks to UI Automation there, in the window's
// own messages, and nothing is asked before the toolkit starts.
SessionBusConnection::SessionBusConnection() = default;

SessionBusConnection::~SessionBusConnection() = default;

void SessionBusConnection::Finish() {}
