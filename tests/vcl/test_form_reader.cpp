/*
 * Checks how a form description in text becomes live controls, and what error comes back when the
 * text is wrong. The sample form's constructor binds its field and handlers and then loads the
 * text, so building the form is the reading under test. The success tests inspect the finished
 * form. The error tests make one replacement in a copy of the good description and compare the
 * whole message, position included, so the layout of that description and the expected lines and
 * columns must change together.
 */
#include <gtest/gtest.h>

#include <string>

#include "dfm/class_registry.h"
#include "dfm/dfm_error.h"
#include "dfm/property_table.h"
#include "test_application.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace {

// A small form class with one field and two handlers, read from the text it is given.
class TfrmSample : public TForm {
 public:
  // The bindings come before LoadDescription, which matches them against the names in the text. A
  // DfmError thrown by the load leaves this constructor, so no form exists after a bad
  // description.
  explicit TfrmSample(TComponent* owner, const std::string& text) : TForm(owner) {
    BindField("lblName", lblName);
    BindHandler("FormCreate", &TfrmSample::FormCreate);
    BindHandler("imgMouseDown", &TfrmSample::imgMouseDown);
    LoadDescription("sample.dfm", text);
  }

  // Counting the calls lets a test tell a single OnCreate from none or a repeated one.
  void FormCreate(TObject*) { ++created; }
  // The body is empty because only the signature matters: naming this mouse handler for OnCreate
  // must be refused as not fitting.
  void imgMouseDown(TObject*, TMouseButton, TShiftState, int, int) {}

  // Stays null until the reader finds the object of this name, at whatever depth: here it sits
  // inside pnlBox.
  TLabel* lblName = nullptr;
  int created = 0;
};

const char* const kGood = R"(object frmSample: TfrmSample
  BorderStyle = bsNone
  ClientWidth = 200
  ClientHeight = 100
  OnCreate = FormCreate
  object pnlBox: TPanel
    Left = 10
    Top = 20
    Width = 50
    Height = 40
    BevelOuter = bvNone
    object lblName: TLabel
      Left = 1
      Caption = 'Имя'
      font.style = [fsBold]
    end
  end
end
)";

class FormReaderTest : public ::testing::Test {
 protected:
  // Returns the reader's message, or "no error" when the form is built. Only DfmError is caught;
  // another exception goes on to the test framework and fails the test.
  std::string ErrorOf(const std::string& text) {
    try {
      TfrmSample form(&application_, text);
    } catch (const DfmError& error) {
      return error.what();
    }
    return "no error";
  }

  // As a fixture member it is made before the forms that name it as owner, and outlives them,
  // since they are locals of the test body or of ErrorOf.
  TestApplication application_{"test"};
};

TEST_F(FormReaderTest, BuildsTheControlsAndBindsFieldsAndHandlers) {
  TfrmSample form(&application_, kGood);
  EXPECT_EQ(form.created, 1);
  EXPECT_EQ(form.BorderStyle(), bsNone);
  EXPECT_EQ(form.ClientWidth(), 200);
  ASSERT_NE(form.lblName, nullptr);
  EXPECT_EQ(form.lblName->Caption(), "Имя");
  EXPECT_TRUE(form.lblName->Font()->Style() & fsBold);
  ASSERT_NE(form.lblName->Parent(), nullptr);
  // Left = 10 belongs to the panel and Left = 1 to the label, so the parent's name and position
  // show that nesting was kept.
  EXPECT_EQ(form.lblName->Parent()->Name(), "pnlBox");
  EXPECT_EQ(form.lblName->Parent()->Left(), 10);
}

// A control of the test's own, defined and registered here alone: a description can name it
// as it names the library's controls.
class TSwatch : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  const PropertyTable& Properties() const override {
    // Built once, on the first call, and chained to the base class's table: Left is found there,
    // while Shade is found here and its setter writes the public field.
    static const PropertyTable table(
        &TGraphicControl::Properties(),
        {PropertiesOf<TSwatch>::Integer("Shade", [](TSwatch& s, int shade) { s.shade = shade; })});
    return table;
  }
  int shade = 0;

 protected:
  void Paint(TControlPainter&) override {}
};

