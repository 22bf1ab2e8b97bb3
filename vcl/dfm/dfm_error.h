#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A form description that cannot be read, or that does not fit its form class.
// what() reads "main.dfm:12:3: unknown property 'Foo' of TLabel"; the column is left out
// where it is not known (0).
class DfmError : public std::runtime_error {
 public:
  DfmError(std::string_view formName, int line, int column, std::string_view problem);
  DfmError(std::string_view formName, int line, std::string_view problem)
      : DfmError(formName, line, 0, problem) {}

  // Anything with a position: a token, a DfmProperty, a DfmValue.
  template <typename Positioned>
  DfmError(std::string_view formName, const Positioned& at, std::string_view problem)
      : DfmError(formName, at.line, at.column, problem) {}

  const std::string& formName() const { return formName_; }
  int line() const { return line_; }
  int column() const { return column_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string formName_;
  int line_;
  int column_;
  std::string problem_;
};
