#pragma once

// A shown window to put windowed controls on, the toolkit running for the suite, and forms read
// from a description written in the test.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <memory>
#include <string>

#include "controls/form_builder.h"
#include "dfm/dfm_error.h"
#include "dfm/dfm_parser.h"
#include "test_application.h"
#include "vcl/forms.h"
#include "vcl/testing.h"

// A form whose descriptions may bind OnChange = Changed and OnClick = Clicked.
class CountingForm : public TForm {
 public:
  CountingForm() : TForm(nullptr) {
    BindHandler("Changed", &CountingForm::Changed);
    BindHandler("Clicked", &CountingForm::Clicked);
  }
  void Changed(TObject*) { ++changes; }
  void Clicked(TObject*) { ++clicks; }

  // Builds the controls of a description such as "object f: TForm ... end".
  void Read(const std::string& description) {
    BuildForm(*this, Bindings(), "test.dfm", ParseFormDescription(description, "test.dfm"));
  }

  int changes = 0;
  int clicks = 0;
};

class ControlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) application_ = new TestApplication("test_vcl");
  }
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
  }

  // The form, 300 x 200, shown and active; the controls it owns go with it.
  CountingForm& Form() {
    if (!form_) {
      form_ = std::make_unique<CountingForm>();
      form_->SetBounds(100, 100, 300, 200);
    }
    return *form_;
  }
  void ShowForm() {
    Form().Show();
    vcl::testing::ProcessEvents();
  }

  template <class Control>
  Control* Place(int left, int top, int width, int height) {
    auto* control = new Control(&Form());
    control->SetParent(&Form());
    control->SetBounds(left, top, width, height);
    return control;
  }

 private:
  std::unique_ptr<CountingForm> form_;
  static inline TestApplication* application_ = nullptr;
};

// Reading a description that must fail: the error's line and problem.
inline DfmError ReadFailure(const std::string& description) {
  CountingForm form;
  try {
    form.Read(description);
  } catch (const DfmError& error) {
    return error;
  }
  ADD_FAILURE() << "the description was read without an error";
  return DfmError("test.dfm", 0, "none");
}
