// The event sounds of the main window: six slots, each with a wave file the user may
// choose, and one switch (the speaker icon on the window background) for them all.
//
// A slot's file is stored as the settings keep it: an absolute path (a drive form or a
// leading "/"), a path under the program folder with a leading "\" ("\Sounds\key.wav"), or
// a bare name ("key.wav") looked for in the program folder and then in the Sounds folder.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace korva {

class Korva;

// The sound events, by slot.
enum SoundSlot : int {
  kSoundKey = 0,      // a key, and most command buttons
  kSoundPrinter = 1,  // a paper line printed
  kSoundCut = 2,      // the paper cut
  kSoundSlide = 3,    // a card or program card sliding
  kSoundButton = 4,   // the printer's TRACE switch
  kSoundStop = 5,     // the printer's STOP button
};
inline constexpr int kSoundSlots = 6;
// The file of each slot until the user chooses another.
inline constexpr const char* kDefaultSoundFiles[kSoundSlots] = {"key.wav",   "printer.wav", "cut.wav",
                                                                "slide.wav", "button.wav",  "stop.wav"};

struct SoundSettings {
  // [Sons] Key, Printer, Cut, Slide, Button, Stop, by slot.
  std::array<std::string, kSoundSlots> SoundFiles = [] {
    std::array<std::string, kSoundSlots> files;
    for (int slot = 0; slot < kSoundSlots; ++slot) files[static_cast<std::size_t>(slot)] = kDefaultSoundFiles[slot];
    return files;
  }();
  // [Parametres] Son: the speaker switch; events are silent while it is off.
  bool SoundOn = true;
  // [Apparence] VoirSon: the speaker icon is shown on the window background.
  bool SpeakerShown = true;

  bool operator==(const SoundSettings&) const = default;
};

// The [Sons] key of a slot and its default file; "" for a slot out of range.
const char* SoundSlotKey(int slot);
const char* DefaultSoundFile(int slot);
// The slot's file becomes its default; a slot out of range is ignored.
void SetDefaultSoundFile(Korva& k, int slot);

// The file an event of the slot plays: an absolute name as it is; any other under the
// program folder, or, when no such file exists, its bare name in the Sounds folder. With
// `listening` (the listen button) the Sounds folder stands in for a missing absolute file
// too. "" for a slot out of range.
std::string SoundFileToPlay(Korva& k, int slot, bool listening = false);
// Plays the sound of an event asynchronously when sounds are on; nothing otherwise, and no
// failure is reported.
void PlayEventSound(Korva& k, int slot);
// The listen button of a slot: plays its file whatever the switch says.
void ListenSoundSlot(Korva& k, int slot);
// The speaker icon and ALT M: sounds on or off.
void ToggleSound(Korva& k);

// The stored form of a file chosen for a slot: a file under the program folder (letter
// case aside) loses that folder, and keeps a leading "\" when a folder remains in its name;
// a file elsewhere keeps its whole path.
std::string StoredSoundFileName(const Korva& k, const std::string& chosenPath);
// A file chosen for a slot (a path as the file dialog gives it) becomes the slot's file in
// its stored form; a slot out of range is ignored.
void ChooseSoundFile(Korva& k, int slot, const std::string& chosenPath);
// ficwav(slot).Click: the open dialog for a slot's wave file, in the Sounds folder, on the
// file the slot plays; a cancelled dialog changes nothing. (The exit writes the settings.)
void BrowseSoundFile(Korva& k, int slot);

// [Sons], [Parametres] Son and [Apparence] VoirSon: an empty [Sons] value gives the
// slot's default.
// The exit writes them back (SaveConfiguration).
void LoadSoundSettings(Korva& k, const std::string& store);

}  // namespace korva
