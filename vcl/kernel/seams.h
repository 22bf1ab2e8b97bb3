#pragma once

#include <functional>
#include <map>
#include <string>

#include "vcl/windows.h"

// The services that a test may replace; an empty function means the real service.
struct Seams {
  std::function<DWORD()> tickCount;
  std::function<void(DWORD)> sleep;
  std::function<void(const std::string& operation, const std::string& file)> shell;
  std::function<void(const std::string& caption, const std::string& text)> messageBox;
  std::function<void(const std::string& caption, const std::string& text)> errorBox;
  std::function<void()> minimize;
  // Form descriptions by name ("main.dfm") read in place of those the program holds.
  std::map<std::string, std::string> formDescriptions;
};

Seams& CurrentSeams();
