#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <string>
#include <vector>

#include "forms/program_icon.h"
#include "vcl/control_fixture.h"

namespace {

const QString kIconFile = QStringLiteral(TM_ICON_FILE);

void Put16(QByteArray& out, quint16 value) {
  const quint16 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), 2);
}
void Put32(QByteArray& out, quint32 value) {
  const quint32 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), 4);
}

// Index 0 black, 1 red, 2 green, 3 blue, the rest black; stored blue, green, red, zero.
QByteArray Palette() {
  QByteArray palette(
      "\x00\x00\x00\x00"
      "\x10\x30\xc0\x00"
      "\x40\xa0\x20\x00"
      "\xe0\x28\x18\x00",
      16);
  palette.append(1024 - palette.size(), '\0');
  return palette;
}
constexpr QRgb kRed = 0xffc03010, kGreen = 0xff20a040, kBlue = 0xff1828e0;

// One 8-bit image of an icon file: its header, the palette, then the pixel rows and the mask
// rows, both bottom-up and each padded to a whole 4-byte word.
QByteArray Entry(int side, const QByteArray& pixels, const QByteArray& mask) {
  QByteArray out;
  Put32(out, 40);
  Put32(out, side);
  Put32(out, 2 * side);
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);
  Put32(out, pixels.size() + mask.size());
  out.append(16, '\0');
  return out + Palette() + pixels + mask;
}

// 3 x 3, top row red green blue, middle green blue red, bottom blue red and a transparent corner.
QByteArray ThreeByThree() {
  const QByteArray pixels(
      "\x03\x01\x00\x00"
      "\x02\x03\x01\x00"
      "\x01\x02\x03\x00",
      12);
  const QByteArray mask(
      "\x20\x00\x00\x00"
      "\x00\x00\x00\x00"
      "\x00\x00\x00\x00",
      12);
  return Entry(3, pixels, mask);
}

// 5 x 5, all green: five pixels and three bytes of padding a row.
QByteArray FiveByFive() {
  QByteArray pixels;
  for (int row = 0; row < 5; ++row)
    pixels.append(QByteArray("\x02\x02\x02\x02\x02\x00\x00\x00", 8));
  return Entry(5, pixels, QByteArray(5 * 4, '\0'));
}

QByteArray IconFile(const QList<QByteArray>& entries) {
  QByteArray out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, entries.size());
  quint32 offset = 6 + 16 * entries.size();
  for (const QByteArray& entry : entries) {
    const int side = qFromLittleEndian<qint32>(entry.constData() + 4);
    out.append(char(side));
    out.append(char(side));
    out.append(2, '\0');
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, entry.size());
    Put32(out, offset);
    offset += entry.size();
  }
  for (const QByteArray& entry : entries) out += entry;
  return out;
}

// One letter a pixel: r, g, b for the palette's colours, '.' transparent, '?' anything else.
std::vector<std::string> Letters(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      row += qAlpha(pixel) == 0 ? '.'
             : pixel == kRed    ? 'r'
             : pixel == kGreen  ? 'g'
             : pixel == kBlue   ? 'b'
                                : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

using Rows = std::vector<std::string>;

class ProgramIconTest : public ControlTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(IconFile({ThreeByThree(), FiveByFive()}));
  }
  QString Path() const { return dir_.filePath(QStringLiteral("two.ico")); }

 private:
  QTemporaryDir dir_;
};

TEST_F(ProgramIconTest, OffersEverySizeItsFileHolds) {
  const QList<QSize> expected = {{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                 {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  EXPECT_EQ(IconFromFile(kIconFile).availableSizes(), expected);
  EXPECT_EQ(IconFromFile(Path()).availableSizes(), QList<QSize>({{3, 3}, {5, 5}}));
}

TEST_F(ProgramIconTest, EachSizeIsThePictureDrawnForIt) {
  const QIcon icon = IconFromFile(Path());
  EXPECT_EQ(Letters(icon.pixmap(QSize(3, 3))), Rows({"rgb", "gbr", "br."}));
  EXPECT_EQ(Letters(icon.pixmap(QSize(5, 5))), Rows(5, "ggggg"));
}

TEST_F(ProgramIconTest, ASizeBetweenIsTheNextLargerScaledDown) {
  const QIcon icon = IconFromFile(Path());
  EXPECT_EQ(Letters(icon.pixmap(QSize(4, 4))), Rows(4, "gggg"));
  EXPECT_EQ(Letters(icon.pixmap(QSize(12, 12))), Rows(12, "gggggggggggg"));
}

// Each picture is checked against the file: one cut short gives no pixmap and nothing is read
// past the end, while the whole ones before it are still given.
TEST_F(ProgramIconTest, APictureCutShortGivesNoPixmap) {
  QByteArray bytes = IconFile({ThreeByThree(), FiveByFive()});
  bytes.chop(10);
  const QString path = QFileInfo(Path()).dir().filePath(QStringLiteral("cut.ico"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  const QIcon icon = IconFromFile(path);
  EXPECT_EQ(Letters(icon.pixmap(QSize(3, 3))), Rows({"rgb", "gbr", "br."}));
  EXPECT_TRUE(icon.pixmap(QSize(5, 5)).isNull());
}

TEST_F(ProgramIconTest, NoFileNoIcon) {
  EXPECT_TRUE(IconFromFile(QStringLiteral("no such file.ico")).isNull());
}

}  // namespace
