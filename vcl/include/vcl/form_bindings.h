#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "vcl/classes.h"
#include "vcl/events.h"

// The fields and handlers a form class offers its description, by name: the form class fills it
// in its constructor, the reader asks it while it binds the description's objects and events.
class FormBindings {
 public:
  using Handler = std::variant<TNotifyEvent, TMouseEvent, TKeyEvent>;
  // Takes the component made for the field's object; false when it is of another class.
  using Field = std::function<bool(TComponent*)>;

  void AddHandler(const std::string& name, Handler handler) {
    handlers_[name] = std::move(handler);
  }
  void AddField(const std::string& name, Field field) { fields_[name] = std::move(field); }

  // The handler of that name, regardless of case; nullptr when the form class has none.
  const Handler* FindHandler(const std::string& name) const;
  const std::map<std::string, Field>& Fields() const { return fields_; }

 private:
  std::map<std::string, Handler> handlers_;
  std::map<std::string, Field> fields_;
};
