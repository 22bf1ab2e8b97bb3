#include "application/installed_files.h"

// Under the prefix, whatever it was: the folder above the program's own (bin/).
std::filesystem::path InstalledFile(const char* argv0, const std::filesystem::path& underPrefix) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0 ? argv0 : "", error);
  return self.parent_path().parent_path() / underPrefix;
}
