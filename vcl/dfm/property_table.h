#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "dfm/form_reader.h"

class TControl;

// What a form description gives for a property.
enum class PropertyType {
  Integer,
  Boolean,
  String,
  Strings,
  Color,
  Choice,
  FontStyle,
  Picture,
  Date,
  WinControl,
  Handler
};

// The properties that a form description may set on a control class: each class declares its
// own once, beside its code, and names the table of the class it derives from.
class PropertyTable {
 public:
  using Setter = std::function<void(TControl&, const DfmProperty&, FormReader&)>;
  struct Property {
    std::string name;
    PropertyType type;
    Setter set;
  };

  PropertyTable(const PropertyTable* base, std::vector<Property> own)
      : base_(base), own_(std::move(own)) {}

  // The property of that name, regardless of case, of this class or a base; nullptr for none.
  const Property* Find(std::string_view name) const;
  const std::vector<Property>& Own() const { return own_; }
  const PropertyTable* Base() const { return base_; }

 private:
  const PropertyTable* base_;
  std::vector<Property> own_;
};

// The entries of Control's table, each reading its value with the reader's typed call and
// handing it to a setter: a member function of Control or a callable taking (Control&, value),
// or the field of a handler.
template <class Control>
struct PropertiesOf {
  using Property = PropertyTable::Property;

  // A property whose value takes more than one typed read to check or apply: read is called
  // as read(Control&, const DfmProperty&, FormReader&).
  template <class Custom>
  static Property Read(std::string name, PropertyType type, Custom read) {
    return {std::move(name), type,
            [read = std::move(read)](TControl& control, const DfmProperty& property,
                                     FormReader& reader) {
              read(static_cast<Control&>(control), property, reader);
            }};
  }

  template <class Set>
  static Property Integer(std::string name, Set set) {
    return Typed(std::move(name), PropertyType::Integer, set, &FormReader::Integer);
  }
  template <class Set>
  static Property Boolean(std::string name, Set set) {
    return Typed(std::move(name), PropertyType::Boolean, set, &FormReader::Boolean);
  }
  template <class Set>
  static Property String(std::string name, Set set) {
    return Typed(std::move(name), PropertyType::String, set, &FormReader::String);
  }
  template <class Set>
  static Property Color(std::string name, Set set) {
    return Typed(std::move(name), PropertyType::Color, set, &FormReader::Color);
  }

  template <class Enum, class Set>
  static Property Choice(std::string name, Set set, FormReader::Choices<Enum> choices) {
    return Read(std::move(name), PropertyType::Choice,
                [set, choices = std::move(choices)](Control& control, const DfmProperty& property,
                                                    FormReader& reader) {
                  std::invoke(set, control, reader.Choice(property, choices));
                });
  }
  // A choice the control offers one value of: checked, and nothing to set.
  template <class Enum>
  static Property Only(std::string name, const char* text, Enum value) {
    return Read(std::move(name), PropertyType::Choice,
                [text, value](Control&, const DfmProperty& property, FormReader& reader) {
                  reader.Choice<Enum>(property, {{text, value}});
                });
  }

  static Property Handler(std::string name, TNotifyEvent Control::*event) {
    return Typed(std::move(name), PropertyType::Handler, event, &FormReader::NotifyHandler);
  }
  static Property Handler(std::string name, TMouseEvent Control::*event) {
    return Typed(std::move(name), PropertyType::Handler, event, &FormReader::MouseHandler);
  }
  static Property Handler(std::string name, TKeyEvent Control::*event) {
    return Typed(std::move(name), PropertyType::Handler, event, &FormReader::KeyHandler);
  }

 private:
  template <class Set, class Value>
  static Property Typed(std::string name, PropertyType type, Set set,
                        Value (FormReader::*read)(const DfmProperty&) const) {
    return Read(std::move(name), type,
                [set, read](Control& control, const DfmProperty& property, FormReader& reader) {
                  if constexpr (std::is_member_object_pointer_v<Set>)
                    std::invoke(set, control) = (reader.*read)(property);
                  else
                    std::invoke(set, control, (reader.*read)(property));
                });
  }
};
