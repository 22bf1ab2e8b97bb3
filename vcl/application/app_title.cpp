#include "application/app_title.h"

#include <QString>

#include "application/file_name.h"

std::string ApplicationTitle(const std::string& executablePath) {
  const QString fileName = QString::fromStdString(FileNameOf(executablePath));
  const QString stem = fileName.left(fileName.indexOf(u'.'));
  if (stem.isEmpty()) return fileName.toStdString();
  // The first character may be a surrogate pair; it keeps its case whole.
  const qsizetype first = stem.at(0).isHighSurrogate() && stem.size() > 1 ? 2 : 1;
  return (stem.left(first) + stem.mid(first).toLower()).toStdString();
}
