#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <algorithm>
#include <iterator>
#include <latch>
#include <string>
#include <thread>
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
                                               "qt.qpa.sample: plugin answered", "plain warning"}));
}

// The toolkit sends messages from threads of its own while it starts (a thread-pool thread, the
// accessibility bus); each of them is held, none lost or torn by another thread's.
TEST(StartMessages, HoldsMessagesSentFromManyThreadsAtOnce) {
  constexpr int kThreads = 8;
  constexpr int kMessages = 2000;
  std::vector<std::string> expected;
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kMessages; ++i)
      expected.push_back("thread " + std::to_string(t) + " message " + std::to_string(i));
  printed.clear();
  const QtMessageHandler before = qInstallMessageHandler(Capture);
  {
    StartMessages messages("test");
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&start, t] {
        start.arrive_and_wait();
        for (int i = 0; i < kMessages; ++i) qWarning("thread %d message %d", t, i);
      });
    }
    threads.clear();
    messages.Release();
  }
  qInstallMessageHandler(before);
  std::sort(expected.begin(), expected.end());
  std::sort(printed.begin(), printed.end());
  std::vector<std::string> lost;
  std::set_difference(expected.begin(), expected.end(), printed.begin(), printed.end(),
                      std::back_inserter(lost));
  EXPECT_EQ(printed.size(), expected.size());
  EXPECT_TRUE(lost.empty()) << lost.size() << " lost, the first: " << lost.front();
}

}  // namespace
