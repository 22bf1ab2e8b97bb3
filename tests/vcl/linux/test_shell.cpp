#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "test_application.h"
#include "vcl/testing.h"
#include "vcl/windows.h"

namespace fs = std::filesystem;

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

// What the user is told where no program takes the link.
std::string NoProgramFor(const std::string& link) {
  return "Не удалось открыть «" + link +
         "»: нет программы, сопоставленной с этим действием. Установите программу или выберите "
         "её в настройках системы.";
}

// The real hand-off, with PATH narrowed to a folder of the test's own (where an opener may be
// put) and standard error caught in a file; the error boxes shown are kept.
class ShellTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) application_ = new TestApplication("test_vcl");
  }
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
  }

  void SetUp() override {
    vcl::testing::RestoreServices();
    vcl::testing::SetErrorBox([this](const std::string& caption, const std::string& text) {
      boxes_.emplace_back(caption, text);
    });
    folder_ = fs::temp_directory_path() / ("tm-shell-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    setenv("PATH", folder_.c_str(), 1);
  }

  void TearDown() override {
    vcl::testing::RestoreServices();
    setenv("PATH", savedPath_.c_str(), 1);
    fs::remove_all(folder_);
  }

  // Hands the link over with standard error going to a file; the milliseconds it took. A
  // program started meanwhile keeps writing to that file, which Said() reads.
  HINSTANCE Open(const std::string& link, double& ms) {
    const int saved = fcntl(2, F_DUPFD_CLOEXEC, 3);
    const int file = open(Caught().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(file, 2);
    const auto start = std::chrono::steady_clock::now();
    const HINSTANCE result =
        ShellExecuteA(nullptr, "open", link.c_str(), nullptr, nullptr, SW_HIDE);
    ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    dup2(saved, 2);
    close(saved);
    close(file);
    return result;
  }

  fs::path Caught() const { return folder_ / "stderr"; }
  std::string Said() const { return Read(Caught()); }

  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // An opener that records its arguments, complains on standard error, takes its time and
  // ends with the exit code; it leaves "done" once it has read its arguments and "ended" as it
  // ends.
  void InstallOpener(double seconds = 2, int exitCode = 3) {
    setenv("PATH", (folder_.string() + ":" + savedPath_).c_str(), 1);
    const fs::path opener = folder_ / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\n"
                          << "printf '%s\\n' \"$#\" \"$1\" > '" << (folder_ / "args").string()
                          << "'\n"
                          << "echo \"xdg-open: no method available for opening $1\" >&2\n"
                          << "touch '" << (folder_ / "done").string() << "'\n"
                          << "sleep " << seconds << "\ntouch '" << (folder_ / "ended").string()
                          << "'\nexit " << exitCode << "\n";
    fs::permissions(opener, fs::perms::owner_all);
  }

  // Runs the loop for the time given, or until an error box has been shown.
  void RunLoop(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (boxes_.empty() && std::chrono::steady_clock::now() < end) {
      vcl::testing::ProcessEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Whether the opener has left the file named within the milliseconds given.
  bool AwaitFile(const std::string& name, int ms = 2000) const {
    for (int i = 0; i < ms / 10 && !fs::exists(folder_ / name); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(folder_ / name);
  }
  bool AwaitOpenerDone() const { return AwaitFile("done"); }

  static inline TestApplication* application_ = nullptr;
  fs::path folder_;
  std::string savedPath_;
  Boxes boxes_;
};

// Without an opener the user is told from the loop, in the error box captioned with the title,
// and nothing goes to standard error.
TEST_F(ShellTest, WithoutAnOpenerTheErrorBoxNamesTheLink) {
  double ms = 0;
  EXPECT_LE(Open("mailto:someone@example.org", ms), 32);
  EXPECT_EQ(Said(), "");
  EXPECT_LT(ms, 500.0);
  RunLoop(500);
  EXPECT_EQ(boxes_, (Boxes{{Application->Title(), NoProgramFor("mailto:someone@example.org")}}));
}

// An opener that fails tells the user once it has ended; one that succeeds, nothing.
TEST_F(ShellTest, AnOpenerThatFailsIsToldInTheErrorBoxAndOneThatSucceedsIsNot) {
  const struct {
    const char* name;
    int exitCode;
    Boxes shown;
  } cases[] = {
      {"fails", 4, {{Application->Title(), NoProgramFor("mailto:a@example.org")}}},
      {"succeeds", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes_.clear();
    fs::remove(folder_ / "done");
    InstallOpener(0.1, c.exitCode);
    double ms = 0;
    EXPECT_GT(Open("mailto:a@example.org", ms), 32);
    EXPECT_TRUE(boxes_.empty()) << "told before the opener ended";
    ASSERT_TRUE(AwaitOpenerDone());
    RunLoop(1500);
    EXPECT_EQ(boxes_, c.shown);
  }
}

TEST_F(ShellTest, TheOpenerGetsTheLinkAsOneArgumentAndIsNotWaitedFor) {
  InstallOpener();
  // Everything a shell would act on, so that a command line built from the link shows: a shell
  // would run both commands after the opener, in this folder, which nothing else writes to.
  const std::string injected = (folder_ / "injected").string();
  const std::string substituted = (folder_ / "substituted").string();
  const std::string link =
      "mailto:a b@example.org?subject=\"x\";touch '" + injected + "' $(touch " + substituted + ")";
  double ms = 0;
  const HINSTANCE result = Open(link, ms);
  ASSERT_TRUE(AwaitOpenerDone());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  EXPECT_GT(result, 32);
  EXPECT_LT(ms, 1000.0) << "the hand-off waited for the opener";
  EXPECT_EQ(Said(), "") << "the opener's complaint reached the program's standard error";
  EXPECT_EQ(Read(folder_ / "args"), "1\n" + link + "\n");
  // Once the opener has ended, a shell would go on to the rest of the line.
  ASSERT_TRUE(AwaitFile("ended", 5000));
  EXPECT_FALSE(AwaitFile("injected", 500)) << "a shell ran the command after the link";
  EXPECT_FALSE(fs::exists(substituted)) << "a shell ran the command substituted in the link";
}

}  // namespace
