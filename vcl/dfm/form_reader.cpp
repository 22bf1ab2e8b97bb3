#include "dfm/form_reader.h"

#include "kernel/resources.h"
#include "vcl/graphics.h"
#include "vcl/sysutils.h"

FormReader::FormReader(const FormBindings& bindings, std::string formName)
    : bindings_(bindings), formName_(std::move(formName)) {}

// The value's kind is checked at once, though the name is not looked up yet. The callback is kept
// until the references are handed over, so whatever it captures must live that long.
void FormReader::WinControl(const DfmProperty& property, std::function<void(TWinControl*)> apply) {
  property.value.AsIdentifier(formName_);
  references_.push_back({property.value, std::move(apply)});
}

int FormReader::Integer(const DfmProperty& property) const {
  return property.value.AsInteger(formName_);
}

std::string FormReader::String(const DfmProperty& property) const {
  return property.value.AsString(formName_);
}

bool FormReader::Boolean(const DfmProperty& property) const {
  return property.value.AsBoolean(formName_);
}

std::vector<std::string> FormReader::Strings(const DfmProperty& property) const {
  return property.value.AsStrings(formName_);
}

TColor FormReader::Color(const DfmProperty& property) const {
  // A number is taken as the colour itself; only an identifier goes through the name table.
  if (std::holds_alternative<std::int64_t>(property.value.data)) return Integer(property);
  TColor color;
  const std::string& name = property.value.AsIdentifier(formName_);
  if (!IdentToColor(name, color)) Fail(property.value, "bad colour '" + name + "'");
  return color;
}

// Defined here and not in the header, so it can serve only this file; the three typed methods
// below are its users.
template <class Event>
Event FormReader::Handler(const DfmProperty& property) const {
  const std::string& name = property.value.AsIdentifier(formName_);
  const FormBindings::Handler* handler = bindings_.FindHandler(name);
  if (!handler) Fail(property.value, "no handler '" + name + "' in the form class");
  // Null when the handler has another signature: a mouse handler named for a notify event fails
  // here instead of being called wrongly later.
  const Event* fitting = std::get_if<Event>(handler);
  if (!fitting) Fail(property.value, "the handler '" + name + "' does not fit " + property.name);
  return *fitting;
}

TNotifyEvent FormReader::NotifyHandler(const DfmProperty& property) const {
  return Handler<TNotifyEvent>(property);
}

TMouseEvent FormReader::MouseHandler(const DfmProperty& property) const {
  return Handler<TMouseEvent>(property);
}

TKeyEvent FormReader::KeyHandler(const DfmProperty& property) const {
  return Handler<TKeyEvent>(property);
}

void FormReader::Picture(const DfmProperty& property, TPicture& picture) const {
  const std::string& file = property.value.AsString(formName_);
  try {
    // The string is both the resource's name and the name given to the picture. Failures of the
    // lookup and of the loading alike become a DfmError at this property.
    picture.LoadInPlace(file, ResourceData(file));
  } catch (const std::exception& error) {
    Fail(property.value, error.what());
  }
}

TFontStyles FormReader::FontStyle(const DfmProperty& property) const {
  TFontStyles style = 0;
  for (const std::string& member : property.value.AsSet(formName_)) {
    if (SameText(member, "fsBold"))
      style |= fsBold;
    else if (SameText(member, "fsItalic"))
      style |= fsItalic;
    else if (SameText(member, "fsUnderline"))
      style |= fsUnderline;
    else if (SameText(member, "fsStrikeOut"))
      style |= fsStrikeOut;
    else
      Fail(property.value, "bad font style '" + member + "'");
  }
  return style;
}
