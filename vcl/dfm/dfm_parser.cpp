/*
 * Turns a form description into a tree of DfmObject by recursive descent: the constructor has the
 * whole text cut into tokens, then ParseObject reads properties and calls itself for nested
 * objects. One index into the token list is the state the parsing methods share, and they look no
 * further than the current token and the one before it. Values keep their kind and position; the
 * typed getters check the kind only when a caller asks, and throw DfmError at that position if it
 * does not match.
 */
#include "dfm/dfm_parser.h"

#include <charconv>
#include <limits>

#include "dfm/dfm_error.h"
#include "dfm/dfm_lexer.h"
#include "vcl/sysutils.h"

namespace {

std::string Shown(const DfmToken& token) {
  switch (token.kind) {
    case DfmTokenKind::Identifier:
      return "'" + token.text + "'";
    case DfmTokenKind::Integer:
      return "number " + token.text;
    // A string is named by its kind alone, without its text.
    default:
      return std::string(DescribeTokenKind(token.kind));
  }
}

// Levels of objects, the form the first: far more than a form needs, and few enough that
// reading the tree, and the tree itself, stay well within the stack.
constexpr int kMaxDepth = 32;

class Parser {
 public:
  Parser(std::string_view text, std::string_view formName)
      : formName_(formName), tokens_(TokenizeFormDescription(text, formName)) {}

  DfmObject Run() {
    DfmObject root = ParseObject(1);
    // A description holds one form, so a second object after the last 'end' is an error.
    if (!At(DfmTokenKind::EndOfText)) {
      Fail(Current(), "unexpected " + Shown(Current()) + " after the final 'end'");
    }
    return root;
  }

 private:
  const DfmToken& Current() const { return tokens_[at_]; }
  // The last token, EndOfText, is never passed, so Current stays valid at the end. The list does
  // not change while parsing, so references handed out here stay good as the index moves on.
  const DfmToken& Take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }
  bool At(DfmTokenKind kind) const { return Current().kind == kind; }
  bool AtWord(std::string_view word) const {
    return At(DfmTokenKind::Identifier) && SameText(Current().text, word);
  }

  [[noreturn]] void Fail(const DfmToken& at, const std::string& problem) const {
    throw DfmError(formName_, at, problem);
  }

  // Needs a token already taken; ParseObject takes 'object' before anything asks for this.
  const DfmToken& Previous() const { return tokens_[at_ - 1]; }

  // Where the next line starts a new property, or the text ends, the missing token belongs
  // to the line that should have held it.
  bool NextLineStartsAfresh() const {
    return Current().line > Previous().line &&
           (At(DfmTokenKind::Identifier) || At(DfmTokenKind::EndOfText));
  }

  const DfmToken& Expect(DfmTokenKind kind, std::string_view after) {
    if (!At(kind)) {
      const DfmToken& at = NextLineStartsAfresh() ? Previous() : Current();
      Fail(at, "expected " + std::string(DescribeTokenKind(kind)) + " after " + std::string(after) +
                   ", found " + Shown(Current()));
    }
    return Take();
  }

  DfmObject ParseObject(int depth) {
    if (!AtWord("object")) Fail(Current(), "expected 'object', found " + Shown(Current()));
    // The form is at depth 1, so 32 levels pass and the 33rd stops here, before its own children
    // are read.
    if (depth > kMaxDepth)
      Fail(Current(), "objects nested more than " + std::to_string(kMaxDepth) + " deep");
    // Kept for the message about a missing 'end', which points to the object left open rather than
    // to the end of the text.
    const DfmToken& start = Take();
    DfmObject object;
    object.line = start.line;
    object.column = start.column;
    object.name = Expect(DfmTokenKind::Identifier, "'object'").text;
    Expect(DfmTokenKind::Colon, "the object's name");
    object.className = Expect(DfmTokenKind::Identifier, "':'").text;
    // Properties and nested objects may be mixed. Both lists keep the order of the text, but how
    // the two were interleaved is not recorded.
    while (!AtWord("end")) {
      if (At(DfmTokenKind::EndOfText)) {
        Fail(start, "object " + object.name + ": " + object.className + " has no 'end'");
      }
      StartsLine();
      if (AtWord("object")) {
        object.children.push_back(ParseObject(depth + 1));
      } else {
        object.properties.push_back(ParseProperty());
      }
    }
    StartsLine();
    Take();
    return object;
  }

  // Each property, object and "end" begins a line of its own, so that text left over
  // after a value is reported on its own line rather than as a fault of the next one.
  void StartsLine() const {
    // The token before is the last one of a value, so a list may close lines below its start. Left
    // = 8 9 fails with "unexpected number 9 after number 8".
    if (Current().line == Previous().line) {
      Fail(Current(), "unexpected " + Shown(Current()) + " after " + Shown(Previous()));
    }
  }

  DfmProperty ParseProperty() {
    if (!At(DfmTokenKind::Identifier)) {
      Fail(Current(), "expected a property, 'object' or 'end', found " + Shown(Current()));
    }
    DfmProperty property;
    property.line = Current().line;
    property.column = Current().column;
    property.name = Take().text;
    while (At(DfmTokenKind::Dot)) {
      Take();
      property.name += '.' + Expect(DfmTokenKind::Identifier, "'.'").text;
    }
    const DfmToken& equals = Expect(DfmTokenKind::Equals, "property " + property.name);
    // Without this check, Caption = with nothing after it, above a line Left = 8, would take the
    // name Left as its value.
    if (Current().line != equals.line) Fail(equals, "property " + property.name + " has no value");
    property.value = ParseValue();
    return property;
  }

