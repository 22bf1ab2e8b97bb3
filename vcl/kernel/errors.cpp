/*
 * Passes error messages to one replaceable reporter, or to standard error while none is set.
 */
#include "vcl/errors.h"

#include <iostream>
#include <utility>

namespace {

// A local static is built on first use, so even static initialisers elsewhere may report.
std::function<void(const std::string&)>& Reporter() {
  static std::function<void(const std::string&)> reporter;
  return reporter;
}

}  // namespace

void ReportError(const std::string& message) {
  if (Reporter()) {
    Reporter()(message);
  } else {
    std::cerr << message << '\n';
  }
}

void SetErrorReporter(std::function<void(const std::string&)> reporter) {
  Reporter() = std::move(reporter);
}
