// Whole key sequences clicked on the keyboard, and the guards of the key path: a running
// program, a program waiting for a key, covered user keys, no key, learn and alpha modes.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "config/paths.h"
#include "keyboard/keyboard_fixture.h"
#include "machine/calculator_error.h"
#include "machine/registers.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

using testing::KeyboardTest;

struct SequenceCase {
  const char* keys;
  double x;
};

TEST_F(KeyboardTest, KeySequencesCompute) {
  const SequenceCase cases[] = {
      {"2 + 3 * 4 =", 14},
      {"2 + ( 3 + CLR 4 =", 4},          // CLR drops the pending operations
      {"5 STO + 3 =", 8},                // + cancels STO and adds
      {"8 INV y^x 3 =", 2},              // INV y^x is the root
      {"2 y^x 10 =", 1024},
      {"7 INV / 3 =", 1},                // INV / is the modulo
      {"7 2nd 2nd / 3 =", 1},            // and so is MOD on the third layer
      {"100 2nd lnx", 2},                // 2nd lnx is log
      {"100 2nd lnx +/-", -2},           // the layer goes after one key
      {"1 . 5 EE 3 +/- =", 0.0015},
      {"9 CE 4 - 1 =", 3},
      {"( 1 + 2 ) * 3 =", 9},
      {"2 . 75 2nd )", 2},                // INT
      {"2 . 75 2nd 2nd )", 0.75},         // FRC: INT with the third layer still set
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Click("CLR");
    Keys(c.keys);
    EXPECT_DOUBLE_EQ(k.machine.XRegister, c.x);
    EXPECT_EQ(Layer(), "");
  }
}

TEST_F(KeyboardTest, WriOnTheErrorValueDoesNothing) {
  k.machine.XRegister = kErrorValue;
  Keys("INV 2nd R/S");
  EXPECT_EQ(k.keyboard.KeyCode, "96");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "INV");
  Keys("2 2nd R/S");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
}

TEST_F(KeyboardTest, ResultIsShownOnTheDisplay) {
  Keys("2 + 3 * 4 =");
  EXPECT_EQ(Shown(), "14.");
}

TEST_F(KeyboardTest, SecondAndThirdLayers) {
  Click("2nd");
  EXPECT_EQ(Layer(), "2nd");
  Click("2nd");
  EXPECT_EQ(Layer(), "3rd");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Third);
  Click("2nd");
  EXPECT_EQ(Layer(), "");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);

  // The 3rd key switches the third layer on and off.
  Click("3rd");
  EXPECT_EQ(Layer(), "3rd");
  Click("3rd");
  EXPECT_EQ(Layer(), "");

  // A right click on 2nd is a second press of 2nd.
  Click("R:2nd");
  EXPECT_EQ(Layer(), "3rd");
  Click("2nd");
  EXPECT_EQ(Layer(), "");

  // INV stays on across the layers until the function that honours it.
  Keys("8 INV 2nd 2nd 2nd");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "INV");
  EXPECT_EQ(Layer(), "");
  Keys("y^x 3 =");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 2);
}

TEST_F(KeyboardTest, SecondKeyOfASkinWithAThirdKey) {
  std::string templ = (std::filesystem::temp_directory_path() / "korva-keys-XXXXXX").string();
  const std::filesystem::path skins = ::mkdtemp(templ.data());
  testing::WriteFile(skins / "Mine4.bmp", "BM");
  k.config.ResourceFolders[kSkins] = skins.string();
  k.skins.SkinName = "Mine";
  k.skins.Picture4.Visible = true;

  Click("2nd");
  EXPECT_EQ(Layer(), "2nd");
  Click("2nd");  // both layers go off: the third layer is the 3rd key's
  EXPECT_EQ(Layer(), "");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  PressThirdKey(k);
  EXPECT_EQ(Layer(), "3rd");
  std::filesystem::remove_all(skins);
}

