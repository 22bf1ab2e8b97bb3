#include "accessibility/accessibility.h"

// UI Automation asks each window through its own messages: there is no bus to start the
// toolkit's accessibility on, and nothing written to one is left owed at the end.
void StartAccessibilityWithoutSessionBus(const std::string&) {}

void FlushAccessibilityBus() {}
