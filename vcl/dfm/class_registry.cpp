#include "dfm/class_registry.h"

#include <utility>
#include <vector>

#include "vcl/sysutils.h"

namespace {

// Filled while the program's statics are made, before main runs: a local static, so that it
// exists whichever control registers first.
std::vector<std::pair<std::string, ControlFactory>>& Classes() {
  static std::vector<std::pair<std::string, ControlFactory>> classes;
  return classes;
}

}  // namespace

bool RegisterControlClass(const std::string& className, ControlFactory factory) {
  Classes().emplace_back(className, factory);
  return true;
}

ControlFactory FindControlClass(const std::string& className) {
  for (const auto& [name, factory] : Classes())
    if (SameText(name, className)) return factory;
  return nullptr;
}

std::vector<std::string> ControlClassNames() {
  std::vector<std::string> names;
  for (const auto& entry : Classes()) names.push_back(entry.first);
  return names;
}
