// The event sounds' module is loaded with the first sound, not before: the start does not
// link the audio libraries; a missing file loads nothing.
#include <QtTest>

#include <QFile>
#include <string>

#include "platform/sound_player.h"

namespace {

bool Mapped(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

}  // namespace

class SoundPlayerTest : public QObject {
  Q_OBJECT
 private slots:
  void theModuleComesWithTheFirstSound() {
    QVERIFY(!Mapped("libQt6Multimedia"));
    QVERIFY(!Mapped("libkorva_sound"));
    korva::SoundPlayer player;
    const std::string wav = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString() + "/key.wav";
    QVERIFY(QFile::exists(QString::fromStdString(wav)));
    player.Play(wav);  // silent without an audio device
    QVERIFY(Mapped("libkorva_sound"));
    player.Play(wav);
  }
};

QTEST_MAIN(SoundPlayerTest)
#include "sound_player.moc"
