#include "forms/program_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSize>
#include <span>
#include <utility>
#include <vector>

#include "graphics/ico_reader.h"

namespace {

// The window manager is handed every size of the program's icon when a window is created, and
// the windows never draw it themselves: each picture is decoded again when it is asked for,
// from the file's bytes, instead of being held, for the largest alone would keep a quarter of a
// megabyte for the program's life.
class IconFileEngine final : public QIconEngine {
 public:
  IconFileEngine(QByteArray bytes, std::vector<IcoPicture> pictures)
      : bytes_(std::move(bytes)), pictures_(std::move(pictures)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const IcoPicture& picture = pictures_[Fitting(size)];
    // Premultiplied already, so that the pixmap takes the pixels without converting them.
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    auto* pixels = reinterpret_cast<std::uint32_t*>(image.bits());
    if (!ReadIcoPicture(Bytes(), picture, {pixels, std::size_t(image.sizeInBytes() / 4)}))
      return {};
    if (image.size() != size)
      image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(image));
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const IcoPicture& picture : pictures_) sizes.append({picture.width, picture.height});
    return sizes;
  }
  QIconEngine* clone() const override { return new IconFileEngine(bytes_, pictures_); }
  QString key() const override { return QStringLiteral("IconFileEngine"); }

 private:
  std::span<const unsigned char> Bytes() const {
    return {reinterpret_cast<const unsigned char*>(bytes_.constData()), std::size_t(bytes_.size())};
  }

  // The smallest picture at least as wide as asked for, else the widest.
  std::size_t Fitting(const QSize& size) const {
    std::size_t fitting = pictures_.size(), widest = 0;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
      const int width = pictures_[i].width;
      if (width >= size.width() &&
          (fitting == pictures_.size() || width < pictures_[fitting].width))
        fitting = i;
      if (width > pictures_[widest].width) widest = i;
    }
    return fitting < pictures_.size() ? fitting : widest;
  }

  QByteArray bytes_;
  std::vector<IcoPicture> pictures_;
};

// A compiled-in file's bytes where the program holds them, uncompressed; another file's read.
QByteArray FileBytes(const QString& path) {
  const QResource resource(path);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QIcon IconFromFile(const QString& path) {
  QByteArray bytes = FileBytes(path);
  std::vector<IcoPicture> pictures = ReadIcoDirectory(
      {reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size())});
  if (pictures.empty()) return {};
  return QIcon(new IconFileEngine(std::move(bytes), std::move(pictures)));
}

void OfferProgramIcon() {
  if (QGuiApplication::windowIcon().isNull())
    QGuiApplication::setWindowIcon(IconFromFile(QStringLiteral(":/icon/MAINICON.ico")));
}
