#pragma once

#include <optional>
#include <string>

// What the program says about itself on its command line, in Russian and in English. In the
// usages, "{manual}" stands for where the manual is: `manual`, a path under the installation
// prefix, taken from where the program itself lies (bin/ under that prefix); on Windows the
// file of that name beside the program.
struct CommandLineTexts {
  std::string version;
  std::string usageRussian;
  std::string usageEnglish;
  std::string manual;
};

// Answers --version and --help and refuses an option that neither the program nor the toolkit
// knows, before any window exists. Returns the exit code when the program is to end there;
// nothing when it is to start, the toolkit's own options left in place for it.
std::optional<int> AnswerCommandLine(int argc, char** argv, const CommandLineTexts& texts);
