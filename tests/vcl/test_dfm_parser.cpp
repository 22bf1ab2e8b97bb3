/*
 * Gives small form descriptions to ParseFormDescription and checks the result. Good text must come
 * back as a DfmObject tree that keeps properties and children in source order, with the line and
 * column where they began. Bad text must end in a DfmError with the form name, a position and a
 * problem. The good cases come first, then the nesting limit, then a table of faults that one
 * parameterised test runs through. Tests share only constant text and parse it afresh, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dfm/dfm_error.h"
#include "dfm/dfm_parser.h"

namespace {

using Strings = std::vector<std::string>;

constexpr char kForm[] = "main.dfm";

constexpr char kMainForm[] = R"(object frmMain: TfrmMain
  Left = 192
  Top = -11
  BorderStyle = bsNone
  Caption = 'Tiskaro Mervane'
  Font.Style = [fsBold, fsUnderline]
  Anchors = []
  OnCreate = FormCreate
  object cbSex: TComboBox
    Items.Strings = (
      'Январь'
      'Февраль')
    OnChange = cbSexChange
  end
  OBJECT pnlCopyright: TPanel
    object Label1: TLabel
      Caption = 'it''s ours'
    end
  End
  object Image3: TImage
    Picture = 'main/background.jpg'
  end
end
)";

TEST(DfmParser, ReadsTheTreeOfObjectsInOrder) {
  const DfmObject form = ParseFormDescription(kMainForm, kForm);
  EXPECT_EQ(form.name, "frmMain");
  EXPECT_EQ(form.className, "TfrmMain");
  // A fatal check, since the indexing below would run past the vector if children were lost.
  ASSERT_EQ(form.children.size(), 3u);
  EXPECT_EQ(form.children[0].name, "cbSex");
  EXPECT_EQ(form.children[0].className, "TComboBox");
  EXPECT_EQ(form.children[1].name, "pnlCopyright");
  EXPECT_EQ(form.children[2].className, "TImage");

  const DfmObject& panel = form.children[1];
  EXPECT_TRUE(panel.properties.empty());
  ASSERT_EQ(panel.children.size(), 1u);
  EXPECT_EQ(panel.children[0].name, "Label1");
  EXPECT_TRUE(panel.children[0].children.empty());
}

TEST(DfmParser, ReadsEachKindOfValue) {
  const DfmObject form = ParseFormDescription(kMainForm, kForm);
  const std::vector<DfmProperty>& p = form.properties;
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(p[0].name, "Left");
  EXPECT_EQ(p[0].value.data, DfmValue::Data(std::int64_t{192}));
  EXPECT_EQ(p[1].value.data, DfmValue::Data(std::int64_t{-11}));
  EXPECT_EQ(p[2].value.data, DfmValue::Data(DfmIdentifier{"bsNone"}));
  EXPECT_EQ(p[3].value.data, DfmValue::Data(std::string("Tiskaro Mervane")));
  EXPECT_EQ(p[4].name, "Font.Style");
  EXPECT_EQ(p[4].value.data, DfmValue::Data(DfmSet{{"fsBold", "fsUnderline"}}));
  EXPECT_EQ(p[5].value.data, DfmValue::Data(DfmSet{}));
  EXPECT_EQ(p[6].value.data, DfmValue::Data(DfmIdentifier{"FormCreate"}));

  const DfmObject& combo = form.children[0];
  ASSERT_EQ(combo.properties.size(), 2u);
  EXPECT_EQ(combo.properties[0].name, "Items.Strings");
  EXPECT_EQ(combo.properties[0].value.data, DfmValue::Data(DfmStringList{{"Январь", "Февраль"}}));
  // A doubled quote inside a string stands for one quote, so 'it''s ours' is read as it's ours.
  EXPECT_EQ(form.children[1].children[0].properties[0].value.data,
            DfmValue::Data(std::string("it's ours")));
}

TEST(DfmParser, KeepsThePositionsOfObjectsPropertiesAndValues) {
  const DfmObject form = ParseFormDescription(kMainForm, kForm);
  EXPECT_EQ(form.line, 1);
  EXPECT_EQ(form.column, 1);
  // Two spaces put Top at column 3; the equals sign is at 7 and the minus at 9. A property and its
  // value thus keep different columns on one line.
  const DfmProperty& top = form.properties[1];
  EXPECT_EQ(top.line, 3);
  EXPECT_EQ(top.column, 3);
  EXPECT_EQ(top.value.line, 3);
  EXPECT_EQ(top.value.column, 9);  // the sign, not the digits

  const DfmObject& label = form.children[1].children[0];
  EXPECT_EQ(label.line, 16);
  EXPECT_EQ(label.column, 5);
  EXPECT_EQ(label.properties[0].line, 17);
  // A string's position is its opening quote: six spaces, Caption in columns 7 to 13, the equals
  // sign at 15, the quote at 17.
  EXPECT_EQ(label.properties[0].value.column, 17);
  EXPECT_EQ(form.children[0].properties[1].line, 13);  // after a list spread over three lines
}

// A plus sign joins the strings on both sides of it, even over a line end, while two strings in a
// list with no plus between them are two items. So 'a' + 'b' followed by '' gives ab and an empty
// string. In '''' the outer quotes delimit and the inner pair is one quote.
TEST(DfmParser, JoinsStringPiecesAcrossLines) {
  const DfmObject form = ParseFormDescription(
      "object f: TForm\n"
      "  Caption = 'Смотрите описание ' +\n"
      "    'программы' + ''\n"
      "  Items.Strings = (\n"
      "    'a' + 'b'\n"
      "    '')\n"
      "  Hint = ''''\n"
      "end\n",
      kForm);
  ASSERT_EQ(form.properties.size(), 3u);
  EXPECT_EQ(form.properties[0].value.data,
            DfmValue::Data(std::string("Смотрите описание программы")));
  EXPECT_EQ(form.properties[1].line, 4);
  EXPECT_EQ(form.properties[1].value.data, DfmValue::Data(DfmStringList{{"ab", ""}}));
  EXPECT_EQ(form.properties[2].value.data, DfmValue::Data(std::string("'")));
}

TEST(DfmParser, AcceptsWindowsLineEndsAByteOrderMarkAndAnEmptyList) {
  const DfmObject form = ParseFormDescription(
      "\xEF\xBB\xBFobject f: TForm\r\n\tItems.Strings = ()\r\n  Tag = 5\r\nend", kForm);
  ASSERT_EQ(form.properties.size(), 2u);
  EXPECT_EQ(form.properties[0].value.data, DfmValue::Data(DfmStringList{}));
  EXPECT_EQ(form.properties[1].line, 3);
  EXPECT_EQ(form.properties[1].column, 3);
}

// The magnitude 9223372036854775808 is one more than INT64_MAX and fits only with a minus sign, so
// the range cannot be judged without the sign. C shows that a space may stand between sign and
// digits.
TEST(DfmParser, ReadsTheWholeRangeOfSixtyFourBitNumbers) {
  const DfmObject form = ParseFormDescription(
      "object f: TForm\n  A = -9223372036854775808\n  B = +9223372036854775807\n  C = - 0\nend",
      kForm);
  EXPECT_EQ(form.properties[0].value.data, DfmValue::Data(INT64_MIN));
  EXPECT_EQ(form.properties[1].value.data, DfmValue::Data(INT64_MAX));
  EXPECT_EQ(form.properties[2].value.data, DfmValue::Data(std::int64_t{0}));
}

// Objects nested `depth` deep, each header and "end" on a line of its own.
std::string Nested(int depth) {
  std::string text;
  // The headers come first, so level n opens on line n, and level 33 is what main.dfm:33:1 points
  // at.
  for (int level = 1; level <= depth; ++level)
    text += "object p" + std::to_string(level) + ": TPanel\n";
  for (int level = 1; level <= depth; ++level) text += "end\n";
  return text;
}

TEST(DfmParser, ReadsObjectsNestedThirtyTwoDeep) {
  const DfmObject form = ParseFormDescription(Nested(32), kForm);
  const DfmObject* deepest = &form;
  while (!deepest->children.empty()) deepest = &deepest->children[0];
  EXPECT_EQ(deepest->name, "p32");
}

// Past 32 the object is refused at its line, however deep the text goes on: 50,000 levels once
// overflowed the stack.
TEST(DfmParser, RefusesTheObjectThatGoesPastThirtyTwoDeep) {
  for (const int depth : {33, 50000}) {
    SCOPED_TRACE(depth);
    try {
      ParseFormDescription(Nested(depth), kForm);
      // Unlike FAIL, this does not return, so the second depth is still tried.
      ADD_FAILURE() << "the description was read";
    } catch (const DfmError& error) {
      EXPECT_STREQ(error.what(), "main.dfm:33:1: objects nested more than 32 deep");
    }
  }
}

struct BadInput {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* text;
  // For an object without its end this is the header's line. In MissingEndOfAChild the one end
  // closes the button, so the form stays open and the error is at 1:1.
  int line;
  // Counts from 1 in characters, not bytes: in the row with 'Май' x, the x is character 19 but
  // byte 22, because each of the three Cyrillic letters takes two bytes.
  int column;
  const char* problem;  // a part of the message
};

// GoogleTest finds this through the argument's namespace and shows the row's name instead of the
// raw bytes of the struct.
void PrintTo(const BadInput& bad, std::ostream* out) {
  *out << bad.name;
}

class DfmParserRejects : public testing::TestWithParam<BadInput> {};

TEST_P(DfmParserRejects, NamingTheFormAndTheLine) {
  const BadInput& bad = GetParam();
  try {
    ParseFormDescription(bad.text, "about.dfm");
    // FAIL leaves the test by returning, not by throwing, so the catch below does not see it.
    FAIL() << "no error for: " << bad.text;
  } catch (const DfmError& error) {
    EXPECT_EQ(error.formName(), "about.dfm");
    EXPECT_EQ(error.line(), bad.line) << error.what();
    EXPECT_EQ(error.column(), bad.column) << error.what();
    EXPECT_NE(error.problem().find(bad.problem), std::string::npos) << error.what();
    const std::string start = "about.dfm:" + std::to_string(bad.line) + ":";
    // rfind from position 0 can match only at the very start, which makes this a test of the
    // prefix.
    EXPECT_EQ(std::string(error.what()).rfind(start, 0), 0u) << error.what();
  }
}

// clang-format off
const BadInput kBadInputs[] = {
    {"Empty", "", 1, 1, "expected 'object', found the end of the text"},
    {"TextBeforeTheObject", "Left = 1\nobject f: TForm\nend", 1, 1, "expected 'object'"},
    {"MissingEnd", "object f: TForm\n  Left = 1\n", 1, 1, "object f: TForm has no 'end'"},
    {"MissingEndOfAChild", "object f: TForm\n  object b: TButton\n    Left = 1\nend\n", 1, 1,
     "has no 'end'"},
    {"GarbageAfterTheFinalEnd", "object f: TForm\nend\n\nend\n", 4, 1,
     "unexpected 'end' after the final 'end'"},
    {"SecondObjectAfterTheFinalEnd", "object f: TForm\nend\nobject g: TForm\nend", 3, 1,
     "after the final 'end'"},
    {"UnterminatedString", "object f: TForm\n  Caption = 'abc\n  Left = 1\nend", 2, 13,
     "unterminated string"},
    {"UnterminatedStringAtTheEnd", "object f: TForm\n  Caption = 'it''", 2, 13,
     "unterminated string"},
    {"NotUtf8", "object f: TForm\n  Caption = '\xDF\xED\xE2'\nend", 2, 14, "not valid UTF-8"},
    {"BraceComment", "object f: TForm\n  { note }\nend", 2, 3, "unexpected character '{'"},
    {"SlashComment", "object f: TForm\n  Left = 1 // x\nend", 2, 12, "unexpected character '/'"},
    {"UnquotedCyrillic", "object f: TForm\n  Caption = Я\nend", 2, 13, "unexpected character byte 208"},
    {"NumberRunIntoLetters", "object f: TForm\n  Left = 12px\nend", 2, 10, "bad number '12px'"},
    {"NumberOutOfRange", "object f: TForm\n  Left = 9223372036854775808\nend", 2, 10,
     "number 9223372036854775808 is out of range"},
    {"NegativeNumberOutOfRange", "object f: TForm\n  Top = -99999999999999999999\nend", 2, 9,
     "out of range"},
    {"SignWithoutNumber", "object f: TForm\n  Left = -x\nend", 2, 11, "expected a number after the sign"},
    {"MissingObjectName", "object : TForm\nend", 1, 8, "expected a name after 'object'"},
    {"MissingColon", "object f TForm\nend", 1, 10, "expected ':'"},
    {"MissingEquals", "object f: TForm\n  Left 1\nend", 2, 8, "expected '=' after property Left"},
    {"MissingValue", "object f: TForm\n  Left =\n  Top = 1\nend", 2, 8,
     "property Left has no value"},
    {"ValueThatIsNoValue", "object f: TForm\n  Left = ]\nend", 2, 10, "expected a value, found ']'"},
    {"DanglingDot", "object f: TForm\n  Font. = 1\nend", 2, 9, "expected a name after '.'"},
    {"TwoPropertiesOnOneLine", "object f: TForm\n  Left = 1 Top = 2\nend", 2, 12,
     "unexpected 'Top' after number 1"},
    {"PropertyOnTheHeaderLine", "object f: TForm Left = 1\nend", 1, 17, "unexpected 'Left'"},
    {"ColumnCountsCharactersNotBytes", "object f: TForm\n  Caption = 'Май' x\nend", 2, 19,
     "unexpected 'x' after a string"},
    {"NoPropertyName", "object f: TForm\n  = 1\nend", 2, 3, "expected a property, 'object' or 'end'"},
    {"UnclosedSet", "object f: TForm\n  Font.Style = [fsBold\n  Left = 1\nend", 2, 17,
     "expected ']' after the set's members, found 'Left'"},
    {"TrailingCommaInSet", "object f: TForm\n  Font.Style = [fsBold, ]\nend", 2, 25,
     "expected a name after '[' or ','"},
    {"NumberInStringList", "object f: TForm\n  Items.Strings = (\n    'a'\n    5)\nend", 4, 5,
     "expected ')' after the list's strings, found number 5"},
    {"UnclosedStringList", "object f: TForm\n  Items.Strings = (\n    'a'\n  Left = 1\nend", 3, 5,
     "expected ')'"},
    {"PlusAtTheEnd", "object f: TForm\n  Caption = 'a' +\n", 2, 17, "found the end of the text"},
    {"PlusWithoutPiece", "object f: TForm\n  Caption = 'a' +\n  Left = 1\nend", 2, 17,
     "expected a string after '+'"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BadInputs, DfmParserRejects, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
