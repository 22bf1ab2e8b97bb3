#pragma once

#include <span>
#include <string>

// Form descriptions and pictures are compiled into the program under their names
// ("main/main.dfm", "main/background.jpg"), stored as they are. A missing one throws
// std::runtime_error.

// The bytes where the program holds them; they last as long as the program.
std::span<const unsigned char> ResourceData(const std::string& name);
std::string ReadResourceText(const std::string& name);
