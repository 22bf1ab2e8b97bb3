#pragma once

// The windows' tests: the program's application made afresh for each test, after the test has
// replaced the services it needs; the windows go with the application, then the services return.

#include <gtest/gtest.h>

#include <optional>

#include "test_application.h"
#include "ui/about.h"
#include "ui/logo.h"
#include "ui/main.h"
#include "vcl/testing.h"

class WindowTest : public ::testing::Test {
 protected:
  // A clock a second later at each reading, so the splash never waits.
  void SetUp() override {
    vcl::testing::SetTickCount([this] { return ticks_ += 1000; });
    vcl::testing::SetSleep([](DWORD) {});
  }

  void TearDown() override {
    application_.reset();
    frmLogo = nullptr;
    frmMain = nullptr;
    frmAbout = nullptr;
    vcl::testing::RestoreServices();
  }

  void StartApplication() { application_.emplace("TiskaroMervane"); }

  DWORD ticks_ = 0;

 private:
  std::optional<TestApplication> application_;
};
