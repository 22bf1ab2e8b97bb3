#pragma once

#include <string>
#include <vector>

class TComponent;
class TControl;

// The classes a form description may name. Each control registers itself in the file that
// defines it, so the form reader knows no control by name:
//   [[maybe_unused]] const bool registered = RegisterControlClass<TLabel>("TLabel");
using ControlFactory = TControl* (*)(TComponent* owner);

bool RegisterControlClass(const std::string& className, ControlFactory factory);
// The factory registered under that name, regardless of case; nullptr for none.
ControlFactory FindControlClass(const std::string& className);
// The names registered, in the order they were.
std::vector<std::string> ControlClassNames();

template <class Control>
bool RegisterControlClass(const std::string& className) {
  return RegisterControlClass(className,
                              [](TComponent* owner) -> TControl* { return new Control(owner); });
}
