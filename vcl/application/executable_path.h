#pragma once

#include <filesystem>

// The program's own file as the system tells it (application/linux, application/windows); the
// argument's path made absolute where the system tells none.
std::filesystem::path ExecutablePath(const char* argv0);
