/*
 * Walks the description tree depth first, giving each control its name, parent, properties and
 * bound field before going down to its children. The form and the controls made for it stay in the
 * loading state until the whole tree stands, so work that depends on several properties can wait
 * for the end. References from one control to another are only collected by the reader on the way
 * and are resolved after the walk. The first mismatch ends the build with an exception.
 */
#include "controls/form_builder.h"

#include <algorithm>
#include <map>
#include <vector>

#include "dfm/class_registry.h"
#include "dfm/form_reader.h"
#include "dfm/property_table.h"
#include "vcl/controls.h"
#include "vcl/sysutils.h"

namespace {

class FormBuilder {
 public:
  FormBuilder(TWinControl& form, const FormBindings& bindings, const std::string& formName)
      : form_(form), bindings_(bindings), formName_(formName), reader_(bindings, formName) {}

  void Build(const DfmObject& root) {
    form_.SetName(root.name);
    form_.BeginLoading();
    ReadProperties(form_, root);
    ReadChildren(form_, root);
    CheckFieldsBound(root);
    HandOverReferences();
    form_.EndLoading();
    // Creation order, so a container ends its loading before the controls inside it.
    for (TControl* control : made_) control->EndLoading();
  }

 private:
  void ReadProperties(TControl& control, const DfmObject& object) {
    for (const DfmProperty& property : object.properties) {
      const PropertyTable::Property* known = control.Properties().Find(property.name);
      // Fail must not return: the call below dereferences the entry that was not found.
      if (!known)
        reader_.Fail(property, "unknown property '" + property.name + "' of " + object.className);
      known->set(control, property, reader_);
    }
  }

  void ReadChildren(TControl& parent, const DfmObject& object) {
    for (const DfmObject& child : object.children) {
      // Tested for each child, not before the loop, so a control that holds no controls passes as
      // long as its description has no children.
      auto* container = dynamic_cast<TWinControl*>(&parent);
      if (!container) throw DfmError(formName_, child, object.className + " cannot hold controls");
      TakeName(child);
      const ControlFactory factory = FindControlClass(child.className);
      if (!factory) throw DfmError(formName_, child, "unknown class '" + child.className + "'");
      TControl* control = factory(&form_);
      // Comes before the properties are set, so that a setter can put off its work; TLabel, for
      // one, does not measure its text while loading.
      control->BeginLoading();
      made_.push_back(control);
      control->SetName(child.name);
      control->SetParent(container);
      ReadProperties(*control, child);
      BindField(*control, child);
      ReadChildren(*control, child);
    }
  }

  // FindComponent finds a name in any case, so names that differ only in case are one.
  void TakeName(const DfmObject& object) {
    const auto [first, inserted] = objectLines_.emplace(LowerCase(object.name), object.line);
    if (!inserted)
      throw DfmError(
          formName_, object,
          "duplicate name '" + object.name + "', first at line " + std::to_string(first->second));
  }

  // An object without a matching field is fine and stays unbound. The reverse, a field without an
  // object, is caught by CheckFieldsBound from the names gathered here.
  void BindField(TControl& control, const DfmObject& object) {
    for (const auto& [name, bind] : bindings_.Fields()) {
      if (!SameText(name, object.name)) continue;
      if (!bind(&control))
        throw DfmError(formName_, object,
                       "the field '" + name + "' cannot hold a " + object.className);
      boundFields_.push_back(name);
    }
  }

  void CheckFieldsBound(const DfmObject& root) const {
    // Not a structured binding: clang before 16 cannot capture one in the lambda.
    for (const auto& field : bindings_.Fields()) {
      const std::string& name = field.first;
      const bool found =
          std::any_of(boundFields_.begin(), boundFields_.end(),
                      [&](const std::string& bound) { return SameText(bound, name); });
      if (!found) throw DfmError(formName_, root, "no object for the field '" + name + "'");
    }
  }

  // Runs after the walk because a property may name a control that is described further down.
  void HandOverReferences() const {
    for (const FormReader::Reference& reference : reader_.References()) {
      const std::string& name = reference.value.AsIdentifier(formName_);
      // FindComponent's result may be null or a control without a window; the cast turns both into
      // null, and they share one error.
      auto* control = dynamic_cast<TWinControl*>(form_.FindComponent(name));
      if (!control) reader_.Fail(reference.value, "no windowed control '" + name + "'");
      reference.apply(control);
    }
  }

  // These refer to BuildForm's arguments, which outlive the builder, a temporary of that call.
  TWinControl& form_;
  const FormBindings& bindings_;
  const std::string& formName_;
  FormReader reader_;
  std::vector<std::string> boundFields_;
  // Parents before their children; the builder never deletes them.
  std::vector<TControl*> made_;
  std::map<std::string, int> objectLines_;  // by the name in lower case
};

}  // namespace

void BuildForm(TWinControl& form, const FormBindings& bindings, const std::string& formName,
               const DfmObject& root) {
  FormBuilder(form, bindings, formName).Build(root);
}
