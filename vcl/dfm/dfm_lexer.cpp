/*
 * Cuts a form description into tokens in one pass from left to right. The entry function makes a
 * Lexer for one call; its loop skips blanks, then lets the first character decide which kind of
 * token follows. Once past the start, reading goes through one position, which Advance moves
 * together with the line and column, so tokens and messages agree on where they are. The first
 * fault throws DfmError, and no partial list comes back.
 */
#include "dfm/dfm_lexer.h"

#include "dfm/dfm_error.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsNameChar(char c) {
  return IsLetter(c) || IsDigit(c);
}
// The bytes after the lead byte of a UTF-8 character have the form 10xxxxxx, 0x80 to 0xBF.
bool IsContinuationByte(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence starting at text[at], or 0 where it is not well formed
// (overlong forms, surrogates and values beyond U+10FFFF included).
size_t Utf8SequenceLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // These limits shut out what the length alone would let through: ED A0 80 would be a surrogate
    // and fails because A0 is above 9F, while E2 82 AC passes and gives 3.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the second byte is read, as the text may end in the middle of a sequence.
  if (at + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!IsContinuationByte(byte(i))) return 0;
  }
  return length;
}

class Lexer {
 public:
  Lexer(std::string_view text, std::string_view formName) : text_(text), formName_(formName) {
    // The byte order mark is stepped over without Advance, so that the first character still
    // stands in column 1.
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
  }

  std::vector<DfmToken> Run() {
    std::vector<DfmToken> tokens;
    for (SkipSpace(); pos_ < text_.size(); SkipSpace()) tokens.push_back(Next());
    tokens.push_back({DfmTokenKind::EndOfText, "", line_, column_});
    return tokens;
  }

 private:
  char Peek(size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }

  // Moves on by one byte, which the caller has made sure is there. A continuation byte leaves the
  // column alone, so the two bytes C3 A9 count as one character.
  void Advance() {
    if (text_[pos_] == '\n') {
      ++line_;
      column_ = 1;
    } else if (!IsContinuationByte(static_cast<unsigned char>(text_[pos_]))) {
      ++column_;
    }
    ++pos_;
  }

  void SkipSpace() {
    while (pos_ < text_.size() &&
           (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n')) {
      Advance();
    }
  }

  DfmToken Next() {
    // The position is noted before anything is read, since a token is reported where it starts.
    DfmToken token{DfmTokenKind::EndOfText, "", line_, column_};
    const char c = Peek();
    if (IsLetter(c)) {
      token.kind = DfmTokenKind::Identifier;
      token.text = TakeWhile(IsNameChar);
    } else if (IsDigit(c)) {
      token.kind = DfmTokenKind::Integer;
      token.text = TakeWhile(IsDigit);
      // So 12ab is one bad number, not the number 12 followed by the name ab.
      if (IsLetter(Peek())) {
        throw DfmError(formName_, token, "bad number '" + token.text + TakeWhile(IsNameChar) + "'");
      }
    } else if (c == '\'') {
      token.kind = DfmTokenKind::String;
      token.text = TakeString(token);
    } else {
      token.kind = Punctuation(c, token);
      Advance();
    }
    return token;
  }

  std::string TakeWhile(bool (*accept)(char)) {
    const size_t start = pos_;
    while (pos_ < text_.size() && accept(Peek())) Advance();
    return std::string(text_.substr(start, pos_ - start));
  }

  // A quoted piece ends on its own line; '' inside it stands for one quote.
  std::string TakeString(const DfmToken& start) {
    std::string value;
    Advance();
    for (;;) {
      const char c = Peek();
      if (pos_ >= text_.size() || c == '\n' || c == '\r') {
        throw DfmError(formName_, start, "unterminated string");
      }
      if (c == '\'') {
        Advance();
        // A second quote is not the end: it is copied below like any other character, so 'it''s'
        // gives it's.
        if (Peek() != '\'') return value;
      }
      const size_t length = Utf8SequenceLength(text_, pos_);
      if (length == 0) throw DfmError(formName_, line_, column_, "string is not valid UTF-8");
      value.append(text_.substr(pos_, length));
      for (size_t i = 0; i < length; ++i) Advance();
    }
  }

  DfmTokenKind Punctuation(char c, const DfmToken& at) const {
    switch (c) {
      case ':':
        return DfmTokenKind::Colon;
      case '=':
        return DfmTokenKind::Equals;
      case '.':
        return DfmTokenKind::Dot;
      case ',':
        return DfmTokenKind::Comma;
      case '+':
        return DfmTokenKind::Plus;
      case '-':
        return DfmTokenKind::Minus;
      case '[':
        return DfmTokenKind::LeftBracket;
      case ']':
        return DfmTokenKind::RightBracket;
      case '(':
        return DfmTokenKind::LeftParen;
      case ')':
        return DfmTokenKind::RightParen;
      default:
        break;
    }
    const auto byte = static_cast<unsigned char>(c);
    // Outside strings a character beyond ASCII ends up here and is shown by the number of its
    // first byte, C3 as "byte 195", since that byte alone would not be valid UTF-8 in the message.
    const std::string shown = byte >= 0x20 && byte < 0x7F ? "'" + std::string(1, c) + "'"
                                                          : "byte " + std::to_string(byte);
    throw DfmError(formName_, at, "unexpected character " + shown);
  }

  std::string_view text_;
  std::string_view formName_;
  size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace

// The lexer only views the text, but the tokens own their strings, so they may outlive it.
std::vector<DfmToken> TokenizeFormDescription(std::string_view text, std::string_view formName) {
  return Lexer(text, formName).Run();
}

std::string_view DescribeTokenKind(DfmTokenKind kind) {
  switch (kind) {
    case DfmTokenKind::Identifier:
      return "a name";
    case DfmTokenKind::Integer:
      return "a number";
    case DfmTokenKind::String:
      return "a string";
    case DfmTokenKind::Colon:
      return "':'";
    case DfmTokenKind::Equals:
      return "'='";
    case DfmTokenKind::Dot:
      return "'.'";
    case DfmTokenKind::Comma:
      return "','";
    case DfmTokenKind::Plus:
      return "'+'";
    case DfmTokenKind::Minus:
      return "'-'";
    case DfmTokenKind::LeftBracket:
      return "'['";
    case DfmTokenKind::RightBracket:
      return "']'";
    case DfmTokenKind::LeftParen:
      return "'('";
    case DfmTokenKind::RightParen:
      return "')'";
    case DfmTokenKind::EndOfText:
      return "the end of the text";
  }
  return "a token";
}
