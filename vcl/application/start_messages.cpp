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

// The platform plugin that one of the held messages names after the text; empty if none does.
QString PluginNamed(const QString& text) {
  for (const Held& message : held) {
    const qsizetype at = message.text.indexOf(text);
    if (at < 0) continue;
    const qsizetype start = at + text.size();
    return message.text.mid(start, message.text.indexOf(u'"', start) - start);
  }
  return {};
}

// Where the Wayland client library looks for the compositor's socket.
std::string WaylandSocket() {
  const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
  if (name.startsWith(u'/')) return name.toStdString();
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) return "«" + name.toStdString() + "»: не задан XDG_RUNTIME_DIR";
  return (runtime + u'/' + name).toStdString();
}

// What kept the toolkit from starting: a platform plugin that is not there (a misspelt
// QT_QPA_PLATFORM), Wayland's with no compositor to answer it, or else a display that does not
// answer.
std::string WhyNoStart() {
  const QString missing = PluginNamed(QStringLiteral("Could not find the Qt platform plugin \""));
  if (!missing.isEmpty())
    return "нет модуля платформы Qt «" + missing.toStdString() + "» (QT_QPA_PLATFORM)";
  const QString failed = PluginNamed(QStringLiteral("Could not load the Qt platform plugin \""));
  if (failed.startsWith(u"wayland"))
    return "нет композитора Wayland: не удалось подключиться к " + WaylandSocket() +
           " (платформа «" + failed.toStdString() + "»)";
  const QByteArray x11 = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  if (x11.isEmpty() && wayland.isEmpty())
    return "нет дисплея: не заданы ни DISPLAY, ни WAYLAND_DISPLAY";
  return "не удалось открыть дисплей " + (x11.isEmpty() ? wayland : x11).toStdString();
}

[[noreturn]] void Stop(const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard lock(heldLock);
  if (type == QtFatalMsg) Stop(WhyNoStart());
  std::optional<std::string> category;
  if (context.category) category = context.category;
  held.push_back({type, category, text});
}

}  // namespace

StartMessages::StartMessages(const char* name) {
  program = ApplicationTitle(name ? name : "");
  previous = qInstallMessageHandler(Hold);
}

void StartMessages::Refuse(const std::string& why) {
  Stop(why);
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
