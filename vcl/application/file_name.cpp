/*
 * Cuts a path to its last component, going through char8_t so bytes stay UTF-8.
 */
#include "application/file_name.h"

#include <filesystem>

std::string FileNameOf(const std::string& path) {
  const std::u8string name =
      std::filesystem::path(std::u8string(path.begin(), path.end())).filename().u8string();
  return std::string(name.begin(), name.end());
}