TEST_F(KeyboardTest, RightClickPressesTheSecondFunction) {
  Keys("100");
  Click("R:lnx");
  EXPECT_EQ(k.keyboard.KeyCode, "28");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 2);
  EXPECT_EQ(Layer(), "");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
}

TEST_F(KeyboardTest, ARunningProgramTakesOnlyRunStop) {
  Keys("5");
  k.machine.run.ProgramRunning = true;
  Keys("3 + CLR");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 5);
  Click("R:sqrt");  // a dropped right click leaves no 2nd layer behind
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  EXPECT_EQ(k.keyboard.KeyCode, "39");

  Click("R/S");
  EXPECT_EQ(k.keyboard.KeyCode, "91");
  k.machine.run.ProgramRunning = false;
  Keys("3");  // the refused keys left the entry as it was
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 53);
}

TEST_F(KeyboardTest, AWaitingProgramTakesDigitsAndFewKeys) {
  k.keyboard.KeyWaitState = KeyWait::Waiting;
  Click("7");  // answers the wait; the resumed run (of an empty program) ends the wait
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 7);
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);

  k.keyboard.KeyWaitState = KeyWait::Waiting;
  Keys("x2 STO 2nd +");  // ignored: the program keeps waiting
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::Waiting);
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 7);
  EXPECT_EQ(Layer(), "");
  EXPECT_EQ(Prompt(), "");

  Click("R/S");  // abandons the wait, nothing runs
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 7);

  k.keyboard.KeyWaitState = KeyWait::Waiting;
  Click("CLR");  // clears as usual
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 0);

  k.keyboard.KeyWaitState = KeyWait::Waiting;
  Click("R:A");  // a new run at A' (no such label here: the display blinks)
  EXPECT_EQ(k.keyboard.KeyCode, "16");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  EXPECT_DOUBLE_EQ(k.machine.XRegister, kErrorValue);

  // Typed characters: a digit answers, anything else is ignored.
  k.keyboard.KeyWaitState = KeyWait::Waiting;
  EXPECT_FALSE(KeyWhileProgramWaits(k, kTypedCharacter, "A"));
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::Waiting);
  EXPECT_TRUE(KeyWhileProgramWaits(k, kTypedCharacter, "4"));
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::Resuming);

  // LRN and RST end the wait too and act as they do in calculator mode.
  k.keyboard.KeyWaitState = KeyWait::Waiting;
  Click("LRN");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  EXPECT_TRUE(k.keyboard.LrnMode);
  Click("LRN");
  k.keyboard.KeyWaitState = KeyWait::Waiting;
  Click("RST");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
}

TEST_F(KeyboardTest, CoveredUserKeysAndNoKeyAreDropped) {
  Keys("5");
  k.skins.CacheFonc[0].Visible = true;
  Click("A");
  Click("R:A");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 5);  // no run, no error
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);

  k.keyboard.KeyWaitState = KeyWait::Waiting;
  Click("A");  // also while a program waits
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::Waiting);
  k.keyboard.KeyWaitState = KeyWait::None;

  // The third-layer code of the key is not covered.
  Keys("2nd 2nd A");
  EXPECT_EQ(k.keyboard.KeyCode, "3A");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, kErrorValue);

  // A click between keys is no key and changes nothing.
  Click("CLR");
  Keys("5 2nd");
  PressKeyboardAt(k, kLeftButton, 0, 1300, 4700);
  EXPECT_EQ(k.keyboard.KeyCode, "ZZ");
  EXPECT_EQ(Layer(), "2nd");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Second);
  PressKeyboardAt(k, kRightButton, 0, 1300, 4700);
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Second);
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 5);
}

