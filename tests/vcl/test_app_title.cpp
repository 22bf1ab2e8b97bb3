/*
 * Checks how a program's title is made from its path: the directory goes, the name is cut at its
 * first dot, the first character stays as written and the rest turns to lower case.
 */
#include <gtest/gtest.h>

#include <string>

#include "application/app_title.h"

namespace {

struct TitleCase {
  const char* name;
  std::string path;
  std::string title;
};

// GoogleTest finds this by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const TitleCase& c, std::ostream* out) {
  *out << c.name;
}

class ApplicationTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FollowsTheFileName) {
  EXPECT_EQ(ApplicationTitle(GetParam().path), GetParam().title);
}

// "/home/u/my.app.exe" gives "my", but a cut at a leading dot would leave nothing, so ".hidden"
// stays whole. The literal before "BC" is split because a hex escape would otherwise take in B and
// C as further digits.
INSTANTIATE_TEST_SUITE_P(
    Names, ApplicationTitleTest,
    ::testing::Values(TitleCase{"Program", "/usr/bin/TiskaroMervane", "Tiskaromervane"},
                      TitleCase{"UpperCaseWithExtension", "/opt/ABC.EXE", "Abc"},
                      TitleCase{"CutAtTheFirstDot", "/home/u/my.app.exe", "my"},
                      TitleCase{"WindowsProgram", "TiskaroMervane.exe", "Tiskaromervane"},
                      TitleCase{"NoDirectory", "Tool", "Tool"},
                      TitleCase{"LeadingDotKeepsTheName", "/tmp/.hidden", ".hidden"},
                      TitleCase{"OnlyADot", "/tmp/.", "."},
                      TitleCase{"SeveralByteFirstCharacter", "/x/\xC3\x89TUDE.bin", "\xC3\x89tude"},
                      TitleCase{"FourByteFirstCharacter",
                                "/x/\xF0\x9D\x90\x80"
                                "BC",
                                "\xF0\x9D\x90\x80"
                                "bc"},
                      TitleCase{
                          "UpperCaseCyrillic",
                          "/x/\xD0\x9F\xD0\xA0\xD0\x9E\xD0\x93\xD0\xA0\xD0\x90\xD0\x9C\xD0\x9C"
                          "\xD0\x90.EXE",
                          "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC"
                          "\xD0\xB0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