  DfmValue ParseValue() {
    DfmValue value;
    // Noted before the value is read, because the calls below move on past its first token.
    value.line = Current().line;
    value.column = Current().column;
    switch (Current().kind) {
      case DfmTokenKind::Integer:
      case DfmTokenKind::Minus:
      case DfmTokenKind::Plus:
        value.data = ParseInteger();
        break;
      case DfmTokenKind::String:
        value.data = ParseJoinedString();
        break;
      case DfmTokenKind::Identifier:
        value.data = DfmIdentifier{Take().text};
        break;
      case DfmTokenKind::LeftBracket:
        value.data = ParseSet();
        break;
      case DfmTokenKind::LeftParen:
        value.data = ParseStringList();
        break;
      default:
        Fail(Current(), "expected a value, found " + Shown(Current()));
    }
    return value;
  }

  std::int64_t ParseInteger() {
    const DfmToken& first = Current();
    std::string digits;
    // from_chars accepts a minus but no plus, so a plus is dropped. The minus is converted
    // together with the digits, because the lowest 64-bit number has no positive counterpart.
    if (At(DfmTokenKind::Minus) || At(DfmTokenKind::Plus)) {
      if (Take().kind == DfmTokenKind::Minus) digits = "-";
      digits += Expect(DfmTokenKind::Integer, "the sign").text;
    } else {
      digits = Take().text;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) {
      Fail(first, "number " + digits + " is out of range");
    }
    return number;
  }

  // Long strings are written as pieces joined by '+', often across lines.
  std::string ParseJoinedString() {
    std::string text = Take().text;
    while (At(DfmTokenKind::Plus)) {
      Take();
      text += Expect(DfmTokenKind::String, "'+'").text;
    }
    return text;
  }

  DfmSet ParseSet() {
    Take();
    DfmSet set;
    if (At(DfmTokenKind::RightBracket)) {
      Take();
      return set;
    }
    for (;;) {
      // A comma must be followed by another name, so [a,] fails here, while the empty set [] has
      // already returned above.
      set.members.push_back(Expect(DfmTokenKind::Identifier, "'[' or ','").text);
      if (!At(DfmTokenKind::Comma)) break;
      Take();
    }
    Expect(DfmTokenKind::RightBracket, "the set's members");
    return set;
  }

  // Items follow one another without commas, and '+' joins pieces into one item: ('a' 'b' + 'c')
  // holds a and bc. An empty list () is accepted.
  DfmStringList ParseStringList() {
    Take();
    DfmStringList list;
    while (At(DfmTokenKind::String)) list.items.push_back(ParseJoinedString());
    Expect(DfmTokenKind::RightParen, "the list's strings");
    return list;
  }

  std::string_view formName_;
  std::vector<DfmToken> tokens_;
  size_t at_ = 0;
};

// The reference points into the value itself, so what the getters below return by reference is
// good only as long as that DfmValue lives.
template <typename Kind>
const Kind& Get(const DfmValue& value, std::string_view formName, std::string_view wanted) {
  const Kind* data = std::get_if<Kind>(&value.data);
  if (data == nullptr) {
    throw DfmError(formName, value,
                   "expected " + std::string(wanted) + ", found " + value.Describe());
  }
  return *data;
}

}  // namespace

DfmObject ParseFormDescription(std::string_view text, std::string_view formName) {
  return Parser(text, formName).Run();
}

int DfmValue::AsInteger(std::string_view formName) const {
  const std::int64_t number = Get<std::int64_t>(*this, formName, "a number");
  // The parser accepts 64 bits, so where int has 32, 2147483648 gets through there and is refused
  // here.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    throw DfmError(formName, *this, "number " + std::to_string(number) + " is out of range");
  }
  return static_cast<int>(number);
}

const std::string& DfmValue::AsString(std::string_view formName) const {
  return Get<std::string>(*this, formName, "a string");
}

// To the parser True and False are names like any other and get their meaning only here; the
// quoted string 'True' is refused.
bool DfmValue::AsBoolean(std::string_view formName) const {
  const std::string* word = nullptr;
  if (const auto* identifier = std::get_if<DfmIdentifier>(&data)) word = &identifier->name;
  if (word != nullptr && SameText(*word, "True")) return true;
  if (word != nullptr && SameText(*word, "False")) return false;
  throw DfmError(formName, *this, "expected True or False, found " + Describe());
}

const std::string& DfmValue::AsIdentifier(std::string_view formName) const {
  return Get<DfmIdentifier>(*this, formName, "a name").name;
}

const std::vector<std::string>& DfmValue::AsSet(std::string_view formName) const {
  return Get<DfmSet>(*this, formName, "a set").members;
}

const std::vector<std::string>& DfmValue::AsStrings(std::string_view formName) const {
  return Get<DfmStringList>(*this, formName, "a string list").items;
}

std::string DfmValue::Describe() const {
  struct Describer {
    std::string operator()(std::int64_t number) const { return "number " + std::to_string(number); }
    std::string operator()(const std::string& text) const { return "string '" + text + "'"; }
    std::string operator()(const DfmIdentifier& word) const { return "identifier " + word.name; }
    std::string operator()(const DfmSet&) const { return "a set"; }
    std::string operator()(const DfmStringList&) const { return "a string list"; }
  };
  return std::visit(Describer{}, data);
}
