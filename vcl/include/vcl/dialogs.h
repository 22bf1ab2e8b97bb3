#pragma once

#include <string>

// A modal box captioned with the application's title: the text and one "OK",
// which Enter and Escape both press.
void ShowMessage(const std::string& text);
