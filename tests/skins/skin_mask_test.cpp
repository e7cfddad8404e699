// The skin mask: lines of fixed columns, painted in the window background colour.
#include "skins/skin_mask.h"

#include <gtest/gtest.h>

#include "skins/skin_loader.h"
#include "skins_fixture.h"

namespace korva::testing {
namespace {

TEST(SkinMask, LinesAndTheirShapes) {
  const std::string text =
      "TL L     0    0  100   50\r\n"  // box on the upper body
      "TR C  5305    0  200\r\n"       // arc, upper right
      "BL C     0 6600  300\n"         // arc on the keyboard, lower left
      "BR L  5000 6500 5305 6600\n"
      "CH L     0    0  705  100\n"    // box on each cover
      "CH C     0    0  100\n"         // covers take no arcs
      "tl L     0    0  100   50\n"    // codes are upper case only
      "TL l     0    0  100   50\n"
      "TL X     0    0  100   50\n"    // unknown kind
      "TL L   abc    0  100   50\n"    // a number that does not convert
      "TL L 32768    0  100   50\n"    // does not fit 16 bits
      "TL L     0    0  100\n"         // a box needs four numbers
      "\n"
      "TL\n"
      "BR L    -5   -5    5    5\n";
  const std::vector<MaskShape> shapes = ParseSkinMask(text);
  const std::vector<MaskShape> expected = {
      {MaskTarget::TopLeft, MaskShapeKind::Box, 0, 0, 100, 50},
      {MaskTarget::TopRight, MaskShapeKind::Arc, 5305, 0, 200, 0},
      {MaskTarget::BottomLeft, MaskShapeKind::Arc, 0, 6600, 300, 0},
      {MaskTarget::BottomRight, MaskShapeKind::Box, 5000, 6500, 5305, 6600},
      {MaskTarget::Covers, MaskShapeKind::Box, 0, 0, 705, 100},
      {MaskTarget::BottomRight, MaskShapeKind::Box, -5, -5, 5, 5},
  };
  EXPECT_EQ(shapes, expected);
}

class SkinMaskTest : public SkinsTest {};

TEST_F(SkinMaskTest, PaintsInTheBackgroundColourOnceWhateverTheCalls) {
  MakeSkin("Round");
  WriteFile(skins / "Round.msk",
            "TL C   200  200  200\n"
            "BR L  5000 6500 5305 6600\n"
            "CH L     0    0  705  100\n");
  k.skins.SkinName = "Round";
  k.skins.ImgFond.BackColor = 0x123456;
  ApplySkin(k);

  ASSERT_EQ(k.skins.Picture1.Drawing.size(), 1u);
  const DrawOp& arc = k.skins.Picture1.Drawing[0];
  EXPECT_EQ(arc.Kind, DrawKind::Arc);
  EXPECT_EQ(arc.Color, 0x123456u);
  EXPECT_DOUBLE_EQ(arc.StartTurn, 0.25);
  EXPECT_DOUBLE_EQ(arc.EndTurn, 0.5);
  ASSERT_EQ(k.skins.Picture1c.Drawing.size(), 1u);
  for (const auto& cover : k.skins.CacheFonc) {
    ASSERT_EQ(cover.Drawing.size(), 1u);
    EXPECT_EQ(cover.Drawing[0].Y2, 100);
  }

  const SkinsState once = k.skins;
  ApplySkinMask(k);
  EXPECT_EQ(k.skins, once);
}

TEST_F(SkinMaskTest, BuiltInSkinAndMissingFileHaveNoMask) {
  MakeSkin("Plain");
  WriteFile(skins / ".msk", "TL L     0    0  100   50\n");
  k.skins.SkinName = "Plain";
  ApplySkin(k);
  EXPECT_TRUE(k.skins.Picture1.Drawing.empty());
  k.skins.SkinName.clear();
  ApplySkin(k);
  EXPECT_TRUE(k.skins.Picture1.Drawing.empty());
}

}  // namespace
}  // namespace korva::testing
