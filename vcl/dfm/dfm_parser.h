#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct DfmIdentifier {
  std::string name;
  bool operator==(const DfmIdentifier&) const = default;
};

struct DfmSet {
  std::vector<std::string> members;
  bool operator==(const DfmSet&) const = default;
};

struct DfmStringList {
  std::vector<std::string> items;
  bool operator==(const DfmStringList&) const = default;
};

// One property value as written, with the position of its first character. The typed
// accessors throw DfmError, naming formName and this position, when the value is of
// another kind or does not fit.
struct DfmValue {
  using Data = std::variant<std::int64_t, std::string, DfmIdentifier, DfmSet, DfmStringList>;

  Data data;
  int line = 0;
  int column = 0;

  int AsInteger(std::string_view formName) const;
  const std::string& AsString(std::string_view formName) const;
  bool AsBoolean(std::string_view formName) const;  // True or False, in any case
  const std::string& AsIdentifier(std::string_view formName) const;
  const std::vector<std::string>& AsSet(std::string_view formName) const;
  const std::vector<std::string>& AsStrings(std::string_view formName) const;

  // "number -11", "identifier bsNone", "string 'Tiskaro'", "a set", "a string list".
  std::string Describe() const;
};

struct DfmProperty {
  std::string name;  // dotted as written: "Font.Name", "Items.Strings"
  DfmValue value;
  int line = 0;
  int column = 0;
};

struct DfmObject {
  std::string name;
  std::string className;
  int line = 0;  // of the word "object"
  int column = 0;
  std::vector<DfmProperty> properties;  // in the order written
  std::vector<DfmObject> children;      // in the order written
};

// Reads a whole description: exactly one object, nothing after its "end", objects nested at
// most 32 deep (the form the first). Throws DfmError, naming formName and the line, on the
// first fault.
DfmObject ParseFormDescription(std::string_view text, std::string_view formName);
