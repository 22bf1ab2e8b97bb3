#pragma once

#include <string>

// Product settings: of the main window and the About box, and the menu entry.
inline constexpr char AuthorMailAddress[] = "mervane@tiskaro.ru";
inline constexpr char CopyrightHolder[] = "2026 Mervane";
// The program's menu entry, by whose name docks and software centres find its name and icon.
inline constexpr char DesktopEntry[] = "ru.tiskaro.TiskaroMervane";

// "Copyright © 2026 Mervane"
inline std::string CopyrightNotice() {
  return std::string("Copyright \u00A9 ") + CopyrightHolder;
}
