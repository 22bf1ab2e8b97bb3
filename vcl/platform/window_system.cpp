/*
 * Picks the window system by the name of Qt's platform at the first call and keeps that one for
 * the rest of the run.
 */
#include "kernel/window_system.h"

#include <QGuiApplication>

#include "platform/window_systems.h"

namespace {

std::unique_ptr<WindowSystem> ForPlatform(const QString& platform) {
#ifdef _WIN32
  if (platform == u"windows") return MakeWindowsWindowSystem();
#endif
#ifdef TM_X11
  if (platform == u"xcb") return MakeX11WindowSystem();
#endif
  // A prefix, so that a name like wayland-egl matches too.
  if (platform.startsWith(u"wayland")) return MakeWaylandWindowSystem();
  return std::make_unique<QtWindowSystem>();
}

}  // namespace

const WindowSystem& CurrentWindowSystem() {
  static const std::unique_ptr<WindowSystem> current = ForPlatform(QGuiApplication::platformName());
  return *current;
}
