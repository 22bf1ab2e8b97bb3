#include "application/app_title.h"

#include <QString>
#include <filesystem>

// The file name as the system parts paths: at '/' alone on Linux, at '\' too on Windows. The
// path is UTF-8, whatever the system's code page.
std::string ApplicationTitle(const std::string& executablePath) {
  const std::u8string name =
      std::filesystem::path(std::u8string(executablePath.begin(), executablePath.end()))
          .filename()
          .u8string();
  const QString fileName =
      QString::fromUtf8(reinterpret_cast<const char*>(name.data()), qsizetype(name.size()));
  const QString stem = fileName.left(fileName.indexOf(u'.'));
  if (stem.isEmpty()) return fileName.toStdString();
  // The first character may be a surrogate pair; it keeps its case whole.
  const qsizetype first = stem.at(0).isHighSurrogate() && stem.size() > 1 ? 2 : 1;
  return (stem.left(first) + stem.mid(first).toLower()).toStdString();
}
