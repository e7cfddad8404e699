// The button pictures: the built-in ones from the resource archive, the overrides named by
// the look, and what a missing or broken override leaves.
#include "themes/button_images.h"

#include <gtest/gtest.h>

#include <string>

#include "config/load_configuration.h"
#include "core/korva.h"
#include "skins/skins_fixture.h"

namespace korva::testing {
namespace {

// The order matters: the first test pairs these names with its list of picture fields index by
// index, and the constructor makes one archive member from each. A new picture needs its name here
// and its field at the same place there.
constexpr const char* kBuiltIns[] = {"module.ico", "config.ico", "tilogo.ico", "son_yes.ico", "son_no.ico", "cut.ico",
                                     "stop.ico",   "trace.ico",  "on.bmp",     "off.bmp",     "advance.ico"};

class ButtonImagesTest : public SkinsTest {
 protected:
  // Puts a small picture for each built-in name in korva.img before the test body runs, since the
  // load takes the built-in pictures from there. The content follows the extension: on.bmp becomes
  // a 20 by 10 bitmap, stop.ico an icon.
  ButtonImagesTest() {
    std::vector<std::pair<std::string, std::string>> members;
    for (const char* name : kBuiltIns) {
      const std::string n = name;
      members.emplace_back(n, n.ends_with(".bmp") ? Bmp(20, 10) : Ico(32));
    }
    MakeZip(program / "korva.img", members);
    buttons = data / "Buttons";
    fs::create_directories(buttons);
  }
  std::string BuiltIn(const char* name) const { return (temp / name).string(); }
  std::string Picture(const char* name, const std::string& content) {
    WriteFile(buttons / name, content);
    return (buttons / name).string();
  }

  fs::path buttons;
};

TEST_F(ButtonImagesTest, WithoutOverridesEveryButtonShowsItsBuiltInPicture) {
  LoadButtonImages(k);
  const ButtonPictures& p = k.themes.pictures;
  // The field names can mislead: Config2 goes with config.ico, while Config, the eighth, goes with
  // trace.ico.
  const std::string* shown[] = {&p.Module, &p.Config2, &p.TIlogo, &p.s_y, &p.s_n, &p.I_Cut,
                                &p.I_Stop, &p.Config,  &p.I_On,   &p.I_Off, &p.I_Adv};
  for (std::size_t i = 0; i < std::size(kBuiltIns); ++i) EXPECT_EQ(*shown[i], BuiltIn(kBuiltIns[i])) << kBuiltIns[i];
  EXPECT_EQ(k.shell.layout.AdvanceButtonLeftInPrinter, 330);
  EXPECT_GT(host.eventsProcessed, 0);
}

TEST_F(ButtonImagesTest, AnOverrideThatIsMissingOrBrokenKeepsTheBuiltInOthersAreOverridden) {
  ButtonImages& b = k.themes.buttons;
  b.ModuleButtonImage = Picture("mine.ico", Ico(16));
  b.CutButtonImage = (buttons / "not-there.ico").string();
  // This file exists and has bytes, but 300 times 0x5A is no icon: being there is not enough for
  // an override to be taken.
  b.StopButtonImage = Picture("garbage.ico", std::string(300, '\x5a'));
  b.AdvanceButtonImage = Picture("cut-short.bmp", Bmp(20, 20).substr(0, 80));
  b.LogoButtonImage = "   " + Picture("logo.bmp", Bmp(8, 8)) + "  ";  // kept with blanks around it
  LoadButtonImages(k);
  const ButtonPictures& p = k.themes.pictures;
  EXPECT_EQ(p.Module, b.ModuleButtonImage);
  // The blanks around the setting are cut off before the path is used.
  EXPECT_EQ(p.TIlogo, (buttons / "logo.bmp").string());
  EXPECT_EQ(p.I_Cut, BuiltIn("cut.ico"));
  EXPECT_EQ(p.I_Stop, BuiltIn("stop.ico"));
  EXPECT_EQ(p.I_Adv, BuiltIn("advance.ico"));
  EXPECT_EQ(p.Config2, BuiltIn("config.ico"));

  // A setting emptied again brings back the built-in picture.
  b.ModuleButtonImage.clear();
  LoadButtonImages(k);
  EXPECT_EQ(k.themes.pictures.Module, BuiltIn("module.ico"));
}

TEST_F(ButtonImagesTest, TheSpeakerAndTheTraceSwitchShowTheOverridesOfTheirState) {
  ButtonImages& b = k.themes.buttons;
  b.SoundOffImage = Picture("quiet.ico", Ico(16));
  b.OnSwitchImage = Picture("up.bmp", Bmp(4, 4));
  b.OffSwitchImage = Picture("down.bmp", Bmp(4, 4));
  LoadButtonImages(k);
  // One load serves all the states: the picture is chosen from SoundOn and TraceOn at each call.
  // No sound-on override is set, so that state falls back to son_yes.ico.
  k.config.sounds.SoundOn = false;
  EXPECT_EQ(SpeakerPicture(k), b.SoundOffImage);
  k.config.sounds.SoundOn = true;
  EXPECT_EQ(SpeakerPicture(k), BuiltIn("son_yes.ico"));
  k.machine.run.TraceOn = true;
  EXPECT_EQ(TraceSwitchPicture(k), b.OnSwitchImage);
  k.machine.run.TraceOn = false;
  EXPECT_EQ(TraceSwitchPicture(k), b.OffSwitchImage);
}

TEST_F(ButtonImagesTest, ADamagedArchiveLeavesButtonsBlankAndAdvanceAsItWas) {
  LoadButtonImages(k);
  // The pictures unpacked by the first load go too, or they could stand in for the members the new
  // archive lacks. Module then ends empty, while I_Adv keeps its old path.
  fs::remove_all(temp);
  fs::create_directories(temp);
  MakeZip(program / "korva.img", {{"readme.txt", "no pictures"}});
  LoadButtonImages(k);
  EXPECT_EQ(k.themes.pictures.Module, "");
  EXPECT_EQ(k.themes.pictures.I_Adv, BuiltIn("advance.ico"));  // the picture it had
}

TEST_F(ButtonImagesTest, TheAdvanceButtonStandsInTheWellOfItsSide) {
  // R in either case gives 4300; L, an empty value and an unknown letter all give 330.
  const struct {
    const char* stored;
    int left;
  } cases[] = {{"R", 4300}, {"r", 4300}, {"L", 330}, {"", 330}, {"X", 330}};
  for (const auto& c : cases) {
    WriteFile(data / "korva.ini", std::string("[Boutons]\nPositAdv=") + c.stored + "\n");
    LoadConfiguration(k);
    EXPECT_EQ(k.shell.layout.AdvanceButtonLeftInPrinter, c.left) << c.stored;
    EXPECT_FALSE(k.notBuilt.Called("LoadButtonImages"));
  }
}

TEST_F(ButtonImagesTest, TheSettingsNameTheOverrides) {
  Picture("mine.ico", Ico(16));
  // The settings hold bare names, so the folder must be set before the load: mine.ico is found
  // there, and gone.ico, never written, leaves the built-in.
  k.config.ResourceFolders[kButtons] = buttons.string();
  WriteFile(data / "korva.ini", "[Boutons]\nModule=mine.ico\nStop=gone.ico\n");
  LoadConfiguration(k);
  EXPECT_EQ(k.themes.pictures.Module, (buttons / "mine.ico").string());
  EXPECT_EQ(k.themes.pictures.I_Stop, BuiltIn("stop.ico"));
}

}  // namespace
}  // namespace korva::testing
