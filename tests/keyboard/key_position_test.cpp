// Key positions: the code of a position on each layer, the keyboard hit test with its
// outline, the card picture and the user-key labels.
#include <gtest/gtest.h>

#include <string_view>

#include "instructions/instruction_table.h"
#include "keyboard/calc_mode_dispatch.h"
#include "keyboard/key_path.h"
#include "keyboard/key_position.h"
#include "keyboard/keyboard_fixture.h"
#include "machine/machine_state.h"
#include "core/korva.h"

namespace korva {
namespace {

// The hit zones as the tables write them: "X" single labels, "B" the key under double
// labels, "T" the upper strip.
KeyHitZone Zone(const char* z) {
  const std::string_view name = z;
  if (name == "B") return KeyHitZone::DoubleKey;
  if (name == "T") return KeyHitZone::DoubleUpperStrip;
  return KeyHitZone::Single;
}

using testing::KeyboardTest;

struct CodeCase {
  int row;
  int column;
  int shift;
  const char* zone;
  const char* code;
};

TEST_F(KeyboardTest, CodeOfEveryRowAndLayer) {
  const CodeCase cases[] = {
      // The user keys: the upper strip of double labels gives the 2nd code, also over the
      // third layer.
      {0, 0, 0, "X", "11"}, {0, 0, 2, "X", "16"}, {0, 0, 3, "X", "3A"}, {0, 4, 2, "X", "10"},
      {0, 4, 3, "B", "3E"}, {0, 0, 0, "T", "16"}, {0, 0, 3, "T", "16"}, {0, 2, 0, "B", "13"},
      // Keys with and without a code on the third layer.
      {1, 1, 2, "X", "82"}, {1, 2, 2, "X", "28"}, {1, 2, 3, "X", "23"}, {1, 4, 3, "X", "1F"},
      {2, 0, 3, "X", "1D"}, {2, 1, 3, "X", "32"}, {2, 2, 3, "X", "1X"}, {2, 4, 2, "X", "30"},
      {3, 1, 0, "X", "42"}, {3, 4, 2, "X", "40"}, {3, 4, 3, "X", "1K"}, {3, 0, 3, "X", "1L"},
      {4, 0, 3, "X", "51"}, {4, 3, 3, "X", "1Y"}, {4, 4, 0, "X", "55"}, {4, 4, 3, "X", "1M"},
      // Digits always have two characters.
      {5, 1, 0, "X", "07"}, {5, 2, 3, "X", "2A"}, {5, 4, 3, "X", "65"}, {6, 2, 2, "X", "78"},
      {6, 2, 3, "X", "2F"}, {6, 3, 3, "X", "2E"}, {7, 0, 2, "X", "86"}, {7, 3, 3, "X", "1C"},
      {8, 1, 0, "X", "00"}, {8, 1, 3, "X", "2I"}, {8, 3, 3, "X", "94"}, {8, 4, 2, "X", "90"},
      // No key: the 3rd key's column outside its row, between keys, the card away from its
      // labels. The 3rd key gives "YY" whether or not it is shown.
      {2, 10, 0, "X", "ZZ"}, {9, 9, 0, "X", "ZZ"}, {0, -99, 0, "X", "ZZ"}, {3, 9, 0, "X", "ZZ"},
      {1, 10, 0, "X", "YY"}, {1, 10, 2, "X", "YY"},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.column << " layer " << c.shift << " zone " << c.zone);
    k.skins.HitZone = Zone(c.zone);
    SetKeyPosition(k, {c.row, c.column, c.shift});
    KeyPositionToCode(k);
    EXPECT_EQ(k.keyboard.KeyCode, c.code);
  }
}

// The key grid comes from the key positions of the instruction table; this is the grid as
// it was written out by hand before, each key's codes on the primary, 2nd and third
// layers ("" where the key has no code of that layer).
TEST(KeyGrid, TableGivesTheHandWrittenGrid) {
  const char* const grid[9][5][3] = {
      {{"11", "16", "3A"}, {"12", "17", "3B"}, {"13", "18", "3C"}, {"14", "19", "3D"}, {"15", "10", "3E"}},
      {{"21", "", ""}, {"22", "82", ""}, {"23", "28", ""}, {"24", "29", ""}, {"25", "20", "1F"}},
      {{"31", "36", "1D"}, {"32", "37", ""}, {"33", "38", "1X"}, {"34", "39", ""}, {"35", "30", ""}},
      {{"41", "46", "1L"}, {"42", "47", "1H"}, {"43", "48", "1I"}, {"44", "49", "1J"}, {"45", "40", "1K"}},
      {{"51", "56", ""}, {"52", "57", "2G"}, {"53", "58", "2H"}, {"54", "59", "1Y"}, {"55", "50", "1M"}},
      {{"61", "66", "1R"}, {"07", "67", "1N"}, {"08", "68", "2A"}, {"09", "69", "2B"}, {"65", "60", ""}},
      {{"71", "76", "1P"}, {"04", "77", "2C"}, {"05", "78", "2F"}, {"06", "79", "2E"}, {"75", "70", "1V"}},
      {{"81", "86", ""}, {"01", "87", "2D"}, {"02", "88", "1G"}, {"03", "89", "1C"}, {"85", "80", "1T"}},
      {{"91", "96", "1A"}, {"00", "97", "2I"}, {"93", "98", "1E"}, {"94", "99", ""}, {"95", "90", "1B"}},
  };
  const int layers[3] = {0, 2, 3};
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 5; ++column) {
      for (int l = 0; l < 3; ++l) {
        const int code = CodeAtKey(row, column, layers[l]);
        const std::string_view text = code == kNoCode ? std::string_view{} : InstructionOf(code).key;
        EXPECT_EQ(text, grid[row][column][l]) << row << "," << column << " layer " << layers[l];
      }
    }
  }
  // Off the keyboard and on a layer that does not exist, no key carries a code.
  EXPECT_EQ(CodeAtKey(9, 0, 0), kNoCode);
  EXPECT_EQ(CodeAtKey(0, 5, 0), kNoCode);
  EXPECT_EQ(CodeAtKey(1, 10, 0), kNoCode);
  EXPECT_EQ(CodeAtKey(0, 0, 1), kNoCode);
}

