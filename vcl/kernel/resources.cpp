/*
 * Looks up data compiled into the program and gives it out in place as bytes, or copied as text.
 */
#include "kernel/resources.h"

#include <QResource>
#include <stdexcept>

std::span<const unsigned char> ResourceData(const std::string& name) {
  // The ":/" prefix makes Qt search its compiled-in resources instead of the disk.
  const QResource resource(QString::fromStdString(":/" + name));
  if (!resource.isValid() || !resource.data())
    throw std::runtime_error("no resource named '" + name + "' in the program");
  // A compressed one would have to be unpacked into a copy.
  if (resource.compressionAlgorithm() != QResource::NoCompression)
    throw std::runtime_error("resource '" + name + "' is stored compressed");
  // The span may outlive the local QResource, since uncompressed data is pointed to, not copied.
  return {resource.data(), std::size_t(resource.size())};
}

std::string ReadResourceText(const std::string& name) {
  const std::span<const unsigned char> data = ResourceData(name);
  return std::string(data.begin(), data.end());
}
