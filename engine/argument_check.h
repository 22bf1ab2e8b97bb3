#pragma once

#include <stdexcept>
#include <string>

// The engine's one error path: an argument outside its range, named with its value.
[[noreturn]] inline void ThrowOutOfRange(const char* name, int value) {
  throw std::out_of_range(std::string(name) + " out of range: " + std::to_string(value));
}

inline void RequireInRange(int value, int least, int greatest, const char* name) {
  if (value < least || value > greatest) ThrowOutOfRange(name, value);
}
