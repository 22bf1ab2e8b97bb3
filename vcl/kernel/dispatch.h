#pragma once

#include <functional>

// Runs an event handler from the message loop; an error it raises is shown in the
// application's error box, and the loop goes on.
void Dispatch(const std::function<void()>& handler);
