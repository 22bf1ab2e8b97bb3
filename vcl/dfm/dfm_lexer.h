#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class DfmTokenKind {
  Identifier,  // letters, digits and '_', not starting with a digit
  Integer,     // decimal digits only; the sign is a token of its own
  String,      // one quoted piece, its '' already turned into '
  Colon,
  Equals,
  Dot,
  Comma,
  Plus,
  Minus,
  LeftBracket,
  RightBracket,
  LeftParen,
  RightParen,
  EndOfText,
};

struct DfmToken {
  DfmTokenKind kind;
  std::string text;
  int line;    // from 1
  int column;  // from 1, counted in characters, not bytes
};

// The tokens of a whole description, ending with one EndOfText token. Throws DfmError on
// a character that starts no token, an unterminated string, a string that is not UTF-8,
// or a number run into letters.
std::vector<DfmToken> TokenizeFormDescription(std::string_view text, std::string_view formName);

// How a token kind is named in messages: "'='", "a string", "the end of the text".
std::string_view DescribeTokenKind(DfmTokenKind kind);
