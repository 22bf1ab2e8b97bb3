#include "dfm/form_reader.h"

#include <algorithm>

#include "dfm/class_registry.h"
#include "vcl/forms.h"
#include "kernel/resources.h"
#include "vcl/sysutils.h"

FormReader::FormReader(TForm& form, std::string formName)
    : form_(form), formName_(std::move(formName)) {}

void FormReader::Read(const DfmObject& root) {
  form_.SetName(root.name);
  ReadProperties(form_, root);
  ReadChildren(form_, root);
  // Not a structured binding: clang before 16 cannot capture one in the lambda.
  for (const auto& field : form_.Bindings().Fields()) {
    const std::string& name = field.first;
    const bool found = std::any_of(boundFields_.begin(), boundFields_.end(),
                                   [&](const std::string& bound) { return SameText(bound, name); });
    if (!found) throw DfmError(formName_, root, "no object for the field '" + name + "'");
  }
  for (const Reference& reference : references_) {
    const std::string& name = reference.value.AsIdentifier(formName_);
    auto* control = dynamic_cast<TWinControl*>(form_.FindComponent(name));
    if (!control) Fail(reference.value, "no windowed control '" + name + "'");
    reference.apply(control);
  }
}

void FormReader::WinControl(const DfmProperty& property, std::function<void(TWinControl*)> apply) {
  property.value.AsIdentifier(formName_);
  references_.push_back({property.value, std::move(apply)});
}

void FormReader::ReadProperties(TControl& control, const DfmObject& object) {
  for (const DfmProperty& property : object.properties)
    if (!control.ReadProperty(property, *this))
      Fail(property, "unknown property '" + property.name + "' of " + object.className);
}

void FormReader::ReadChildren(TControl& parent, const DfmObject& object) {
  for (const DfmObject& child : object.children) {
    auto* container = dynamic_cast<TWinControl*>(&parent);
    if (!container) throw DfmError(formName_, child, object.className + " cannot hold controls");
    TakeName(child);
    const ControlFactory factory = FindControlClass(child.className);
    if (!factory) throw DfmError(formName_, child, "unknown class '" + child.className + "'");
    TControl* control = factory(&form_);
    control->SetName(child.name);
    control->SetParent(container);
    ReadProperties(*control, child);
    BindField(*control, child);
    ReadChildren(*control, child);
  }
}

// FindComponent finds a name in any case, so names that differ only in case are one.
void FormReader::TakeName(const DfmObject& object) {
  const auto [first, inserted] = objectLines_.emplace(LowerCase(object.name), object.line);
  if (!inserted)
    throw DfmError(
        formName_, object,
        "duplicate name '" + object.name + "', first at line " + std::to_string(first->second));
}

void FormReader::BindField(TControl& control, const DfmObject& object) {
  for (const auto& [name, bind] : form_.Bindings().Fields()) {
    if (!SameText(name, object.name)) continue;
    if (!bind(&control))
      throw DfmError(formName_, object,
                     "the field '" + name + "' cannot hold a " + object.className);
    boundFields_.push_back(name);
  }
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
  if (std::holds_alternative<std::int64_t>(property.value.data)) return Integer(property);
  TColor color;
  const std::string& name = property.value.AsIdentifier(formName_);
  if (!IdentToColor(name, color)) Fail(property.value, "bad colour '" + name + "'");
  return color;
}

template <class Event>
Event FormReader::Handler(const DfmProperty& property) const {
  const std::string& name = property.value.AsIdentifier(formName_);
  const FormBindings::Handler* handler = form_.Bindings().FindHandler(name);
  if (!handler) Fail(property.value, "no handler '" + name + "' in the form class");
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
    picture.LoadInPlace(file, ResourceData(file));
  } catch (const std::exception& error) {
    Fail(property.value, error.what());
  }
}

bool FormReader::Font(const DfmProperty& property, TFont& font) const {
  const std::string& name = property.name;
  if (SameText(name, "Font.Name")) {
    font.SetName(String(property));
  } else if (SameText(name, "Font.Height")) {
    font.SetHeight(Integer(property));
  } else if (SameText(name, "Font.Color")) {
    font.SetColor(Color(property));
  } else if (SameText(name, "Font.Style")) {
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
    font.SetStyle(style);
  } else {
    return false;
  }
  return true;
}
