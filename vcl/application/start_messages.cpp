#include "application/start_messages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "application/app_title.h"

namespace {

struct Held {
  QtMsgType type;
  std::optional<std::string> category;  // none is not the same as an empty one to the toolkit
  QString text;
};

std::string program;
QtMessageHandler previous = nullptr;
// The toolkit sends messages from any of its threads.
std::mutex heldLock;
std::vector<Held> held;

// What kept the toolkit from starting: a platform plugin that is not there (a misspelt
// QT_QPA_PLATFORM), or else a display that does not answer.
std::string WhyNoStart() {
  static const QString kNoPlugin = QStringLiteral("Could not find the Qt platform plugin \"");
  for (const Held& message : held) {
    const qsizetype at = message.text.indexOf(kNoPlugin);
    if (at < 0) continue;
    const qsizetype start = at + kNoPlugin.size();
    const QString plugin = message.text.mid(start, message.text.indexOf(u'"', start) - start);
    return "нет модуля платформы Qt «" + plugin.toStdString() + "» (QT_QPA_PLATFORM)";
  }
  const QByteArray x11 = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  if (x11.isEmpty() && wayland.isEmpty())
    return "нет дисплея: не заданы ни DISPLAY, ни WAYLAND_DISPLAY";
  return "не удалось открыть дисплей " + (x11.isEmpty() ? wayland : x11).toStdString();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard lock(heldLock);
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), WhyNoStart().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  std::optional<std::string> category;
  if (context.category) category = context.category;
  held.push_back({type, category, text});
}

}  // namespace

StartMessages::StartMessages(const char* name) {
  program = ApplicationTitle(name ? name : "");
  previous = qInstallMessageHandler(Hold);
}

void StartMessages::Release() {
  qInstallMessageHandler(previous);
  const std::lock_guard lock(heldLock);
  for (const Held& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     message.category ? message.category->c_str() : nullptr);
    previous(message.type, context, message.text);
  }
  held.clear();
}
