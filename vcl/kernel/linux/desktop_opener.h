#pragma once

#include <functional>
#include <string>

// Hands the file to the desktop's opener as one argument of its own: no command line is built
// from it, and what the opener says goes nowhere. False where there is no opener; where the
// opener ends unsuccessfully, failed runs from the message loop.
bool OpenWithDesktop(const std::string& file, std::function<void()> failed);
