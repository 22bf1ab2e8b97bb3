/*
 * Looks up a form class's handler by name in any case; the first match wins, null means none.
 */
#include "vcl/form_bindings.h"

#include "vcl/sysutils.h"

const FormBindings::Handler* FormBindings::FindHandler(const std::string& name) const {
  for (const auto& [handlerName, handler] : handlers_)
    if (SameText(handlerName, name)) return &handler;
  return nullptr;
}