TEST_F(KeyboardTest, UserKeysRunFromTheirLabel) {
  // Without the label: the display blinks and no key stays refused.
  Keys("5 B");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, kErrorValue);
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_EQ(Prompt(), "");

  // With the label the run starts from it; when it returns the calculator takes keys.
  Click("CLR");
  SetStep(k, 0, "76", "LBL");
  SetStep(k, 1, "12", "B  ");
  k.program.area.UserLastStep = 1;
  host.shown.clear();
  Keys("5 B");
  ASSERT_FALSE(host.shown.empty());
  EXPECT_EQ(host.shown.front().prompt, "B  ");
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_EQ(Prompt(), "");
  Keys("+ 1 =");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 6);
}

TEST_F(KeyboardTest, LearnAndAlphaModesTakeTheirKeys) {
  Keys("5");
  k.keyboard.LrnMode = true;
  Keys("3 +");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 5);
  k.keyboard.LrnMode = false;

  // 2nd, 2nd, INV: the alphanumeric mode; its keys type, "YY" still switches the layer.
  Keys("2nd 2nd INV");
  EXPECT_TRUE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "Alpha");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  Keys("3 +");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 5);
  Click("3rd");
  EXPECT_EQ(Layer(), "3rd");
}

// Every key of every layer, in calculator mode and in the alphanumeric mode, with x at each
// edge that an instruction's arithmetic meets (negative, zero, 1E15 and beyond, the error
// value): no error leaves the key path, and a key that fails shows the calculator's error.
// Each key is followed by two digits, which complete the operand it may prompt for.
TEST(KeyPathEdges, NoErrorLeavesAnyKeyOfAnyLayer) {
  const double edges[] = {-1, -0.5, 0, 1e15, 1e16, kErrorValue, -kErrorValue};
  struct Layer {
    const char* name;
    int shift;
    bool alpha;
  };
  const Layer layers[] = {{"primary", 0, false}, {"2nd", 2, false}, {"3rd", 3, false},
                          {"alpha", 0, true},    {"alpha 3rd", 3, true}};
  const int columns[] = {0, 1, 2, 3, 4, 10};
  const KeyPosition one = testing::KeyNames().at("1");
  const KeyPosition two = testing::KeyNames().at("2");
  testing::TempFolder folder("korva-key-edges");
  for (const Layer& layer : layers) {
    for (const double x : edges) {
      for (int row = 0; row < 9; ++row) {
        for (const int column : columns) {
          SCOPED_TRACE(::testing::Message() << layer.name << " row " << row << " column " << column << " x " << x);
          testing::FakeHost host;
          Korva k(host);
          k.config.env.ProgramFolder = (folder.path() / "program").string();
          k.config.TempFolder = (folder.path() / "tmp").string();
          k.config.DataFolder = folder.path().string();
          k.printer.paper.PrintFile.PrinterFileFolder = folder.path().string() + "/";
          ClearKey(k);
          k.config.sounds.SoundOn = true;
          k.keyboard.AlphaMode = layer.alpha;
          k.machine.XRegister = x;
          k.machine.TRegister = x;
          EXPECT_NO_THROW({
            SetKeyPosition(k, {row, column, layer.shift});
            PressKey(k);
            for (const KeyPosition& digit : {one, two}) {
              SetKeyPosition(k, digit);
              PressKey(k);
            }
          });
        }
      }
    }
  }
}

// SND (third layer: the note of x) with x outside the note numbers is the calculator's
// error, and the third layer goes as after any key.
TEST_F(KeyboardTest, SoundOfANumberOutsideTheNotesIsTheCalculatorsError) {
  k.config.sounds.SoundOn = true;
  for (const double x : {-1.0, 1e15, 2e20}) {
    SCOPED_TRACE(x);
    Click("CLR");
    k.machine.XRegister = x;
    SetKeyPosition(k, {8, 4, 3});
    EXPECT_NO_THROW(PressKey(k));
    EXPECT_EQ(k.keyboard.KeyCode, "1B");
    EXPECT_EQ(k.machine.XRegister, kErrorValue);
    EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  }
}

}  // namespace
}  // namespace korva
