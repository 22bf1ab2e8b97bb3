/*
 * Reads files compiled into the program, as bytes or as text, through one helper that throws when
 * a file can't be opened.
 */
#include "vcl/resources.h"

#include <QFile>
#include <stdexcept>

namespace {
QByteArray ReadAll(const std::string& name) {
  // The ":/" prefix turns "main/main.dfm" into Qt's resource path ":/main/main.dfm".
  QFile file(QString::fromStdString(":/" + name));
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("no resource named '" + name + "' in the program");
  return file.readAll();
}
}  // namespace

std::vector<unsigned char> ReadResource(const std::string& name) {
  const QByteArray data = ReadAll(name);
  return std::vector<unsigned char>(data.begin(), data.end());
}

std::string ReadResourceText(const std::string& name) {
  return ReadAll(name).toStdString();
}
