// A window of one plain colour the size of the screen, kept below the other windows, for the
// desktops that draw no plain colour of their own where the program's rounded corners show.
// Usage: backdrop [COLOUR], by default #ff00ff, which no picture of the program has.
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QColor colour(QString::fromLocal8Bit(argc > 1 ? argv[1] : "#ff00ff"));
  if (!colour.isValid()) return 2;
  QWidget window(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                              Qt::WindowDoesNotAcceptFocus);
  QPalette palette;
  palette.setColor(QPalette::Window, colour);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.setGeometry(app.primaryScreen()->geometry());
  // Wayland has no "below": a click would raise the window over the program, so clicks pass
  // through it. Its mask there is only where input goes, and this one lies outside.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    window.winId();
    window.windowHandle()->setMask(QRegion(-1, -1, 1, 1));
  }
  window.show();
  return app.exec();
}
