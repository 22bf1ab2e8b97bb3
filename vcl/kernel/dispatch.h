#pragma once

#include <functional>
#include <string>

// Runs an event handler from the message loop; an error it raises is shown in the error box
// that the application sets, and the loop goes on.
void Dispatch(const std::function<void()>& handler);

// The box that shows, at once, what a handler raised: the application's, for its lifetime.
void SetHandlerErrorBox(std::function<void(const std::string& message)> box);
