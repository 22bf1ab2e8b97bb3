#pragma once

#include <string>

// Holds the toolkit's messages while it starts. Without a display it would abort the program
// with a page of advice; instead the program says in one line what kept it from starting, and
// ends. A start that succeeds passes the held messages on as the toolkit would have printed them.
class StartMessages {
 public:
  explicit StartMessages(const char* program);
  // Hands the held messages to the handler that was installed before, in their order.
  void Release();
  // Where the toolkit started but the program cannot draw: says why in one line, held messages
  // and all dropped, and ends the program with exit code 1.
  [[noreturn]] void Refuse(const std::string& why);
};
