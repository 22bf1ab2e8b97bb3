#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>

// The window tests run on the offscreen platform unless told otherwise, in the program's locale.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
