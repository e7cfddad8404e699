// The event sounds of the main window.
#pragma once

namespace korva {

class Korva;

// The sound events, by slot.
enum SoundSlot : int {
  kSoundKey = 0,
  kSoundPrinter = 1,
  kSoundCut = 2,
  kSoundSlide = 3,
  kSoundButton = 4,
  kSoundStop = 5,
};

// Plays the sound of an event asynchronously when sounds are on; nothing otherwise, and no
// failure is reported.
void PlayEventSound(Korva& k, int slot);

}  // namespace korva
