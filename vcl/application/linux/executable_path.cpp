/*
 * Resolves the /proc/self/exe link, else makes argv0 absolute; the error code keeps filesystem
 * failures from throwing.
 */
#include "application/executable_path.h"

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0 ? argv0 : "", error);
  return self;
}