TEST_F(KeyboardTest, SecondKeyCodes) {
  struct Case {
    int shift;
    const char* previous;
    int waiting;  // the instruction waiting for its operand
    bool thirdKeyShown;
    const char* code;
  };
  const Case cases[] = {
      {0, "33", kNoCode, false, "21"},
      {2, "21", kNoCode, false, "XX"},       // a second 2nd: the third-layer toggle
      {2, "XX", kNoCode, false, "21"},       // after the toggle it is a plain 2nd again
      {2, "21", CodeOf("GTO"), false, "YY"},  // a branch waits for its label
      {2, "21", CodeOf("EQ"), false, "YY"},
      {3, "XX", kNoCode, false, "XX"},       // the third layer goes off
      {3, "XX", kNoCode, true, "21"},        // with the 3rd key shown, 2nd is only 2nd
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "layer " << c.shift << " after " << c.previous << " waiting " << c.waiting);
    k.keyboard.KeyCode = c.previous;
    k.instructions.pending.Waiting = {c.waiting, false};
    k.skins.Picture4.Visible = c.thirdKeyShown;
    SetKeyPosition(k, {1, 0, c.shift});
    KeyPositionToCode(k);
    EXPECT_EQ(k.keyboard.KeyCode, c.code);
  }
}

// In learn mode, 2nd 2nd on an SB* step (SBR IND keyed, merged into one step) gives SB*
// again; anywhere else it is the third-layer toggle.
TEST_F(KeyboardTest, SecondTwiceOnAnIndirectCallStepInLearnMode) {
  Keys("LRN SBR R:y^x BST");
  ASSERT_EQ(Prompt(), "SB*");
  Keys("2nd 2nd");
  EXPECT_EQ(k.keyboard.KeyCode, "26");

  // Out of learn mode the step under the pointer does not count.
  Keys("LRN 2nd 2nd");
  EXPECT_EQ(k.keyboard.KeyCode, "XX");
}

TEST_F(KeyboardTest, SecondTwiceCancelsAPromptButKeepsABranch) {
  Keys("STO");
  ASSERT_EQ(Prompt(), "STO __");
  ASSERT_EQ(k.instructions.pending.PendingRegisterArg, 1);
  SetKeyPosition(k, {1, 0, 2});
  KeyPositionToCode(k);
  EXPECT_EQ(k.keyboard.KeyCode, "XX");
  EXPECT_TRUE(k.instructions.pending.Waiting.Empty());
  EXPECT_EQ(k.instructions.pending.PendingRegisterArg, 0);
  EXPECT_EQ(Prompt(), "");

  ClearKey(k);
  Keys("GTO");
  ASSERT_EQ(Prompt(), "GTO ___");
  ASSERT_EQ(k.instructions.pending.PendingAddressArg, 1);
  SetKeyPosition(k, {1, 0, 2});
  KeyPositionToCode(k);
  EXPECT_EQ(k.keyboard.KeyCode, "YY");
  EXPECT_EQ(k.instructions.pending.PendingAddressArg, 1);
  EXPECT_EQ(Prompt(), "GTO ___");

  // The 3rd key cancels a prompt that is not a branch.
  ClearKey(k);
  Keys("STO");
  SetKeyPosition(k, {1, 10, 0});
  KeyPositionToCode(k);
  EXPECT_EQ(k.keyboard.KeyCode, "YY");
  EXPECT_EQ(Prompt(), "");
}

