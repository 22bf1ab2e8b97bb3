// The second anchor for the start-up measurements: the program's main window as a plain Qt
// Widgets program would build it from the stock widgets, after a two-second QSplashScreen with
// the splash picture. The widgets stand where ui/main.dfm puts them, in the form's fonts; the
// window is frameless, with the same round-rect outline, and has no icon of its own.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QSplashScreen>
#include <QThread>
#include <QWidget>
#include <functional>
#include <utility>

namespace {

constexpr int kSplashMs = 2000;
const QColor kLabelColor(212, 208, 200);  // the classic inactive border the form's labels name
const QColor kTeal(0, 128, 128);

// The form's face: 11 pixels high, in the installed family closest to its metrics.
QFont FormFont(bool bold = false) {
  QFont font;
  font.setFamilies({"Liberation Sans", "Arimo", "DejaVu Sans"});
  font.setPixelSize(11);
  font.setBold(bold);
  return font;
}

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// A picture that acts when it is clicked, like the form's pictures on panels.
class PictureButton : public QLabel {
 public:
  PictureButton(const QString& picture, QWidget* parent, std::function<void()> action)
      : QLabel(parent), action_(std::move(action)) {
    setPixmap(QPixmap(picture));
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      action_();
  }

 private:
  std::function<void()> action_;
};

QLabel* Picture(const QString& picture, QWidget* parent, int left, int top) {
  auto* label = new QLabel(parent);
  label->setPixmap(QPixmap(picture));
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLabel* Caption(const QString& text, QWidget* parent, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setFont(FormFont(true));
  SetColor(label, QPalette::WindowText, kLabelColor);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QDateEdit* DateField(QDate date, QWidget* parent, int left, int top) {
  auto* field = new QDateEdit(date, parent);
  field->setLocale(QLocale(QLocale::Russian));
  // The long date without the weekday, as the form's picker shows it: 7 августа 1980 г.
  field->setDisplayFormat("d MMMM yyyy 'г.'");
  SetColor(field, QPalette::Base, kTeal);
  field->setGeometry(left, top, 137, 21);
  return field;
}

QComboBox* MonthList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->addItems({"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"});
  list->setCurrentIndex(-1);
  list->setMaxVisibleItems(8);
  SetColor(list, QPalette::Base, list->palette().color(QPalette::ToolTipBase));
  list->setGeometry(177, 110, 145, 21);
  return list;
}

// The outline of the form's round-rect region: corners of 50 x 50 pixels.
QRegion RoundedOutline(QSize size) {
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(0, 0), size), 25, 25);
  return QRegion(path.toFillPolygon().toPolygon());
}

class MainWindow : public QWidget {
 public:
  MainWindow() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle("Tiskaro Mervane");
    setFixedSize(492, 301);
    Picture(":/main/background.jpg", this, 0, 0);
    Picture(":/main/male.bmp", this, 24, 47);
    Picture(":/main/female.bmp", this, 408, 47);
    AddChart();
    Caption("День рождения отца", this, 85, 44);
    Caption("День рождения матери", this, 261, 44);
    Caption("Месяц зачатия", this, 205, 94);
    Caption("", this, 224, 151);  // the verdict, empty until a month is picked
    // Made in the form's tab order: the mother's date, the father's, the month.
    DateField(QDate(1980, 8, 7), this, 262, 60);
    DateField(QDate(1980, 3, 11), this, 86, 60);
    MonthList(this)->setFocus();
    AddButtons();
    setMask(RoundedOutline(size()));
    const QRect screen = this->screen()->geometry();
    move(screen.center() - rect().center());
  }

 private:
  void AddChart() {
    auto* chart = new QLabel(this);
    QPixmap empty(155, 113);
    empty.fill(Qt::transparent);
    chart->setPixmap(empty);
    chart->setGeometry(168, 144, 155, 113);
  }

  void AddButtons() {
    struct Button {
      const char* picture;
      QRect place;
      std::function<void()> action;
    };
    const Button buttons[] = {
        {":/main/manual.bmp", QRect(8, 233, 60, 60), [] {}},
        {":/main/exit.bmp", QRect(453, 7, 30, 30), [this] { close(); }},
        {":/main/minimize.bmp", QRect(418, 7, 30, 30), [this] { showMinimized(); }},
        {":/main/about.bmp", QRect(420, 231, 60, 60), [] {}},
    };
    for (const Button& button : buttons) {
      auto* picture = new PictureButton(button.picture, this, button.action);
      picture->setGeometry(button.place);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setFont(FormFont());
  QSplashScreen splash(QPixmap(":/logo/splash.jpg"));
  QElapsedTimer shown;
  shown.start();
  splash.show();
  application.processEvents();

  MainWindow window;
  while (shown.elapsed() < kSplashMs) {
    application.processEvents();
    QThread::msleep(10);
  }
  // Closed before the main window shows, as the program closes its splash: finish() would keep
  // the splash up until the main window is drawn.
  splash.close();
  window.show();
  return application.exec();
}
