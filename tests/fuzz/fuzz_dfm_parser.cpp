// Any text given to the form description parser gives a tree or a DfmError, nothing else.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dfm/dfm_error.h"
#include "dfm/dfm_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const DfmObject root = ParseFormDescription(text, "fuzz.dfm");
    for (const DfmProperty& property : root.properties) (void)property.value.Describe();
  } catch (const DfmError&) {
  }
  return 0;
}
