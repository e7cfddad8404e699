/*
 * Loads the sound module on the first play and hands each path to the one player it opened.
 */
#include "platform/sound_player.h"

#include <QCoreApplication>
#include <QLibrary>

namespace korva {

SoundPlayer::~SoundPlayer() {
  if (player_ && close_) close_(player_);
}

bool SoundPlayer::Load() {
  // A failed load is not retried, as player_ then stays null.
  if (tried_) return player_ != nullptr;
  tried_ = true;
  // Kept loaded for the rest of the run.
  QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/libkorva_sound.so"));
  if (!module.load()) return false;
  using Open = void* (*)();
  const auto open = reinterpret_cast<Open>(module.resolve("KorvaSoundOpen"));
  play_ = reinterpret_cast<void (*)(void*, const char*)>(module.resolve("KorvaSoundPlay"));
  close_ = reinterpret_cast<void (*)(void*)>(module.resolve("KorvaSoundClose"));
  if (!open || !play_ || !close_) return false;
  // Opened only with all three functions found, so a non-null player_ has its play_ and close_.
  player_ = open();
  return player_ != nullptr;
}

void SoundPlayer::Play(const std::string& path) {
  if (Load()) play_(player_, path.c_str());
}

}  // namespace korva
