#include "vcl/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "application/console.h"
#include "application/file_name.h"
#include "application/installed_files.h"

namespace {

// Options that Qt reads itself (QGuiApplication, QApplication and the xcb platform): these take
// the next argument as their value, those stand alone, and the last few are also written
// -option=value.
constexpr std::string_view kWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "style",
    "stylesheet",  "geometry",           "name",          "title",   "visual"};
constexpr std::string_view kAlone[] = {"reverse", "widgetcount", "nograb",
                                       "dograb",  "sync",        "testability"};
constexpr std::string_view kJoined[] = {"style", "stylesheet", "qmljsdebugger"};

// The locale that chooses the language of messages, as the C library looks it up.
bool RussianMessages() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return std::string_view(value).starts_with("ru");
  }
  return false;
}

// An option's name without its one or two dashes; empty for what is no option.
std::string_view OptionName(std::string_view argument) {
  if (!argument.starts_with('-')) return {};
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  return argument;
}

std::string Usage(const CommandLineTexts& texts, const char* argv0) {
  std::string usage = RussianMessages() ? texts.usageRussian : texts.usageEnglish;
  const std::string_view token = "{manual}";
  if (const size_t at = usage.find(token); at != usage.npos)
    usage.replace(at, token.size(), InstalledFile(argv0, texts.manual).string());
  return usage;
}

bool OneOf(std::string_view name, const auto& names) {
  for (std::string_view known : names)
    if (name == known) return true;
  return false;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, const CommandLineTexts& texts) {
  if (argc > 1) ReachStartingConsole();
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version" || argument == "-v") {
      std::printf("%s\n", texts.version.c_str());
      return 0;
    }
    if (argument == "--help" || argument == "-h") {
      std::printf("%s", Usage(texts, argv[0]).c_str());
      return 0;
    }
    const std::string_view name = OptionName(argument);
    const size_t equals = name.find('=');
    if (OneOf(name, kAlone) || (equals != name.npos && OneOf(name.substr(0, equals), kJoined)))
      continue;
    if (OneOf(name, kWithValue)) {
      ++i;
      continue;
    }
    const std::string program = FileNameOf(argv[0] ? argv[0] : "");
    if (RussianMessages())
      std::fprintf(stderr, "%s: неизвестный параметр «%s»\n", program.c_str(), argv[i]);
    else
      std::fprintf(stderr, "%s: unknown option '%s'\n", program.c_str(), argv[i]);
    std::fprintf(stderr, "%s", Usage(texts, argv[0]).c_str());
    return 2;
  }
  return std::nullopt;
}
