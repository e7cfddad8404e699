// The event sounds' player, a module of its own (libkorva_sound.so beside the program): Qt
// Multimedia and the audio libraries it brings are loaded with the first sound, not at the
// start. The program reaches it through the three functions below (platform/sound_player.h).
#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" {

__attribute__((visibility("default"))) void* KorvaSoundOpen() { return new QSoundEffect(); }

// One effect plays at a time: a new sound cuts the one still playing.
__attribute__((visibility("default"))) void KorvaSoundPlay(void* player, const char* utf8Path) {
  auto* effect = static_cast<QSoundEffect*>(player);
  effect->stop();
  const QUrl source = QUrl::fromLocalFile(QString::fromUtf8(utf8Path));
  if (effect->source() != source) effect->setSource(source);
  effect->play();
}

__attribute__((visibility("default"))) void KorvaSoundClose(void* player) { delete static_cast<QSoundEffect*>(player); }

}  // extern "C"
