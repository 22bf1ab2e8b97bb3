#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vcl/controls.h"
#include "dfm/dfm_error.h"
#include "dfm/dfm_parser.h"
#include "vcl/sysutils.h"

class TForm;
class TPicture;

// Builds a form from its parsed description: makes each object through the class registry,
// sets each property through the class's ReadProperty, binds fields and handlers by name.
// A description that does not fit its form throws DfmError naming the form and the line.
class FormReader {
 public:
  FormReader(TForm& form, std::string formName);
  void Read(const DfmObject& root);

  // Typed values, for the controls' ReadProperty.
  int Integer(const DfmProperty& property) const;
  std::string String(const DfmProperty& property) const;
  bool Boolean(const DfmProperty& property) const;
  std::vector<std::string> Strings(const DfmProperty& property) const;
  TColor Color(const DfmProperty& property) const;
  TNotifyEvent NotifyHandler(const DfmProperty& property) const;
  TMouseEvent MouseHandler(const DfmProperty& property) const;
  TKeyEvent KeyHandler(const DfmProperty& property) const;
  void Picture(const DfmProperty& property, TPicture& picture) const;
  // A windowed control of the form named by the value, which may come later in the
  // description: it is handed over once the whole form is read.
  void WinControl(const DfmProperty& property, std::function<void(TWinControl*)> apply);
  // Reads Font.Name, Font.Height, Font.Style and Font.Color; false for another name.
  bool Font(const DfmProperty& property, TFont& font) const;

  template <class Enum>
  Enum Choice(const DfmProperty& property,
              std::initializer_list<std::pair<const char*, Enum>> choices) const {
    const std::string& name = property.value.AsIdentifier(formName_);
    for (const auto& [text, value] : choices)
      if (SameText(name, text)) return value;
    Fail(property.value, "bad value '" + name + "' for " + property.name);
  }

  [[noreturn]] void Fail(const DfmProperty& property, const std::string& problem) const {
    throw DfmError(formName_, property, problem);
  }
  [[noreturn]] void Fail(const DfmValue& value, const std::string& problem) const {
    throw DfmError(formName_, value, problem);
  }

 private:
  template <class Event>
  Event Handler(const DfmProperty& property) const;
  void ReadProperties(TControl& control, const DfmObject& object);
  void ReadChildren(TControl& parent, const DfmObject& object);
  void BindField(TControl& control, const DfmObject& object);
  void TakeName(const DfmObject& object);

  TForm& form_;
  std::string formName_;
  std::vector<std::string> boundFields_;
  std::map<std::string, int> objectLines_;  // by the name in lower case
  struct Reference {
    DfmValue value;
    std::function<void(TWinControl*)> apply;
  };
  std::vector<Reference> references_;
};
