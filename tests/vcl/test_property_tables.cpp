#include <gtest/gtest.h>

#include <map>
#include <string>

#include "control_fixture.h"
#include "dfm/class_registry.h"
#include "dfm/property_table.h"
#include "vcl/forms.h"

// Every class a description may name, and the form at its root, read through their tables.

namespace {

// A value that no reader of the type takes.
std::string ValueOfAnotherType(PropertyType type) {
  return type == PropertyType::Integer || type == PropertyType::Color ? "'text'" : "12";
}

std::string Description(const std::string& className, const std::string& line) {
  if (className == "TForm") return "object f: TForm\n  " + line + "\nend\n";
  return "object f: TForm\n  object c: " + className + "\n    " + line + "\n  end\nend\n";
}

int LineOfProperty(const std::string& className) {
  return className == "TForm" ? 2 : 3;
}

// Each class with its table, made once: the table does not depend on the object.
std::map<std::string, const PropertyTable*> Tables() {
  std::map<std::string, const PropertyTable*> tables;
  CountingForm form;
  tables["TForm"] = &form.Properties();
  for (const std::string& name : ControlClassNames())
    tables[name] = &FindControlClass(name)(&form)->Properties();
  return tables;
}

class PropertyTableTest : public ControlTest {};

// A property whose entry reads its value as another type than it says, or takes any value,
// would let a description's fault through.
TEST_F(PropertyTableTest, EveryPropertyRefusesAValueOfAnotherType) {
  for (const auto& [className, table] : Tables())
    for (const PropertyTable* own = table; own; own = own->Base())
      for (const PropertyTable::Property& property : own->Own()) {
        SCOPED_TRACE(className + "." + property.name);
        const DfmError error = ReadFailure(
            Description(className, property.name + " = " + ValueOfAnotherType(property.type)));
        const std::string message = error.what();
        const std::string where = "test.dfm:" + std::to_string(LineOfProperty(className)) + ":";
        EXPECT_EQ(message.substr(0, where.size()), where);
        EXPECT_NE(message.find(": expected "), std::string::npos) << message;
      }
}

// A name given twice in a class and its bases would hide one of the two setters.
TEST_F(PropertyTableTest, EveryNameIsDeclaredOnceInAClassAndItsBases) {
  for (const auto& [className, table] : Tables())
    for (const PropertyTable* own = table; own; own = own->Base())
      for (const PropertyTable::Property& property : own->Own()) {
        SCOPED_TRACE(className + "." + property.name);
        EXPECT_EQ(table->Find(LowerCase(property.name)), &property);
      }
}

}  // namespace
