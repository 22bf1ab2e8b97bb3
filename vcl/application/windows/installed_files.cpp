#include <string>

#include "application/installed_files.h"
#include "vcl/windows.h"

namespace {

// The module's file name, grown until it fits: a path may be longer than MAX_PATH.
std::filesystem::path ExecutablePath(const char* argv0) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) break;
    if (length < path.size()) return std::filesystem::path(path.substr(0, length));
    path.resize(path.size() * 2);
  }
  std::error_code error;
  return std::filesystem::absolute(argv0 ? argv0 : "", error);
}

}  // namespace

// Beside the program, by its name alone: a Windows program's folder holds all it installs.
std::filesystem::path InstalledFile(const char* argv0, const std::filesystem::path& underPrefix) {
  return ExecutablePath(argv0).parent_path() / underPrefix.filename();
}
