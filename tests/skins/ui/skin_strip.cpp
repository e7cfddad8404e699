// The skin chooser strip in the window: ALT Z shows it over the face with the skins of the
// entry mode, a choice in its list puts the skin on, the favourites button switches the
// list and the close button takes the strip away.
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

#include "base/file_io.h"
#include "config/paths.h"
#include "core/korva.h"
#include "platform/qt_host.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/skin_strip_widget.h"
#include "support/face_clicks.h"
#include "support/queued_commands.h"

namespace {

QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

}  // namespace

class SkinStripTest : public QObject {
  Q_OBJECT
 private slots:
  void altZShowsTheStripAndItsChoicesAct() {
    QTemporaryDir temp;
    const QString skins = temp.filePath(QStringLiteral("Skins"));
    QVERIFY(QDir().mkpath(skins));
    for (const char* name : {"Wood", "Blue", "BlueRPN"}) {
      const QString base = skins + QLatin1Char('/') + QLatin1String(name);
      QImage picture(40, 40, QImage::Format_RGB32);
      picture.fill(Qt::darkGray);
      for (const char* part : {"1", "2", "3"}) QVERIFY(picture.save(base + QLatin1String(part) + ".bmp", "BMP"));
    }
    QVERIFY(korva::WriteFileWhole(temp.filePath(QStringLiteral("korva.fav")).toStdString(), "Wood\r\n"));

    korva::testing::ShownWindow shown;
    QVERIFY(shown.Open([&](korva::Korva& k) {
      k.config.env.ProgramFolder = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString();
      k.config.TempFolder = temp.path().toStdString();
      k.config.DataFolder = temp.path().toStdString();
      k.config.ResourceFolders[korva::kSkins] = skins.toStdString();
      k.skins.PreviewSkins = false;
    }));
    korva::Korva& calculator = *shown.calculator;
    korva::KorvaWindow& window = *shown.window;
    korva::SkinStripWidget* strip = window.skinStrip();
    QVERIFY(strip->isHidden());

    QTest::keyClick(&window, Qt::Key_Z, Qt::AltModifier);
    window.Frame();
    QVERIFY(strip->isVisible());
    QVERIFY(shown.host.IsPanelShown("Picture35"));
    QCOMPARE(Items(strip->list()), (QStringList{QString(), QStringLiteral("Blue"), QStringLiteral("Wood")}));

    // Combo6.Click on Wood.
    emit strip->list()->activated(2);
    korva::testing::RunQueuedCommands();
    QCOMPARE(calculator.skins.SkinName, std::string("Wood"));
    QCOMPARE(strip->list()->currentText(), QStringLiteral("Wood"));

    // Picture3: the favourites list, then all skins again.
    QTest::mouseClick(strip->favourites(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(Items(strip->list()), QStringList{QStringLiteral("Wood")});
    QTest::mouseClick(strip->favourites(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(strip->list()->count(), 3);

    // Picture5: the strip goes.
    auto* close = strip->findChild<QPushButton*>(QStringLiteral("Picture5"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    window.Frame();
    QVERIFY(strip->isHidden());
    QVERIFY(!shown.host.IsPanelShown("Picture35"));
  }
};

QTEST_MAIN(SkinStripTest)
#include "skin_strip.moc"
