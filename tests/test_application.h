#pragma once

// The application of a test, benchmark or fuzz target, started under a program name of its own.
// The toolkit keeps the argument count and list for its whole life, so they live beside it.

#include <string>

#include "vcl/forms.h"

namespace test_application_detail {

struct Arguments {
  explicit Arguments(const char* name) : name(name) {}
  std::string name;
  int argc = 1;
  char* argv[2] = {name.data(), nullptr};
};

}  // namespace test_application_detail

class TestApplication : private test_application_detail::Arguments, public TApplication {
 public:
  explicit TestApplication(const char* name) : Arguments(name), TApplication(argc, argv) {}
};
