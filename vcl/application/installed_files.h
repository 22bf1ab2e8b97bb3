#pragma once

#include <filesystem>

// Where a file installed with the program lies, given its place under the installation prefix
// ("share/doc/..."), from the program's own file as the system tells it, or the argument's path
// made absolute where it tells none (application/linux, application/windows).
std::filesystem::path InstalledFile(const char* argv0, const std::filesystem::path& underPrefix);
