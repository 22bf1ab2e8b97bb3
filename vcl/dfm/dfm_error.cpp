/*
 * Joins form name, line, column and problem into the text for what(), and keeps them separately
 * too, so that a handler need not take the message apart.
 */
#include "dfm/dfm_error.h"

namespace {

std::string Describe(std::string_view formName, int line, int column, std::string_view problem) {
  std::string text(formName);
  text += ':' + std::to_string(line);
  if (column > 0) text += ':' + std::to_string(column);
  text += ": ";
  text += problem;
  return text;
}

}  // namespace

DfmError::DfmError(std::string_view formName, int line, int column, std::string_view problem)
    : std::runtime_error(Describe(formName, line, column, problem)),
      formName_(formName),
      line_(line),
      column_(column),
      problem_(problem) {}
