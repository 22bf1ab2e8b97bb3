#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dfm/dfm_error.h"
#include "dfm/dfm_parser.h"
#include "vcl/events.h"
#include "vcl/font.h"
#include "vcl/form_bindings.h"
#include "vcl/graphics.h"
#include "vcl/sysutils.h"

class TWinControl;

// The values of a form description's properties, typed for the setters of the controls'
// property tables, and the form class's handlers they name. A value that does not fit throws
// DfmError naming the form and the line.
class FormReader {
 public:
  FormReader(const FormBindings& bindings, std::string formName);

  // Typed values, for the property tables' setters.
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
  struct Reference {
    DfmValue value;
    std::function<void(TWinControl*)> apply;
  };
  const std::vector<Reference>& References() const { return references_; }
  // A set of fsBold, fsItalic, fsUnderline and fsStrikeOut.
  TFontStyles FontStyle(const DfmProperty& property) const;

  // The identifiers a property may take, each with its value.
  template <class Enum>
  using Choices = std::vector<std::pair<const char*, Enum>>;
  template <class Enum>
  Enum Choice(const DfmProperty& property, const Choices<Enum>& choices) const {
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

  const FormBindings& bindings_;
  std::string formName_;
  std::vector<Reference> references_;
};
