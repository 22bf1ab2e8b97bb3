// The floor for the start-up measurements: a bare Qt Widgets program with one frameless
// 492 x 301 window showing a 493 x 370 JPEG, the main window's background, from its top-left
// corner.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  window.setPixmap(QPixmap(":/main/background.jpg"));
  window.setFixedSize(492, 301);
  const QRect screen = window.screen()->geometry();
  window.move(screen.center() - window.rect().center());
  window.show();
  return application.exec();
}
