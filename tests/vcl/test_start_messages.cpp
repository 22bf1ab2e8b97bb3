#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <string>
#include <vector>

#include "application/start_messages.h"

namespace {

std::vector<std::string> printed;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  printed.push_back(qFormatLogMessage(type, context, text).toStdString());
}

Q_LOGGING_CATEGORY(lcSample, "qt.qpa.sample")

// Held messages come out as the toolkit would have printed them: a category where there is
// one, and no empty one before the colon where there is none.
TEST(StartMessages, ReleasedAsTheToolkitPrintsThem) {
  printed.clear();
  const QtMessageHandler before = qInstallMessageHandler(Capture);
  {
    StartMessages messages("test");
    qt_message_output(QtWarningMsg, QMessageLogContext(nullptr, 0, nullptr, nullptr),
                      "Failed to create wl_display");
    qCWarning(lcSample) << "plugin answered";
    qWarning("plain warning");
    EXPECT_TRUE(printed.empty());
    messages.Release();
  }
  qInstallMessageHandler(before);
  EXPECT_EQ(printed, (std::vector<std::string>{"Failed to create wl_display",
                                               "qt.qpa.sample: plugin answered",
                                               "plain warning"}));
}

}  // namespace
