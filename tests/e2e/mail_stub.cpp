// Stands for a mail program in the Wine prefix of the end-to-end cases: registered for
// "mailto:", it appends the show command it was started with and the link it was given to
// C:\mail-links.txt, one line each time: "SHOW LINK".
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  const int show = startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : -1;
  std::FILE* record = std::fopen("C:\\mail-links.txt", "a");
  if (!record) return 1;
  std::fprintf(record, "%d %s\n", show, argc > 1 ? argv[1] : "");
  return std::fclose(record) == 0 ? 0 : 1;
}
