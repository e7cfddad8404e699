// The skins that come in korva.img: each is a whole skin the loader takes without falling
// back, in its own entry mode and digit set, and its keys stand where the key frame finds
// them.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/paths.h"
#include "keyboard/key_position.h"
#include "skins/picture_file.h"
#include "skins/skin_loader.h"
#include "skins_fixture.h"

namespace korva::testing {
namespace {

class ShippedSkinsTest : public SkinsTest {
 protected:
  void SetUp() override {
    // The real archive, and its skins in the Skins folder as the start-up puts them there.
    fs::copy_file(fs::path(KORVA_PROGRAM_DIR) / "korva.img", program / "korva.img",
                  fs::copy_options::overwrite_existing);
    UnpackArchiveMembers((program / "korva.img").string(), skins.string(),
                         [](const std::string& member) -> std::optional<std::string> {
                           if (!member.starts_with("Skins/")) return std::nullopt;
                           return member.substr(6);
                         });
    k.skins.ModeAuto = true;
  }
  std::string SkinPicture(const std::string& file) { return (skins / file).string(); }
};

struct Shipped {
  const char* name;
  EntryMode mode;
  const char* digits;
};

constexpr Shipped kShipped[] = {
    {"Ti58Classic", EntryMode::Aos, "Red"},
    {"Ti58cRPN", EntryMode::Rpn, "Red"},
    {"Nightth", EntryMode::Aos, "Green"},
};

TEST_F(ShippedSkinsTest, EachLoadsWholeInItsModeAndFindsItsKeys) {
  // The built-in keyboard picture gives the size every keyboard of ours has.
  ApplySkin(k);
  const int keyboardWidth = k.skins.Picture1c.PictureWidth;
  const int keyboardHeight = k.skins.Picture1c.PictureHeight;
  ASSERT_GT(keyboardWidth, 0);

  for (const Shipped& s : kShipped) {
    SCOPED_TRACE(s.name);
    const std::string name = s.name;
    // Start from the other mode, so that the skin's own mode shows.
    k.machine.CalcMode = s.mode == EntryMode::Rpn ? EntryMode::Aos : EntryMode::Rpn;
    k.skins.SkinName = name;
    ApplySkin(k);

    EXPECT_EQ(k.skins.SkinName, name);  // no fallback to the built-in skin
    EXPECT_EQ(k.skins.Picture1.Picture, SkinPicture(name + "1.bmp"));
    EXPECT_EQ(k.skins.Picture1c.Picture, SkinPicture(name + "2.bmp"));
    for (const FaceControl& cover : k.skins.CacheFonc) EXPECT_EQ(cover.Picture, SkinPicture(name + "3.bmp"));
    EXPECT_EQ(k.skins.Picture4.Picture, SkinPicture(name + "4.bmp"));
    EXPECT_TRUE(SkinHasThirdFunctionImage(k, name));
    EXPECT_EQ(k.skins.Picture1c.PictureWidth, keyboardWidth);
    EXPECT_EQ(k.skins.Picture1c.PictureHeight, keyboardHeight);
    EXPECT_EQ(k.machine.CalcMode, s.mode);
    EXPECT_EQ(k.skins.glyphs.DigitSetName, s.digits);

    // The built-in key frame and display.
    const FaceControl& frame = k.skins.carrebase;
    EXPECT_EQ(frame.Top, 480);
    EXPECT_EQ(frame.Height, 435);
    EXPECT_EQ(frame.Left, 600);
    EXPECT_EQ(frame.Width, 645);
    EXPECT_EQ(k.machine.display.D[0].Top, 420);
    EXPECT_EQ(k.machine.display.D[11].Height, 720);
    EXPECT_EQ(k.skins.HitZone, KeyHitZone::Single);

    // The middle of each drawn key (the keys are 645 x 435 twips, 865 and 680 apart from
    // 600, 480) is that key.
    for (int row = 0; row < 9; ++row) {
      for (int column = 0; column < 5; ++column) {
        PointAtKeyboard(k, 0, 0, 600 + 865 * column + 322, 480 + 680 * row + 217);
        EXPECT_EQ(k.keyboard.KeyRow, row) << "row " << row << " column " << column;
        EXPECT_EQ(k.keyboard.KeyColumn, column) << "row " << row << " column " << column;
      }
    }
  }
}

TEST_F(ShippedSkinsTest, EachIsListedWithTheSkinsOfItsMode) {
  ListSkins(k, "");
  const std::set<std::string> aos(k.skins.Combo6Items.begin(), k.skins.Combo6Items.end());
  k.skins.Qsk[0].Selected = false;
  k.skins.Qsk[1].Selected = true;
  ListSkins(k, "");
  const std::set<std::string> rpn(k.skins.Combo6Items.begin(), k.skins.Combo6Items.end());
  for (const Shipped& s : kShipped) {
    SCOPED_TRACE(s.name);
    const bool inRpnList = s.mode == EntryMode::Rpn;
    EXPECT_EQ(rpn.count(s.name), inRpnList ? 1u : 0u);
    EXPECT_EQ(aos.count(s.name), inRpnList ? 0u : 1u);
  }
}

}  // namespace
}  // namespace korva::testing
