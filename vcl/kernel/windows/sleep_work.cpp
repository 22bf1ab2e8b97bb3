#include "kernel/sleep_work.h"

// The system's own Sleep does nothing first: the window shown next is painted as it shows.
void SetSleepWork(std::function<void()>) {}