TEST_F(KeyboardTest, InvOnTheThirdLayerSwitchesTheAlphaModeOn) {
  k.skins.Picture4.Visible = true;
  k.keyboard.AlphaRegister = "HELLO     ";
  SetKeyPosition(k, {1, 1, 3});
  KeyPositionToCode(k);
  EXPECT_TRUE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.keyboard.KeyCode, "");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "Alpha");
  EXPECT_EQ(Prompt(), "HELLO     ");
  EXPECT_FALSE(k.skins.Picture4.Visible);
  EXPECT_TRUE(k.keyboard.ThirdKeyHiddenForAlpha);

  // After a branch an alphanumeric label follows it; the prompt keeps the direct name of an
  // indirect call or test.
  const struct {
    const char* keys;
    const char* prompt;
  } branches[] = {
      {"SBR", "SBR ~__"}, {"GTO", "GTO ~__"}, {"SBR R:y^x", "SBR ~__"}, {"R:7", "EQ ~__"}, {"R:7 R:y^x", "EQ ~__"},
  };
  for (const auto& b : branches) {
    SCOPED_TRACE(b.keys);
    ClearKey(k);
    k.keyboard.AlphaMode = false;  // the case before left the mode on
    Keys(b.keys);
    SetKeyPosition(k, {1, 1, 3});
    KeyPositionToCode(k);
    EXPECT_TRUE(k.keyboard.AlphaMode);
    EXPECT_EQ(Prompt(), b.prompt);
    EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  }
}

struct HitCase {
  const char* what;
  int x;
  int y;
  const char* zoneBefore;
  int row;
  int column;
  const char* zoneAfter;
  bool framed;
  int frameLeft;
  int frameTop;
  int frameHeight;
};

TEST_F(KeyboardTest, HitTestAndOutline) {
  // The built-in key frame: over row 0, column 0 at (600, 480), 645 x 435.
  const HitCase cases[] = {
      {"key 5", 2600, 4700, "X", 6, 2, "X", true, 600 + 2 * 865, 480 + 6 * 680, 435},
      {"column 0 sits 8 twips in", 700, 1300, "X", 1, 0, "X", true, 608, 480 + 680, 435},
      {"between two columns", 1300, 4700, "X", 6, 9, "X", false, 0, 0, 0},
      {"between two rows", 2600, 1000, "X", 9, 2, "X", false, 0, 0, 0},
      {"on a bound", 600, 4700, "X", 6, 9, "X", false, 0, 0, 0},
      {"label strip of single labels", 900, 300, "X", 9, 0, "X", false, 0, 0, 0},
      {"upper strip of double labels", 900, 300, "B", 0, 0, "T", true, 608, 240, 220},
      {"user key with double labels", 900, 700, "T", 0, 0, "B", true, 608, 480, 435},
      {"3rd key hidden", 330, 1300, "X", 1, 10, "X", false, 0, 0, 0},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    k.skins.HitZone = Zone(c.zoneBefore);
    k.skins.carre.Visible = true;
    PointAtKeyboard(k, 0, 0, c.x, c.y);
    EXPECT_EQ(k.keyboard.KeyRow, c.row);
    EXPECT_EQ(k.keyboard.KeyColumn, c.column);
    EXPECT_EQ(k.skins.HitZone, Zone(c.zoneAfter));
    EXPECT_EQ(k.skins.carre.Visible, c.framed);
    EXPECT_EQ(k.keyboard.KeyboardPointer, c.framed ? FacePointer::Key : FacePointer::Default);
    if (c.framed) {
      EXPECT_EQ(k.skins.carre.Left, c.frameLeft);
      EXPECT_EQ(k.skins.carre.Top, c.frameTop);
      EXPECT_EQ(k.skins.carre.Height, c.frameHeight);
      EXPECT_EQ(k.skins.carre.Width, 645);
    }
  }
}

TEST_F(KeyboardTest, PointerMovesTellThePointerViewOnly) {
  // The outline and the pointer repaint without the face's pictures.
  const struct {
    const char* what;
    void (*move)(Korva&);
  } moves[] = {
      {"over a key", [](Korva& c) { PointAtKeyboard(c, 0, 0, 2600, 4700); }},
      {"between keys", [](Korva& c) { PointAtKeyboard(c, 0, 0, 1300, 4700); }},
      {"over the 3rd key", PointAtThirdKey},
      {"over the card", [](Korva& c) { PointAtCard(c, 0, 0, 500, 800); }},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    const auto pointer = k.changes.Of(View::Pointer);
    const auto face = k.changes.Of(View::Face);
    m.move(k);
    EXPECT_NE(k.changes.Of(View::Pointer), pointer);
    EXPECT_EQ(k.changes.Of(View::Face), face);
  }
}

