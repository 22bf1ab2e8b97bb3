#pragma once

#include <string>
#include <string_view>

// Names in form descriptions and in the classes behind them match regardless of ASCII case,
// as the original platform matched them.
bool SameText(std::string_view a, std::string_view b);
// The text with its ASCII capitals made small: names that SameText matches have one LowerCase.
std::string LowerCase(std::string_view text);
