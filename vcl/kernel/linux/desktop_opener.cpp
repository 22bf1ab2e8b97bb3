/*
 * Starts the desktop's opener without a shell and learns of its failure later, through Qt's event
 * loop. OpenWithDesktop spawns the process with its standard streams on /dev/null; WatchEnd then
 * has a socket notifier fire when that process ends. Without a QCoreApplication the process still
 * starts, but its end goes unwatched.
 */
#include "kernel/linux/desktop_opener.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/pidfd.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A process's descriptor becomes readable when it ends; the opener is not waited for meanwhile.
void WatchEnd(pid_t pid, std::function<void()> failed) {
  const int process = pidfd_open(pid, 0);
  if (process < 0) return;
  auto* notifier =
      new QSocketNotifier(process, QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated,
                   [notifier, process, failed = std::move(failed)] {
                     // Disabled at once, because deleteLater frees the notifier only back in the
                     // event loop, while its descriptor is closed below.
                     notifier->setEnabled(false);
                     notifier->deleteLater();
                     siginfo_t end{};
                     // waitid both reaps the child and tells how it ended; a nonzero exit code or
                     // death by a signal runs failed.
                     const bool known = waitid(P_PIDFD, process, &end, WEXITED) == 0;
                     close(process);
                     if (known && (end.si_code != CLD_EXITED || end.si_status != 0)) failed();
                   });
}

}  // namespace

bool OpenWithDesktop(const std::string& file, std::function<void()> failed) {
  const std::string opener = QStandardPaths::findExecutable("xdg-open").toStdString();
  if (opener.empty()) return false;
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  for (const int stream : {0, 1, 2})
    posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", stream ? O_WRONLY : O_RDONLY, 0);
  char* const arguments[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(file.c_str()),
                             nullptr};
  pid_t pid = 0;
  const bool started = posix_spawn(&pid, opener.c_str(), &quiet, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&quiet);
  if (started && QCoreApplication::instance()) WatchEnd(pid, std::move(failed));
  return started;
}
