// Pictures read ahead on the store's workers are exactly the ones it reads itself: the same
// pixels and pixel ratio, a null picture for a missing or broken file, the new picture for a
// file changed after the read began; a store cleared or destroyed while it reads is safe.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "skins/picture_file.h"
#include "skins/ui/face_paint.h"

namespace {

QImage Gradient(int w, int h, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgba((x * 9) % 256, (y * 5) % 256, (x + y) % 256, 255 - x % 64));
  return image;
}

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

void UsePictureScale(korva::PictureStore& store) {
  store.SetScaleRule([](const std::string& path) { return korva::PictureScale(path); });
}

}  // namespace

class PictureStoreTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    const QByteArray bmp = Encoded(Gradient(40, 30), "BMP");
    QVERIFY(Write(Path("plain.bmp"), bmp));
    // The program's own art: its mark in the reserved field, then its scale.
    QByteArray own = bmp;
    own[6] = korva::kOwnArtMark[0];
    own[7] = korva::kOwnArtMark[1];
    own[8] = static_cast<char>(korva::kOwnArtScale);
    own[9] = 0;
    QVERIFY(Write(Path("own.bmp"), own));
    const QByteArray png = Encoded(Gradient(33, 17, QImage::Format_ARGB32), "PNG");
    QVERIFY(Write(Path("plain.png"), png));
    QVERIFY(Write(Path("icon.ico"), Encoded(Gradient(32, 32, QImage::Format_ARGB32), "ICO")));
    QVERIFY(Write(Path("text.bmp"), "not a picture at all"));
    QVERIFY(Write(Path("cut.bmp"), bmp.left(60)));
    // Whole to the header check (signature, size, end chunk) but its pixel data spoilt.
    QByteArray broken = png;
    const qsizetype data = broken.indexOf("IDAT") + 8;
    for (qsizetype i = data; i < data + 40 && i < broken.size() - 12; ++i) broken[i] = static_cast<char>(0xA5);
    QVERIFY(Write(Path("broken.png"), broken));
    QVERIFY(korva::IsPictureFile(Path("broken.png").toStdString()));
  }

  void aPictureReadAheadIsThePictureReadInPlace_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("bitmap") << "plain.bmp" << true << qreal(1);
    QTest::newRow("own art, twice the pixels") << "own.bmp" << true << qreal(korva::kOwnArtScale);
    QTest::newRow("png") << "plain.png" << true << qreal(1);
    QTest::newRow("icon") << "icon.ico" << true << qreal(1);
    QTest::newRow("missing") << "none.bmp" << false << qreal(1);
    QTest::newRow("no picture") << "text.bmp" << false << qreal(1);
    QTest::newRow("cut short") << "cut.bmp" << false << qreal(1);
    QTest::newRow("spoilt pixels") << "broken.png" << false << qreal(1);
  }
  void aPictureReadAheadIsThePictureReadInPlace() {
    QFETCH(QString, file);
    QFETCH(bool, shown);
    QFETCH(qreal, ratio);
    const std::string path = Path(file).toStdString();
    korva::PictureStore inPlace;
    UsePictureScale(inPlace);
    const QImage expected = inPlace.Get(path);
    QCOMPARE(!expected.isNull(), shown);

    // Taken at once (maybe before a worker began) and taken once read.
    for (bool waitForWorkers : {false, true}) {
      korva::PictureStore ahead;
      UsePictureScale(ahead);
      ahead.Prefetch({path, Path("plain.bmp").toStdString(), ""});
      if (waitForWorkers) QTRY_VERIFY(!ahead.ReadingAhead());
      const QImage& got = ahead.Get(path);
      QCOMPARE(got.isNull(), expected.isNull());
      QCOMPARE(got.size(), expected.size());
      QCOMPARE(got.format(), expected.format());
      QVERIFY(got == expected);
      if (shown) {
        QCOMPARE(got.devicePixelRatio(), ratio);
        QCOMPARE(korva::PictureTwips(got), korva::PictureTwips(expected));
      }
      QCOMPARE(&ahead.Get(path), &got);  // kept: read once
    }
  }

  // The change check holds across a read ahead: what the file is when the picture is taken
  // is what shows.
  void aFileChangedAfterItsReadBeganShowsAsItIsNow_data() {
    QTest::addColumn<QSize>("before");  // empty: no file
    QTest::addColumn<QSize>("after");
    QTest::newRow("rewritten") << QSize(4, 3) << QSize(8, 5);
    QTest::newRow("created") << QSize() << QSize(8, 5);
    QTest::newRow("removed") << QSize(4, 3) << QSize();
  }
  void aFileChangedAfterItsReadBeganShowsAsItIsNow() {
    QFETCH(QSize, before);
    QFETCH(QSize, after);
    const QString file = Path(QStringLiteral("changed-%1.bmp").arg(QTest::currentDataTag()));
    QFile::remove(file);
    if (!before.isEmpty()) QVERIFY(Write(file, Encoded(Gradient(before.width(), before.height()), "BMP")));
    korva::PictureStore store;
    store.Prefetch({file.toStdString()});
    QTRY_VERIFY(!store.ReadingAhead());
    if (after.isEmpty()) {
      QVERIFY(QFile::remove(file));
    } else {
      QVERIFY(Write(file, Encoded(Gradient(after.width(), after.height()), "BMP")));
    }
    const QImage& got = store.Get(file.toStdString());
    QCOMPARE(got.isNull(), after.isEmpty());
    if (!after.isEmpty()) QCOMPARE(got.size(), after);
  }

  // Reads still queued or running when the store is cleared, given a new scale rule or
  // destroyed are let go of safely; what is asked for afterwards is read anew.
  void aStoreLetsGoOfItsReadsSafely() {
    std::vector<std::string> large;
    const QByteArray bmp = Encoded(Gradient(900, 700), "BMP");
    for (int i = 0; i < 8; ++i) {
      const QString file = Path(QStringLiteral("large-%1.bmp").arg(i));
      QVERIFY(Write(file, bmp));
      large.push_back(file.toStdString());
    }
    {
      korva::PictureStore store;
      store.Prefetch(large);
    }
    korva::PictureStore store;
    store.Prefetch(large);
    store.Clear();
    QCOMPARE(store.Get(large[0]).size(), QSize(900, 700));

    const std::string own = Path("own.bmp").toStdString();
    store.Prefetch(large);
    store.Prefetch({own});
    UsePictureScale(store);
    QCOMPARE(store.Get(own).devicePixelRatio(), qreal(korva::kOwnArtScale));
    const QString rewritten = QString::fromStdString(large[1]);
    QVERIFY(Write(rewritten, Encoded(Gradient(20, 10), "BMP")));
    QCOMPARE(store.Get(large[1]).size(), QSize(20, 10));
    store.Prefetch(large);  // destroyed with these pending
  }

 private:
  QString Path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
};

QTEST_MAIN(PictureStoreTest)
#include "picture_store.moc"
