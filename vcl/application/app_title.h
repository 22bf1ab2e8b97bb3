#pragma once

#include <string>

// The title of a program run from this path: the file name cut at its first dot, every
// character after the first in lower case; the whole file name where that leaves nothing.
std::string ApplicationTitle(const std::string& executablePath);
