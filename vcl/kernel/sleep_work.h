#pragma once

#include <functional>

// What the library does first with the time the program sleeps; Sleep then sleeps the rest.
void SetSleepWork(std::function<void()> work);
