/*
 * Compares and lowers names by ASCII letters alone, whatever the locale.
 */
#include "vcl/sysutils.h"

#include <algorithm>

namespace {

// Bytes outside 'A' to 'Z', those of UTF-8 multibyte characters included, pass unchanged.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  // Texts of different length are unequal, so a prefix does not match.
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), AsciiLower);
  return lower;
}