// The initializer does the registering, during static initialization and so before a test runs.
// Nothing reads the variable itself.
[[maybe_unused]] const bool registered = RegisterControlClass<TSwatch>("TSwatch");

TEST_F(FormReaderTest, ReadsAControlRegisteredWhereItIsDefined) {
  std::string text = kGood;
  // The last "end" closes the form, so inserting in front of it makes the swatch a direct child of
  // the form, after pnlBox.
  text.insert(text.rfind("end"), "  object swtBox: TSwatch\n    Left = 3\n    Shade = 7\n  end\n");
  TfrmSample form(&application_, text);
  auto* swatch = dynamic_cast<TSwatch*>(form.FindComponent("swtBox"));
  ASSERT_NE(swatch, nullptr);
  EXPECT_EQ(swatch->Left(), 3);
  EXPECT_EQ(swatch->shade, 7);
  EXPECT_EQ(swatch->Parent(), &form);
}

struct BadDescription {
  const char* name;
  // Only the first occurrence of from is replaced, so it must be long enough to hit the intended
  // place: "Left = 1\n" with its line break passes over the panel's "Left = 10".
  std::string from, to;  // a replacement in the good description
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of the raw
// struct.
void PrintTo(const BadDescription& bad, std::ostream* out) {
  *out << bad.name;
}

// A control added as the form's last child, the one property given on its line 19.
BadDescription Added(const char* name, const std::string& object, const std::string& property,
                     int column, const std::string& problem) {
  return {name, "  end\nend\n",
          "  end\n  object " + object + "\n    " + property + "\n  end\nend\n",
          "sample.dfm:19:" + std::to_string(column) + ": " + problem};
}

// A date picker's Date: the value, from column 12.
BadDescription BadDate(const char* name, const std::string& value, const std::string& why) {
  // The value is passed with its quotes, which the message repeats: "bad date '1980-02-30' for
  // Date, not 'YYYY-MM-DD'".
  return Added(name, "dtpDay: TDateTimePicker", "Date = " + value, 12,
               "bad date " + value + " for Date, " + why);
}

// Expected for a wrong shape and also for a well-shaped day that the calendar lacks, such as
// February 29 of 1981.
const char* const kNotIso = "not 'YYYY-MM-DD'";
// Expected when the shape is right but the year is below 1000, as in '0999-12-31'; a sign or space
// in place of a digit counts as a wrong shape instead.
const char* const kNotInYears = "not in the years 1000 to 9999";

class FormReaderErrorTest : public FormReaderTest,
                            public ::testing::WithParamInterface<BadDescription> {};

TEST_P(FormReaderErrorTest, NamesFormLineAndProblem) {
  std::string text = kGood;
  const BadDescription& bad = GetParam();
  const auto at = text.find(bad.from);
  // Stops the case when the good description no longer holds the text to replace;
  // std::string::replace would throw at npos.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, bad.from.size(), bad.to);
  EXPECT_EQ(ErrorOf(text), bad.message);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, FormReaderErrorTest,
    ::testing::Values(
        BadDescription{"UnknownProperty", "Left = 1\n", "Lef = 1\n",
                       "sample.dfm:13:7: unknown property 'Lef' of TLabel"},
        BadDescription{"MissingHandler", "OnCreate = FormCreate", "OnCreate = FormMake",
                       "sample.dfm:5:14: no handler 'FormMake' in the form class"},
        BadDescription{"HandlerOfAnotherKind", "OnCreate = FormCreate", "OnCreate = imgMouseDown",
                       "sample.dfm:5:14: the handler 'imgMouseDown' does not fit OnCreate"},
        BadDescription{"BadValue", "BorderStyle = bsNone", "BorderStyle = bsRound",
                       "sample.dfm:2:17: bad value 'bsRound' for BorderStyle"},
        BadDescription{"ValueOfAnotherKind", "Top = 20", "Top = 'twenty'",
                       "sample.dfm:8:11: expected a number, found string 'twenty'"},
        BadDescription{"UnknownClass", "pnlBox: TPanel", "pnlBox: TFrame",
                       "sample.dfm:6:3: unknown class 'TFrame'"},
        BadDescription{"FieldWithoutObject", "lblName: TLabel", "lblOther: TLabel",
                       "sample.dfm:1:1: no object for the field 'lblName'"},
        BadDescription{"FieldOfAnotherClass", "lblName: TLabel", "lblName: TImage",
                       "sample.dfm:12:5: the field 'lblName' cannot hold a TImage"},
        BadDescription{"SecondObjectOfOneName", "    end\n  end\n",
                       "    end\n    object lblName: TLabel\n    end\n  end\n",
                       "sample.dfm:17:5: duplicate name 'lblName', first at line 12"},
        BadDescription{"NamesMatchInAnyCase", "  end\nend\n",
                       "  end\n  object LBLNAME: TLabel\n  end\nend\n",
                       "sample.dfm:18:3: duplicate name 'LBLNAME', first at line 12"},
        // What a control or the form takes of the values its class knows.
        BadDescription{"PositionLeftToTheWindowSystem", "ClientWidth = 200", "Position = poDefault",
                       "sample.dfm:3:14: Position poDefault is not supported"},
        Added("ComboBoxOtherThanPickOnly", "cbxKind: TComboBox", "Style = csDropDown", 13,
              "bad value 'csDropDown' for Style"),
        Added("FocusControlNoWindowedControl", "lblOther: TLabel", "FocusControl = Nowhere", 20,
              "no windowed control 'Nowhere'"),
        BadDate("DateNoSuchDay", "'1980-02-30'", kNotIso),
        BadDate("DateWithDots", "'7.8.1980'", kNotIso),
        BadDate("DateOneDigitMonthAndDay", "'1980-8-7'", kNotIso),
        BadDate("DateLastDayBeforeTheYear1000", "'0999-12-31'", kNotInYears),
        BadDate("DateInTheYear999", "'0999-06-15'", kNotInYears),
        BadDate("DateInTheYear0", "'0000-01-01'", kNotInYears),
        BadDate("DateMinusYear", "'-001-01-01'", kNotIso),
        BadDate("DatePlusYear", "'+999-01-01'", kNotIso),
        BadDate("DateSpaceYear", "' 999-01-01'", kNotIso),
        BadDate("DateMinusMonth", "'1980--1-01'", kNotIso),
        BadDate("DateMinusDay", "'1980-01--1'", kNotIso),
        BadDate("DateMonth13", "'1980-13-01'", kNotIso),
        BadDate("DateMonth0", "'1980-00-10'", kNotIso),
        BadDate("DateFebruary29OfACommonYear", "'1981-02-29'", kNotIso),
        Added("DateAsANumber", "dtpDay: TDateTimePicker", "Date = 19800311", 12,
              "expected a string, found number 19800311"),
        Added("PickerKindTime", "dtpDay: TDateTimePicker", "Kind = dtkTime", 12,
              "bad value 'dtkTime' for Kind"),
        Added("PickerModeComboBox", "dtpDay: TDateTimePicker", "DateMode = dmComboBox", 16,
              "bad value 'dmComboBox' for DateMode"),
        Added("PickerShortFormat", "dtpDay: TDateTimePicker", "DateFormat = dfShort", 18,
              "bad value 'dfShort' for DateFormat"),
        Added("PickerParsingInput", "dtpDay: TDateTimePicker", "ParseInput = True", 18,
              "bad value 'True' for ParseInput")),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
