/*
 * Keeps one wave file name per slot in k.config.sounds and turns it into a full path only when a
 * sound is played or the dialog opens. Names come in from the settings store or from the dialog,
 * whose choice StoredSoundFileName shortens; SoundFileToPlay builds the path back from that form.
 * SlotFile indexes without a check, so its callers must keep the slot in range first.
 */
#include "config/sounds.h"

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {
namespace {

// Indexed by SoundSlot, so the order must match that enum and kDefaultSoundFiles.
constexpr const char* kSlotKeys[kSoundSlots] = {"Key", "Printer", "Cut", "Slide", "Button", "Stop"};

bool InRange(int slot) { return slot >= 0 && slot < kSoundSlots; }

std::string& SlotFile(Korva& k, int slot) { return k.config.sounds.SoundFiles[static_cast<std::size_t>(slot)]; }

// Only the last part of the name is kept; its own folders are dropped.
std::string InSoundsFolder(const Korva& k, const std::string& name) {
  return JoinPath(Trim(k.config.ResourceFolders[kSounds]), FileNameFromPath(name));
}

}  // namespace

const char* SoundSlotKey(int slot) { return InRange(slot) ? kSlotKeys[slot] : ""; }
const char* DefaultSoundFile(int slot) { return InRange(slot) ? kDefaultSoundFiles[slot] : ""; }

void SetDefaultSoundFile(Korva& k, int slot) {
  if (InRange(slot)) SlotFile(k, slot) = kDefaultSoundFiles[slot];
}

std::string SoundFileToPlay(Korva& k, int slot, bool listening) {
  if (!InRange(slot)) return {};
  const std::string& stored = SlotFile(k, slot);
  const bool absolute = IsStoredAbsolute(stored);
  std::string name;
  if (absolute) {
    name = ToNativePath(stored);
    if (!listening) return name;
  } else {
    const bool leading = !stored.empty() && (stored[0] == '\\' || stored[0] == '/');
    // With the program folder /opt/korva, "\Sounds\key.wav" brings its own separator, while
    // "key.wav" needs one added to give /opt/korva/key.wav.
    name = k.config.env.ProgramFolder + (leading ? "" : "/") + ToNativePath(stored);
  }
  const std::string found = ExistingFilePath(name);
  return found.empty() ? InSoundsFolder(k, name) : found;
}

void PlayEventSound(Korva& k, int slot) {
  if (!k.config.sounds.SoundOn || !InRange(slot)) return;
  k.host.PlaySound(SoundFileToPlay(k, slot));
}

void ListenSoundSlot(Korva& k, int slot) {
  if (InRange(slot)) k.host.PlaySound(SoundFileToPlay(k, slot, true));
}

void ToggleSound(Korva& k) {
  // Changes only the value in memory; PlayEventSound reads it at each event.
  k.config.sounds.SoundOn = !k.config.sounds.SoundOn;
  k.changes.Touch(View::Face);
  k.host.ProcessEvents();
}

std::string StoredSoundFileName(const Korva& k, const std::string& chosenPath) {
  const std::string& program = k.config.env.ProgramFolder;
  std::string name = chosenPath;
  // The "/" test keeps /opt/korva2/a.wav from counting as inside /opt/korva, and the size test,
  // made first, keeps that index in range.
  if (!program.empty() && name.size() > program.size() + 1 && name[program.size()] == '/' &&
      EqualsNoCase(std::string_view(name).substr(0, program.size()), program)) {
    name = name.substr(program.size() + 1);
    for (char& ch : name)
      if (ch == '/') ch = '\\';
  }
  // /opt/korva/Sounds/key.wav is "Sounds\key.wav" by now and becomes "\Sounds\key.wav"; "key.wav"
  // has no folder and stays bare.
  if (!IsStoredAbsolute(name) && !name.empty() && name[0] != '\\' && name.find('\\') != std::string::npos)
    name = "\\" + name;
  return name;
}

void ChooseSoundFile(Korva& k, int slot, const std::string& chosenPath) {
  if (InRange(slot) && !chosenPath.empty()) SlotFile(k, slot) = StoredSoundFileName(k, chosenPath);
}

void BrowseSoundFile(Korva& k, int slot) {
  if (!InRange(slot)) return;
  FileDialogRequest request;
  request.folder = Trim(k.config.ResourceFolders[kSounds]);
  request.fileName = SoundFileToPlay(k, slot);
  request.defaultExtension = "wav";
  request.filters = {{"Sound", {"*.wav"}}};
  if (const std::optional<FileDialogChoice> choice = k.host.ChooseOpenFile(request)) {
    ChooseSoundFile(k, slot, choice->path);
    k.changes.Touch(View::Panels);
  }
}

void LoadSoundSettings(Korva& k, const std::string& store) {
  SoundSettings& s = k.config.sounds;
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    const std::string value = ReadSetting(k, store, "Sons", kSlotKeys[slot]).text;
    // Set, not skipped, so that a reload does not leave an earlier choice in the slot.
    if (value.empty()) SetDefaultSoundFile(k, slot);
    else SlotFile(k, slot) = value;
  }
  s.SoundOn = ReadSetting(k, store, "Parametres", "Son").flag;
  s.SpeakerShown = ReadSetting(k, store, "Apparence", "VoirSon").flag;
  k.changes.Touch(View::Face);
}

}  // namespace korva
