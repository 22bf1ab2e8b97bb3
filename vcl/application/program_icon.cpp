#include "application/program_icon.h"

#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <utility>

namespace {

// The window manager is handed every size of the program's icon when a window is created, and
// the windows never draw it themselves: the pictures are read again each time instead of being
// held, for the largest alone would keep a quarter of a megabyte for the program's life.
class IconFileEngine final : public QIconEngine {
 public:
  IconFileEngine(QString path, QList<QSize> sizes)
      : path_(std::move(path)), sizes_(std::move(sizes)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    QImageReader reader(path_);
    if (!reader.jumpToImage(Fitting(size))) return {};
    QImage image = reader.read();
    if (image.size() != size && !image.isNull())
      image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(image));
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
  QIconEngine* clone() const override { return new IconFileEngine(path_, sizes_); }
  QString key() const override { return QStringLiteral("IconFileEngine"); }

 private:
  // The smallest picture at least as wide as asked for, else the widest.
  int Fitting(const QSize& size) const {
    int fitting = -1, widest = -1;
    for (int i = 0; i < sizes_.size(); ++i) {
      const int width = sizes_[i].width();
      if (width >= size.width() && (fitting < 0 || width < sizes_[fitting].width())) fitting = i;
      if (widest < 0 || width > sizes_[widest].width()) widest = i;
    }
    return fitting >= 0 ? fitting : widest;
  }

  QString path_;
  QList<QSize> sizes_;
};

}  // namespace

QIcon IconFromFile(const QString& path) {
  QImageReader reader(path);
  QList<QSize> sizes;
  for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
    sizes.append(reader.size());
  if (sizes.isEmpty()) return {};
  return QIcon(new IconFileEngine(path, std::move(sizes)));
}
