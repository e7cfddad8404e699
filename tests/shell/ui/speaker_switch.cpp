// The speaker icon on the window background switches the event sounds, its picture
// following; sounds play through Qt Multimedia and stay silent without an audio device.
#include <QTemporaryDir>
#include <QtTest>

#include <string>

#include "config/sounds.h"
#include "core/korva.h"
#include "platform/qt_host.h"
#include "shell/ui/korva_window.h"
#include "support/face_clicks.h"
#include "shell/ui/speaker_switch.h"
#include "themes/button_images.h"
#include "support/queued_commands.h"

class SpeakerSwitchTest : public QObject {
  Q_OBJECT
 private slots:
  void clickAndAltMSwitchTheSoundsAndThePicture() {
    QTemporaryDir temp;
    korva::testing::ShownWindow shown;
    QVERIFY(shown.Open([&](korva::Korva& k) {
      k.config.env.ProgramFolder = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString();
      k.config.TempFolder = temp.path().toStdString();
      // The built-in pictures, as the settings load shows them.
      korva::LoadButtonImages(k);
    }));
    korva::Korva& calculator = *shown.calculator;
    korva::KorvaWindow& window = *shown.window;
    korva::QtHost& host = shown.host;

    korva::SpeakerSwitch* speaker = window.speaker();
    QVERIFY(speaker->isVisible());
    QVERIFY(calculator.config.sounds.SoundOn);
    const QImage on = speaker->pixmap().toImage();
    QVERIFY(!on.isNull());

    QTest::mouseClick(speaker, Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QVERIFY(!calculator.config.sounds.SoundOn);
    QVERIFY(speaker->pixmap().toImage() != on);

    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    QVERIFY(calculator.config.sounds.SoundOn);
    QCOMPARE(speaker->pixmap().toImage(), on);

    // The key click is asked for and plays, or stays silent where there is no device.
    korva::PlayEventSound(calculator, korva::kSoundKey);
    korva::PlayEventSound(calculator, korva::kSoundPrinter);
    host.PlaySound("/no/such/file.wav");
    QTest::qWait(50);

    // Hidden by [Apparence] VoirSon.
    calculator.config.sounds.SpeakerShown = false;
    speaker->Sync();
    QVERIFY(!speaker->isVisible());
  }
};

QTEST_MAIN(SpeakerSwitchTest)
#include "speaker_switch.moc"
