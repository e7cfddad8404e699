// The Qt host draws a package's card picture: the background picture with the texts in the
// colour asked for, coded as PNG; a missing background gives a plain card of the card's size.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/qt_host.h"

class QtHostCardPicture : public QObject {
  Q_OBJECT
 private slots:
  void drawsTheTextsOnTheBackground_data() {
    QTest::addColumn<bool>("withBackground");
    QTest::newRow("on the card picture") << true;
    QTest::newRow("on a plain card") << false;
  }
  void drawsTheTextsOnTheBackground() {
    QFETCH(bool, withBackground);
    QTemporaryDir dir;
    const QString background = dir.filePath(QStringLiteral("carte.bmp"));
    if (withBackground) {
      QImage card(840, 158, QImage::Format_RGB32);  // twice the card's 6300 x 1185 twips
      card.fill(QColor(10, 20, 30));
      QVERIFY(card.save(background, "BMP"));
    }
    korva::QtHost host;
    korva::CardPictureRequest request;
    request.backgroundPath = background.toStdString();
    request.backColor = 23u | (23u << 8) | (23u << 16);
    request.textColor = 255u | (142u << 8) | (41u << 16);
    request.texts.push_back({"WWWWWW", 140, 50, 12});
    const std::optional<std::string> png = host.DrawCardPicturePng(request);
    QVERIFY(png.has_value());
    QImage drawn;
    QVERIFY(drawn.loadFromData(reinterpret_cast<const uchar*>(png->data()), static_cast<int>(png->size()), "PNG"));
    QCOMPARE(drawn.size(), withBackground ? QSize(840, 158) : QSize(420, 79));
    QCOMPARE(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1),
             withBackground ? QColor(10, 20, 30) : QColor(23, 23, 23));
    int textPixels = 0;
    for (int y = 0; y < drawn.height() / 2; ++y)
      for (int x = 0; x < drawn.width() / 2; ++x)
        if (drawn.pixelColor(x, y) == QColor(255, 142, 41)) ++textPixels;
    QVERIFY(textPixels > 0);
  }
};

QTEST_MAIN(QtHostCardPicture)
#include "qt_host_card_picture.moc"
