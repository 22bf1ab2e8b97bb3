// The whole form reader: a description read into a form of no class of its own, which makes
// the controls, sets their properties and finds their pictures among the program's. A fault
// in the description gives a DfmError, or the std::runtime_error of a picture that is not
// there or not good; anything else is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "dfm/dfm_error.h"
#include "test_application.h"
#include "vcl/errors.h"
#include "vcl/forms.h"

namespace {

class FuzzForm : public TForm {
 public:
  explicit FuzzForm(TComponent* owner) : TForm(owner) {}
  void Read(const std::string& text) { LoadDescription("fuzz.dfm", text); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static TestApplication application("fuzz_form_reader");
  SetErrorReporter([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzForm form(Application);
  try {
    form.Read(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const DfmError&) {
  } catch (const std::runtime_error&) {
  }
  return 0;
}
