#pragma once

#include <string_view>

// Names in form descriptions and in the classes behind them match regardless of ASCII case,
// as the original platform matched them.
bool SameText(std::string_view a, std::string_view b);
