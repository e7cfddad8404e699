// The event sounds, played by the sound module (libkorva_sound.so beside the program),
// which is loaded with the first sound: the start does not load Qt Multimedia and its audio
// libraries. Without the module, or without an audio device, sounds stay silent.
#pragma once

#include <string>

namespace korva {

class SoundPlayer {
 public:
  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Plays the WAV file at path, cutting the sound still playing.
  void Play(const std::string& path);

 private:
  bool Load();

  bool tried_ = false;
  void* player_ = nullptr;
  void (*play_)(void*, const char*) = nullptr;
  void (*close_)(void*) = nullptr;
};

}  // namespace korva
