#pragma once

#include <string>

// Product settings shared by the main window and the About box.
inline constexpr char AuthorMailAddress[] = "mervane@tiskaro.ru";
inline constexpr char CopyrightHolder[] = "2026 Mervane";

// "Copyright © 2026 Mervane"
inline std::string CopyrightNotice() {
  return std::string("Copyright \u00A9 ") + CopyrightHolder;
}
