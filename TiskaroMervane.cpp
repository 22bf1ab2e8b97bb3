/*
 * Runs the program from command line to event loop. The arguments go first to AnswerCommandLine
 * together with the Russian and English texts; only if it gives no exit code are the application
 * object built, its windows created and the loop run.
 */
#include "ui/product.h"
#include "ui/startup.h"
#include "vcl/command_line.h"
#include "vcl/forms.h"
#include "version.h"

namespace {

const CommandLineTexts kCommandLine{
    "Tiskaro Mervane " TM_VERSION,
    "Использование: TiskaroMervane [ПАРАМЕТР]\n"
    "Мальчик или девочка: ответ по месяцам рождения родителей и месяцу зачатия.\n"
    "\n"
    "  --help     показать эту справку и выйти\n"
    "  --version  показать версию и выйти\n"
    "\n"
    "Параметры Qt (-platform, -display, -style и другие) передаются Qt.\n"
    "Руководство: {manual}\n",
    "Usage: TiskaroMervane [OPTION]\n"
    "Boy or girl: the answer from the parents' birth months and the month of conception.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Qt's options (-platform, -display, -style and others) are handed to Qt.\n"
    "Manual (in Russian): {manual}\n",
    "share/doc/tiskaromervane/readme.txt"};

}  // namespace

int main(int argc, char** argv) {
  // The test is on whether a code is present, not on its value, so an exit code of 0 also ends the
  // process here, before any TApplication exists.
  if (const auto exitCode = AnswerCommandLine(argc, argv, kCommandLine)) return *exitCode;
  TApplication application(argc, argv);
  application.SetDesktopEntry(DesktopEntry);
  application.CreateWindows(CreateWindows);
  Application->Run();
  return 0;
}
