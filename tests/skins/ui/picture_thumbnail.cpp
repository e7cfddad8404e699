// A picture read at a thumbnail's size: every pixel takes the colour of the block of the
// picture under it, whatever the file's row order, depth or kind; a file that is no picture
// gives nothing.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "skins/ui/picture_thumbnail.h"

namespace {

// 10 x 10 blocks, each of its own colour.
QRgb BlockColour(int bx, int by) { return qRgb(20 + 25 * bx, 200 - 40 * by, (bx * 7 + by * 13) % 256); }

QImage Blocks(int blocksX, int blocksY) {
  QImage image(blocksX * 10, blocksY * 10, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, BlockColour(x / 10, y / 10));
  return image;
}

void Put32(QByteArray& b, int at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A 32-bit uncompressed bitmap stored top row first (a negative height).
QByteArray TopDown32(const QImage& image) {
  QByteArray b(54, '\0');
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<quint32>(image.width()));
  Put32(b, 22, static_cast<quint32>(-image.height()));
  b[26] = 1;
  b[28] = 32;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      b.append(static_cast<char>(qBlue(c))).append(static_cast<char>(qGreen(c))).append(static_cast<char>(qRed(c))).append('\0');
    }
  Put32(b, 2, static_cast<quint32>(b.size()));
  return b;
}

}  // namespace

class PictureThumbnail : public QObject {
  Q_OBJECT
 private slots:
  void eachPixelTakesItsBlocksColour_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("24-bit bitmap, bottom row first") << "bmp24";
    QTest::newRow("32-bit bitmap, top row first") << "bmp32";
    QTest::newRow("PNG") << "png";
  }
  void eachPixelTakesItsBlocksColour() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("skin1.") + (kind == "png" ? "png" : "bmp"));
    const QImage picture = Blocks(8, 12);
    if (kind == "bmp32") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(TopDown32(picture));
    } else {
      QVERIFY(picture.save(path, kind == "png" ? "PNG" : "BMP"));
    }
    const QImage thumbnail = korva::ReadPictureAtSize(path.toStdString(), QSize(8, 12));
    QCOMPARE(thumbnail.size(), QSize(8, 12));
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 8; ++x) QCOMPARE(thumbnail.pixel(x, y), BlockColour(x, y));
  }

  void aSmallerPictureIsStretchedAndNoPictureGivesNothing() {
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.bmp"));
    QVERIFY(Blocks(1, 1).save(small, "BMP"));
    const QImage stretched = korva::ReadPictureAtSize(small.toStdString(), QSize(30, 20));
    QCOMPARE(stretched.size(), QSize(30, 20));
    QCOMPARE(stretched.pixel(15, 10), BlockColour(0, 0));

    const QString cracked = dir.filePath(QStringLiteral("cracked.bmp"));
    QFile file(cracked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TopDown32(Blocks(4, 4)).left(200));  // its pixels cut short
    file.close();
    (void)korva::ReadPictureAtSize(cracked.toStdString(), QSize(4, 4));  // read as far as it goes, or not at all
    QVERIFY(korva::ReadPictureAtSize(dir.filePath(QStringLiteral("none.bmp")).toStdString(), QSize(4, 4)).isNull());
    QFile text(dir.filePath(QStringLiteral("text.bmp")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    QVERIFY(korva::ReadPictureAtSize(text.fileName().toStdString(), QSize(4, 4)).isNull());
  }
};

QTEST_MAIN(PictureThumbnail)
#include "picture_thumbnail.moc"
