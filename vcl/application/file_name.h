#pragma once

#include <string>

// The file name at the end of a path, as the system parts paths: at '/' alone on Linux, at '\'
// too on Windows. The path is UTF-8, whatever the system's code page.
std::string FileNameOf(const std::string& path);
