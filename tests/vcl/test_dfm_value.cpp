/*
 * Checks how a parsed value is handed out. An accessor such as AsInteger returns the content when
 * the value is of the right kind and otherwise throws a DfmError placed at the value. The first
 * test covers the matching kinds, a table covers the mismatches, and the last two tests check how
 * DfmError builds its text and how SameText compares.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dfm/dfm_error.h"
#include "dfm/dfm_parser.h"
#include "vcl/sysutils.h"

namespace {

// Passed to the accessors because a DfmValue is built with a line and a column but no form name.
constexpr char kForm[] = "logo.dfm";

DfmValue At(DfmValue::Data data) {
  return DfmValue{std::move(data), 7, 12};
}

TEST(DfmValue, GivesEachKindThroughItsAccessor) {
  // The value holds 64 bits, but AsInteger gives out only what fits in 32. These are the two ends
  // of that range, and the table tries one step past both.
  EXPECT_EQ(At(std::int64_t{-2147483648}).AsInteger(kForm), -2147483648);
  EXPECT_EQ(At(std::int64_t{2147483647}).AsInteger(kForm), 2147483647);
  EXPECT_EQ(At(std::string("Май")).AsString(kForm), "Май");
  EXPECT_EQ(At(DfmIdentifier{"clNavy"}).AsIdentifier(kForm), "clNavy");
  EXPECT_EQ(At(DfmSet{{"fsBold"}}).AsSet(kForm), std::vector<std::string>{"fsBold"});
  EXPECT_EQ(At(DfmStringList{{"a", "b"}}).AsStrings(kForm), (std::vector<std::string>{"a", "b"}));
  // A boolean has no kind of its own: it is an identifier compared with True and False in any
  // case, so Yes and the number 1 are refused.
  EXPECT_TRUE(At(DfmIdentifier{"True"}).AsBoolean(kForm));
  EXPECT_TRUE(At(DfmIdentifier{"tRUE"}).AsBoolean(kForm));
  EXPECT_FALSE(At(DfmIdentifier{"FALSE"}).AsBoolean(kForm));
}

struct WrongUse {
  const char* name;
  DfmValue::Data data;
  // Calls one accessor and drops its result, as only the exception matters.
  std::function<void(const DfmValue&)> use;
  const char* message;
};

void PrintTo(const WrongUse& wrong, std::ostream* out) {
  *out << wrong.name;
}

class DfmValueRejects : public testing::TestWithParam<WrongUse> {};

TEST_P(DfmValueRejects, AtTheValuesPosition) {
  const WrongUse& wrong = GetParam();
  try {
    wrong.use(At(wrong.data));
    FAIL() << "no error";
  } catch (const DfmError& error) {
    EXPECT_STREQ(error.what(), wrong.message);
  }
}

const WrongUse kWrongUses[] = {
    {"IntegerAboveInt", std::int64_t{2147483648}, [](const DfmValue& v) { v.AsInteger(kForm); },
     "logo.dfm:7:12: number 2147483648 is out of range"},
    {"IntegerBelowInt", std::int64_t{-2147483649}, [](const DfmValue& v) { v.AsInteger(kForm); },
     "logo.dfm:7:12: number -2147483649 is out of range"},
    {"IntegerFromString", std::string("12"), [](const DfmValue& v) { v.AsInteger(kForm); },
     "logo.dfm:7:12: expected a number, found string '12'"},
    {"StringFromIdentifier", DfmIdentifier{"clNavy"}, [](const DfmValue& v) { v.AsString(kForm); },
     "logo.dfm:7:12: expected a string, found identifier clNavy"},
    {"IdentifierFromString", std::string("FormCreate"),
     [](const DfmValue& v) { v.AsIdentifier(kForm); },
     "logo.dfm:7:12: expected a name, found string 'FormCreate'"},
    {"BooleanFromOtherName", DfmIdentifier{"Yes"}, [](const DfmValue& v) { v.AsBoolean(kForm); },
     "logo.dfm:7:12: expected True or False, found identifier Yes"},
    {"BooleanFromNumber", std::int64_t{1}, [](const DfmValue& v) { v.AsBoolean(kForm); },
     "logo.dfm:7:12: expected True or False, found number 1"},
    {"SetFromStringList", DfmStringList{}, [](const DfmValue& v) { v.AsSet(kForm); },
     "logo.dfm:7:12: expected a set, found a string list"},
    {"StringsFromSet", DfmSet{}, [](const DfmValue& v) { v.AsStrings(kForm); },
     "logo.dfm:7:12: expected a string list, found a set"},
    {"StringsFromOneString", std::string("a"), [](const DfmValue& v) { v.AsStrings(kForm); },
     "logo.dfm:7:12: expected a string list, found string 'a'"},
};

INSTANTIATE_TEST_SUITE_P(WrongUses, DfmValueRejects, testing::ValuesIn(kWrongUses),
                         [](const testing::TestParamInfo<WrongUse>& info) {
                           return std::string(info.param.name);
                         });

TEST(DfmError, ReadsFormLineAndProblemAndTakesAnyPosition) {
  // Built from a bare line, the error has no column, and the text goes from the line straight to
  // the problem.
  EXPECT_STREQ(DfmError("main.dfm", 12, "unknown property 'Foo' of TLabel").what(),
               "main.dfm:12: unknown property 'Foo' of TLabel");
  // The property is at 30:5 and its value at 7:12, so the message tells which of the two positions
  // the constructor took.
  const DfmProperty property{"OnClick", At(DfmIdentifier{"Label1Click"}), 30, 5};
  const DfmError fromProperty("main.dfm", property, "missing handler Label1Click");
  EXPECT_STREQ(fromProperty.what(), "main.dfm:30:5: missing handler Label1Click");
  EXPECT_EQ(fromProperty.line(), 30);
  EXPECT_EQ(fromProperty.problem(), "missing handler Label1Click");
  EXPECT_STREQ(DfmError("main.dfm", property.value, "bad value").what(),
               "main.dfm:7:12: bad value");
}

TEST(SameText, IgnoresAsciiCaseOnly) {
  EXPECT_TRUE(SameText("Font.Name", "FONT.name"));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_FALSE(SameText("Left", "Lef"));
  EXPECT_FALSE(SameText("Left", "Loft"));
  EXPECT_FALSE(SameText("[", "{"));  // 0x5B and 0x7B differ by the case bit but are no letters
  // Case is not folded for letters outside ASCII, so these two words differ.
  EXPECT_FALSE(SameText("Май", "МАЙ"));
}

}  // namespace
