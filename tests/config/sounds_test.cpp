// The event sounds: which file each slot plays through the host, the speaker switch, the
// listen button, the stored form of a chosen file and the [Sons] settings.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "config/load_configuration.h"
#include "config/save_configuration.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "config/sounds.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

using testing::ReadFile;
using testing::WriteFile;

class SoundsTest : public testing::ConfigTest {
 protected:
  SoundsTest() {
    k.config.ResourceFolders[kSounds] = (data / "Sounds").string();
    fs::create_directories(data / "Sounds");
  }
  std::string InProgram(const std::string& name) const { return (program / name).string(); }
  std::string InSounds(const std::string& name) const { return (data / "Sounds" / name).string(); }
};

TEST_F(SoundsTest, EachEventPlaysItsSlotsFileWhileTheSwitchIsOn) {
  for (int slot = 0; slot < kSoundSlots; ++slot) WriteFile(program / kDefaultSoundFiles[slot], "RIFF");
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    SCOPED_TRACE(slot);
    host.sounds.clear();
    PlayEventSound(k, slot);
    EXPECT_EQ(host.sounds, std::vector<std::string>{InProgram(kDefaultSoundFiles[slot])});
  }
  host.sounds.clear();
  PlayEventSound(k, -1);
  PlayEventSound(k, kSoundSlots);
  EXPECT_TRUE(host.sounds.empty());

  // Off: events are silent, the listen button still plays.
  ToggleSound(k);
  EXPECT_FALSE(k.config.sounds.SoundOn);
  PlayEventSound(k, kSoundKey);
  EXPECT_TRUE(host.sounds.empty());
  ListenSoundSlot(k, kSoundCut);
  EXPECT_EQ(host.sounds, std::vector<std::string>{InProgram("cut.wav")});
  // Twice: back on.
  ToggleSound(k);
  EXPECT_TRUE(k.config.sounds.SoundOn);
}

TEST_F(SoundsTest, AFileMissingFromTheProgramFolderIsTakenFromTheSoundsFolder) {
  WriteFile(data / "Sounds" / "key.wav", "RIFF");
  WriteFile(program / "Sounds" / "own.wav", "RIFF");
  const struct {
    const char* stored;
    std::string event;      // what an event plays
    std::string listening;  // what the listen button plays
  } cases[] = {
      {"key.wav", InSounds("key.wav"), InSounds("key.wav")},
      {"\\Sounds\\own.wav", InProgram("Sounds/own.wav"), InProgram("Sounds/own.wav")},
      {"sub\\gone.wav", InSounds("gone.wav"), InSounds("gone.wav")},
      // An absolute name is played as it is; only the listen button falls back.
      {"/elsewhere/key.wav", "/elsewhere/key.wav", InSounds("key.wav")},
      {"C:\\Sons\\key.wav", "/Sons/key.wav", InSounds("key.wav")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    k.config.sounds.SoundFiles[kSoundKey] = c.stored;
    EXPECT_EQ(SoundFileToPlay(k, kSoundKey), c.event);
    EXPECT_EQ(SoundFileToPlay(k, kSoundKey, true), c.listening);
  }
}

TEST_F(SoundsTest, AChosenFileIsStoredRelativeToTheProgramFolderWhenUnderIt) {
  const struct {
    std::string chosen;
    const char* stored;
  } cases[] = {
      {InProgram("Sounds/x.wav"), "\\Sounds\\x.wav"},
      {InProgram("x.wav"), "x.wav"},
      {"/other/x.wav", "/other/x.wav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(StoredSoundFileName(k, c.chosen), c.stored);
    ChooseSoundFile(k, kSoundStop, c.chosen);
    EXPECT_EQ(k.config.sounds.SoundFiles[kSoundStop], c.stored);
  }
  // A cancelled dialog (no path) leaves the slot; the default button resets it.
  ChooseSoundFile(k, kSoundStop, "");
  EXPECT_EQ(k.config.sounds.SoundFiles[kSoundStop], "/other/x.wav");
  SetDefaultSoundFile(k, kSoundStop);
  EXPECT_EQ(k.config.sounds.SoundFiles[kSoundStop], "stop.wav");
  SetDefaultSoundFile(k, 9);  // ignored
}

// The choose button of the parameters panel's third page: the dialog opens in the Sounds
// folder on the slot's file, and only a chosen file changes the slot.
TEST_F(SoundsTest, TheChooseButtonOpensTheDialogOnTheSlotsFile) {
  k.config.ResourceFolders[kSounds] = (data / "Sounds").string();
  host.fileChoices.push_back(std::nullopt);
  BrowseSoundFile(k, kSoundCut);
  ASSERT_EQ(host.openDialogs.size(), 1u);
  const FileDialogRequest& request = host.openDialogs.front();
  EXPECT_EQ(request.folder, (data / "Sounds").string());
  EXPECT_EQ(request.fileName, SoundFileToPlay(k, kSoundCut));
  EXPECT_EQ(request.defaultExtension, "wav");
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].patterns, std::vector<std::string>{"*.wav"});
  EXPECT_EQ(k.config.sounds.SoundFiles[kSoundCut], "cut.wav");

  host.fileChoices.push_back(FileDialogChoice{"/elsewhere/snip.wav", 1});
  BrowseSoundFile(k, kSoundCut);
  EXPECT_EQ(k.config.sounds.SoundFiles[kSoundCut], "/elsewhere/snip.wav");
  BrowseSoundFile(k, 6);  // no such slot: no dialog
  EXPECT_EQ(host.openDialogs.size(), 2u);
}

TEST_F(SoundsTest, SettingsGiveTheSlotsTheSwitchAndTheIconAndAreWrittenBack) {
  WriteFile(LocalIni(),
            "[Parametres]\r\nSon=Non\r\n[Apparence]\r\nVoirSon=non\r\n"
            "[Sons]\r\nKey=\\Sounds\\tick.wav\r\nPrinter=\r\nStop=/abs/halt.wav\r\n");
  k.config.sounds.SoundFiles[kSoundPrinter] = "left over.wav";
  LoadConfiguration(k);
  const SoundSettings& s = k.config.sounds;
  EXPECT_FALSE(s.SoundOn);
  EXPECT_FALSE(s.SpeakerShown);
  const std::array<std::string, kSoundSlots> expected{"\\Sounds\\tick.wav", "printer.wav", "cut.wav",
                                                      "slide.wav",          "button.wav",  "/abs/halt.wav"};
  EXPECT_EQ(s.SoundFiles, expected);

  ToggleSound(k);
  SaveConfiguration(k);
  const std::string ini = ReadFile(LocalIni());
  for (const char* line : {"Son=Oui", "VoirSon=Non", "Key=\\Sounds\\tick.wav", "Printer=printer.wav", "Stop=/abs/halt.wav"})
    EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;

  // A store without the keys: sounds on, the icon shown, the default files.
  fs::remove(LocalIni());
  LoadConfiguration(k);
  EXPECT_TRUE(s.SoundOn);
  EXPECT_TRUE(s.SpeakerShown);
  EXPECT_EQ(s.SoundFiles, SoundSettings{}.SoundFiles);
}

}  // namespace
}  // namespace korva
