// Pictures read ahead on the store's workers are exactly the ones it reads itself: the same
// pixels and pixel ratio, a null picture for a missing or broken file, the new picture for a
// file changed after the read began; a store cleared or destroyed while it reads is safe.
// A picture at another pixel ratio than the screen's paints the very pixels it painted when
// it was scaled at each paint, from the copy drawn once, and a file read anew draws anew.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/twips.h"
#include "skins/picture_file.h"
#include "skins/ui/face_control_view.h"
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

// The program's art at its scale through its own rule; other files named "*.xN.*" at N.
void UseTestScale(korva::PictureStore& store) {
  store.SetScaleRule([](const std::string& path) {
    const std::size_t x = path.rfind(".x");
    if (x != std::string::npos && x + 2 < path.size() && path[x + 2] >= '1' && path[x + 2] <= '9') return path[x + 2] - '0';
    return korva::PictureScale(path);
  });
}

// Ground with colours changing at every pixel, so that a picture that blends over it, or
// lands a pixel off, shows.
void PaintGround(QPainter& p, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) p.fillRect(QRect(x, y, 1, 1), QColor((x * 37) % 256, (y * 23) % 256, ((x ^ y) * 11) % 256));
}

// A window with the ground under a face picture view standing away from its top left.
class GroundWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PaintGround(p, rect());
  }
};

// What the face paints when the picture is scaled in place: the ground, then the picture
// at its twips size from the view's top left.
QImage ScaledInPlace(QImage::Format format, QSize size, QPoint at, const QImage& picture) {
  QImage out(size, format);
  QPainter p(&out);
  PaintGround(p, out.rect());
  p.translate(at);
  korva::PaintPictureAtSize(p, picture);
  return out;
}

