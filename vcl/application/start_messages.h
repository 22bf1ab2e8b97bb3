#pragma once

// Holds the toolkit's messages while it starts. Without a display it would abort the program
// with a page of advice; instead the program says in one line what kept it from starting, and
// ends. A start that succeeds passes the held messages on as the toolkit would have printed them.
class StartMessages {
 public:
  explicit StartMessages(const char* program);
  // Hands the held messages to the handler that was installed before, in their order.
  void Release();
};
