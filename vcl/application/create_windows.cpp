#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "application/app_title.h"
#include "dfm/dfm_error.h"
#include "vcl/forms.h"

void TApplication::CreateWindows(const std::function<void()>& create) {
  try {
    create();
  } catch (const DfmError& error) {
    const std::string program =
        ApplicationTitle(QCoreApplication::arguments().value(0).toStdString());
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.what());
    std::fflush(stderr);
    // As a start without a display ends: the half-made windows and the toolkit need no care.
    std::_Exit(1);
  }
}
