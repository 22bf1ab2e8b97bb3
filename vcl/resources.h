#pragma once

#include <string>
#include <vector>

// Form descriptions and pictures are compiled into the program under their names
// ("main/main.dfm", "main/background.jpg"). A missing one throws std::runtime_error.
std::vector<unsigned char> ReadResource(const std::string& name);
std::string ReadResourceText(const std::string& name);
