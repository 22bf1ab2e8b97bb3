#include <gtest/gtest.h>

#include <string>

#include "application/app_title.h"

namespace {

// Windows parts a path at '\' as well as '/': the title is the file name's, as Explorer, the
// command prompt and Qt give the program's path.
TEST(ApplicationTitleOnWindows, FollowsTheFileNameOfWindowsPaths) {
  const struct {
    std::string path, title;
  } cases[] = {
      {"C:\\Program Files\\Tiskaro Mervane\\TiskaroMervane.exe", "Tiskaromervane"},
      {"C:/Users/u/Desktop/my.app.exe", "my"},
      {"D:\\tools/mixed\\ABC.EXE", "Abc"},
      {"\\\\server\\share\\TiskaroMervane.exe", "Tiskaromervane"},
      {"C:TiskaroMervane.exe", "Tiskaromervane"},
      {"C:\\x\\\xD0\x9F\xD0\xA0\xD0\x9E\xD0\x93\xD0\xA0\xD0\x90\xD0\x9C\xD0\x9C\xD0\x90.EXE",
       "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD0\xB0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

}  // namespace