// The first pixel where a and b differ, for the failure message.
QByteArray FirstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return QStringLiteral("(%1,%2): %3 instead of %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16).toLatin1();
  return {};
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

    // Pictures at other ratios, opaque and translucent, whole and odd sizes.
    QVERIFY(Write(Path("printer.x2.bmp"), Encoded(Gradient(694, 226), "BMP")));
    QVERIFY(Write(Path("odd.x2.bmp"), Encoded(Gradient(41, 31), "BMP")));
    QVERIFY(Write(Path("thrice.x3.bmp"), Encoded(Gradient(61, 45), "BMP")));
    QVERIFY(Write(Path("glass.x2.png"), Encoded(Gradient(40, 30, QImage::Format_ARGB32), "PNG")));
    QVERIFY(Write(Path("glass-odd.x2.png"), Encoded(Gradient(33, 17, QImage::Format_ARGB32), "PNG")));
  }

  // The window as the screen shows it, grabbed, holds what the picture scaled at each paint
  // gave, pixel for pixel: the copy is made by that very paint, and a translucent one still
  // blends over what lies beneath.
  void aPicturePaintsAsWhenScaledAtEachPaint_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("own art, twice the pixels") << "own.bmp";
    QTest::newRow("odd half size (347 x 113)") << "printer.x2.bmp";
    QTest::newRow("half a pixel over") << "odd.x2.bmp";
    QTest::newRow("three times the pixels") << "thrice.x3.bmp";
    QTest::newRow("translucent, twice") << "glass.x2.png";
    QTest::newRow("translucent, odd") << "glass-odd.x2.png";
    QTest::newRow("at the screen's ratio") << "plain.bmp";
    QTest::newRow("translucent at the screen's ratio") << "plain.png";
  }
  void aPicturePaintsAsWhenScaledAtEachPaint() {
    QFETCH(QString, file);
    const std::string path = Path(file).toStdString();
    for (bool readAhead : {false, true}) {
      korva::PictureStore store;
      UseTestScale(store);
      if (readAhead) {
        store.Prefetch({path}, 1);
        QTRY_VERIFY(!store.ReadingAhead());
      }
      const QImage picture = store.Get(path);
      QVERIFY(!picture.isNull());

      GroundWindow window;
      window.resize(380, 140);
      const QPoint at(7, 5);
      korva::FaceControl control;
      control.Picture = path;
      control.Left = korva::PxToTwips(at.x());
      control.Top = korva::PxToTwips(at.y());
      control.Width = korva::PxToTwips(window.width() - at.x());
      control.Height = korva::PxToTwips(window.height() - at.y());
      korva::FaceControlView view(korva::FaceViewKind::Image, [&control]() -> const korva::FaceControl& { return control; }, store, &window);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QCOMPARE(window.devicePixelRatio(), qreal(1));
      const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
      QCOMPARE(shown.size(), window.size());
      const QImage expected = ScaledInPlace(shown.format(), window.size(), at, picture);
      QVERIFY2(shown == expected, FirstDifference(shown, expected));
      // Painted again (from the copy kept), the same.
      const QImage rendered = window.grab().toImage();
      const QImage again = ScaledInPlace(rendered.format(), window.size(), at, picture);
      QVERIFY2(rendered == again, FirstDifference(rendered, again));
    }
  }

  // On devices of other pixel ratios and formats, at whole and fractional places.
  void aPicturePaintsAsWhenScaledOnAnyDevice_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qreal>("deviceRatio");
    QTest::addColumn<QPointF>("at");
    const QPointF whole(2, 4);  // whole device pixels at each ratio
    for (qreal ratio : {qreal(1), qreal(2), qreal(1.5)}) {
      for (const char* file : {"own.bmp", "printer.x2.bmp", "odd.x2.bmp", "glass-odd.x2.png", "plain.bmp", "plain.png"})
        QTest::addRow("%s at ratio %g", file, ratio) << QString::fromLatin1(file) << ratio << whole;
    }
    QTest::newRow("between pixels") << "own.bmp" << qreal(1) << QPointF(3.5, 2.25);
    QTest::newRow("between pixels, ratio 2") << "odd.x2.bmp" << qreal(2) << QPointF(0.5, 0.25);
  }
  void aPicturePaintsAsWhenScaledOnAnyDevice() {
    QFETCH(QString, file);
    QFETCH(qreal, deviceRatio);
    QFETCH(QPointF, at);
    const std::string path = Path(file).toStdString();
    korva::PictureStore store;
    UseTestScale(store);
    const QImage picture = store.Get(path);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      const auto paint = [&](const std::function<void(QPainter&)>& picturePaint) {
        QImage out(QSize(400, 140) * deviceRatio, format);
        out.setDevicePixelRatio(deviceRatio);
        QPainter p(&out);
        PaintGround(p, QRect(QPoint(0, 0), out.deviceIndependentSize().toSize()));
        p.translate(at);
        picturePaint(p);
        return out;
      };
      const QImage expected = paint([&](QPainter& p) { korva::PaintPictureAtSize(p, picture); });
      for (int time = 0; time < 2; ++time) {  // the copy made, then the copy kept
        const QImage got = paint([&](QPainter& p) { korva::PaintPictureAtSize(p, store, path); });
        QVERIFY2(got == expected, FirstDifference(got, expected));
      }
    }
  }

  // A picture rewritten after its copy was made shows as it is now, from a new copy: made
  // on the worker, and made at a paint.
  void aPictureRewrittenPaintsFromANewCopy() {
    const QString file = Path("rewritten.x2.bmp");
    const std::string path = file.toStdString();
    const auto rewrite = [&](int seed) {
      QImage image = Gradient(82, 62);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb((x * seed) % 256, (y * 3 + seed) % 256, seed % 256));
      QVERIFY(Write(file, Encoded(image, "BMP")));
      // The same size: the change check sees the time of the file change.
      QFile f(file);
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(seed), QFileDevice::FileModificationTime));
    };
    const auto painted = [&](korva::PictureStore& store) {
      QImage out(60, 40, QImage::Format_RGB32);
      QPainter p(&out);
      PaintGround(p, out.rect());
      korva::PaintPictureAtSize(p, store, path);
      return out;
    };
    const auto scaledInPlace = [&]() {
      korva::PictureStore fresh;
      UseTestScale(fresh);
      return ScaledInPlace(QImage::Format_RGB32, QSize(60, 40), QPoint(0, 0), fresh.Get(path));
    };
    for (bool readAhead : {false, true}) {
      rewrite(7);
      korva::PictureStore store;
      UseTestScale(store);
      if (readAhead) {
        store.Prefetch({path}, 1);
        QTRY_VERIFY(!store.ReadingAhead());
      }
      const QImage first = painted(store);
      QCOMPARE(first, scaledInPlace());
      rewrite(100);
      QCOMPARE(painted(store), first);  // not looked at again until told
      store.Recheck();
      const QImage second = painted(store);
      QVERIFY(second != first);
      QCOMPARE(second, scaledInPlace());
    }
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