TEST_F(KeyboardTest, InoperativeCoveredAndThirdKeys) {
  // An inoperative key is no key; the upper strip above it is never inoperative.
  k.skins.KeyOperable[0][1] = false;
  k.skins.KeyOperable[3][1] = false;
  PointAtKeyboard(k, 0, 0, 1800, 2700);
  EXPECT_EQ(k.keyboard.KeyRow, 9);
  EXPECT_EQ(k.keyboard.KeyColumn, 9);
  EXPECT_FALSE(k.skins.carre.Visible);
  k.skins.HitZone = KeyHitZone::DoubleKey;
  PointAtKeyboard(k, 0, 0, 1800, 300);
  EXPECT_EQ(k.keyboard.KeyRow, 0);
  EXPECT_EQ(k.keyboard.KeyColumn, 1);
  EXPECT_TRUE(k.skins.carre.Visible);

  // A covered user key keeps its position but gets no outline.
  k.skins.HitZone = KeyHitZone::Single;
  k.skins.CacheFonc[2].Visible = true;
  PointAtKeyboard(k, 0, 0, 2600, 700);
  EXPECT_EQ(k.keyboard.KeyRow, 0);
  EXPECT_EQ(k.keyboard.KeyColumn, 2);
  EXPECT_FALSE(k.skins.carre.Visible);

  // The 3rd key, when shown, is framed.
  k.skins.Picture4.Visible = true;
  PointAtKeyboard(k, 0, 0, 330, 1300);
  EXPECT_TRUE(k.skins.carre.Visible);
  EXPECT_EQ(k.skins.carre.Left, 20);
  EXPECT_EQ(k.skins.carre.Top, 1160);
  PointAtThirdKey(k);
  EXPECT_TRUE(k.skins.carre.Visible);
  EXPECT_EQ(k.skins.carre.Left, 70);
  EXPECT_EQ(k.skins.carre.Top, 1170);
  EXPECT_EQ(k.skins.carre.Width, 545);
  EXPECT_EQ(k.skins.carre.Height, 405);
}

TEST_F(KeyboardTest, CardPictureBands) {
  k.skins.LabelEti[11].Caption = "Rate";   // B' on the upper band
  k.skins.LabelEti[17].Caption = "Total";  // C on the lower band
  struct Case {
    int x;
    int y;
    int column;
    FacePointer pointer;
  };
  const Case cases[] = {
      {1400, 450, 1, FacePointer::Key},      // B'
      {2400, 800, 2, FacePointer::Key},      // C
      {2400, 450, -99, FacePointer::NoDrop}, // C' has no text
      {1400, 620, -99, FacePointer::Default},  // between the bands
      {1900, 800, -99, FacePointer::Default},  // between two labels
      {4800, 800, -99, FacePointer::Default},  // right of the last label
  };
  SetKeyLayer(k, KeyLayer::Third);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    PointAtCard(k, 0, 0, c.x, c.y);
    EXPECT_EQ(k.keyboard.KeyRow, 0);
    EXPECT_EQ(k.keyboard.KeyColumn, c.column);
    EXPECT_EQ(k.keyboard.CardPointer, c.pointer);
    EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Third);  // moving over the card keeps the layer
  }
}

TEST_F(KeyboardTest, CardAndLabelClicksPressTheirUserKey) {
  k.skins.LabelEti[11].Caption = "Rate";
  k.skins.LabelEti[17].Caption = "Total";
  k.skins.LabelEti[3].Caption = "Sum";

  k.skins.Picture35.Visible = true;  // the skin chooser strip closes at a press
  PressCardAt(k, kLeftButton, 0, 1400, 450);
  EXPECT_EQ(k.keyboard.KeyCode, "17");
  EXPECT_FALSE(k.skins.Picture35.Visible);
  PressCardAt(k, kLeftButton, 0, 2400, 800);
  EXPECT_EQ(k.keyboard.KeyCode, "13");
  k.keyboard.KeyCode = "none";
  PressCardAt(k, kLeftButton, 0, 2400, 450);  // a label without text presses nothing
  EXPECT_EQ(k.keyboard.KeyCode, "none");

  struct Case {
    int index;
    const char* code;
  };
  for (const Case& c : {Case{3, "19"}, Case{11, "17"}, Case{17, "13"}}) {
    PressUserKeyLabel(k, c.index);
    EXPECT_EQ(k.keyboard.KeyCode, c.code) << c.index;
  }
  PressUserKeyLabel(k, 12);  // no text: inactive
  EXPECT_EQ(k.keyboard.KeyCode, "13");
  PressUserKeyLabel(k, 25);  // no such label
  EXPECT_EQ(k.keyboard.KeyCode, "13");
}

}  // namespace
}  // namespace korva
