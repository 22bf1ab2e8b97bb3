#include "application/console.h"

// The terminal's streams are the program's own from the start.
void ReachStartingConsole() {}
