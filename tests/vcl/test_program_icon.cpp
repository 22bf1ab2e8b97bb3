#include <gtest/gtest.h>

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>

#include "tests/vcl/control_fixture.h"
#include "vcl/internal/program_icon.h"

namespace {

const QString kIconFile = QStringLiteral(TM_ICON_FILE);

QImage FileImage(int index) {
  QImageReader reader(kIconFile);
  reader.jumpToImage(index);
  return reader.read();
}

QImage Argb(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32);
}

using ProgramIconTest = ControlTest;

TEST_F(ProgramIconTest, OffersEverySizeItsFileHolds) {
  const QIcon icon = IconFromFile(kIconFile);
  const QList<QSize> expected = {{16, 16}, {22, 22}, {24, 24}, {32, 32},
                                 {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  EXPECT_EQ(icon.availableSizes(), expected);
}

TEST_F(ProgramIconTest, EachSizeIsThePictureDrawnForIt) {
  const QIcon icon = IconFromFile(kIconFile);
  const QList<QSize> sizes = icon.availableSizes();
  for (int i = 0; i < sizes.size(); ++i) {
    SCOPED_TRACE(sizes[i].width());
    EXPECT_EQ(Argb(icon.pixmap(sizes[i]).toImage()), Argb(FileImage(i)));
  }
}

TEST_F(ProgramIconTest, ASizeBetweenIsTheNextLargerScaledDown) {
  const QPixmap forty = IconFromFile(kIconFile).pixmap(QSize(40, 40));
  EXPECT_EQ(forty.size(), QSize(40, 40));
  const QImage scaled = FileImage(4).scaled(40, 40, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation);
  EXPECT_EQ(Argb(forty.toImage()), Argb(scaled));
  EXPECT_EQ(IconFromFile(kIconFile).pixmap(QSize(512, 512)).size(), QSize(512, 512));
}

TEST_F(ProgramIconTest, NoFileNoIcon) {
  EXPECT_TRUE(IconFromFile(QStringLiteral("no such file.ico")).isNull());
}

}  // namespace
