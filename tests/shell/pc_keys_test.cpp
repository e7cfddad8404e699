// The PC keys: the function, arrow, page and edit keys press the calculator keys they stand
// for, Ctrl and AltGr are INV and 2nd, Esc cancels, the ALT and SHIFT ALT chords run the
// window's commands, and the keys keep the guards of a run and of a key wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "machine/registers.h"
#include "program/listing.h"
#include "program/program_keys.h"
#include "program/register_panel.h"
#include "program/program_fixture.h"
#include "shell/pc_keys.h"
#include "shell/window_commands.h"

namespace korva {
namespace {

constexpr PcKeyModifiers kNone{};
constexpr PcKeyModifiers kShiftOnly{.shift = true};
constexpr PcKeyModifiers kCtrlOnly{.ctrl = true};
constexpr PcKeyModifiers kAltOnly{.alt = true};
constexpr PcKeyModifiers kShiftAlt{.shift = true, .alt = true};
constexpr PcKeyModifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr PcKeyModifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr PcKeyModifiers kAll{.shift = true, .ctrl = true, .alt = true};

class PcKeysTest : public testing::ProgramTest {
 protected:
  void Key(PcKey key, PcKeyModifiers modifiers = kNone) { FormKeyDown(k, {key, modifiers}); }
  const std::string& Inv() const { return k.machine.display.Indicateur2.Caption; }
  const std::string& Layer() const { return k.machine.display.Indicateur1.Caption; }
  const std::string& Prompt() const { return k.machine.display.Indicateur3.Caption; }
  double Reg(int r) const { return ReadDataRegister(k, r); }
};

TEST_F(PcKeysTest, KeysStoreTheStepOfTheCalculatorKeyTheyStandFor) {
  const struct {
    const char* name;
    PcKey key;
    PcKeyModifiers modifiers;
    std::vector<std::string> steps;  // steps 0 and 1 afterwards
  } cases[] = {
      {"F1", PcKey::F1, kNone, {"11", "0"}},
      {"F5", PcKey::F5, kNone, {"15", "0"}},
      {"Shift+F1", PcKey::F1, kShiftOnly, {"3A", "0"}},
      {"F6", PcKey::F6, kNone, {"16", "0"}},
      {"F10", PcKey::F10, kNone, {"10", "0"}},
      {"F11", PcKey::F11, kNone, {"91", "0"}},
      {"F12", PcKey::F12, kNone, {"91", "0"}},
      {"Alt+F5 is F5", PcKey::F5, kAltOnly, {"15", "0"}},
      {"Ctrl", PcKey::Ctrl, kCtrlOnly, {"22", "0"}},
      {"Ctrl+Shift+F1", PcKey::F1, kCtrlShift, {"0", "0"}},
      {"Ctrl+Shift", PcKey::Ctrl, kCtrlShift, {"0", "0"}},
      {"Shift+Alt+F5", PcKey::F5, kShiftAlt, {"0", "0"}},
      {"a letter", PcKey::Q, kNone, {"0", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Keys("CP LRN");
    Key(c.key, c.modifiers);
    EXPECT_EQ(Codes(0, 1), c.steps);
    Keys("LRN");
  }
}

TEST_F(PcKeysTest, AltGrIsTheSecondLayerAndASecondAltGrSwitchesItOff) {
  Keys("CP LRN");
  Key(PcKey::AltGr, kCtrlAlt);
  EXPECT_EQ(Layer(), "2nd");
  Key(PcKey::F1);
  // Ctrl with Alt is AltGr too, as keyboards without the key give it.
  Key(PcKey::Ctrl, kCtrlAlt);
  Key(PcKey::Ctrl, kCtrlAlt);
  EXPECT_EQ(Layer(), "");
  Key(PcKey::F1);
  EXPECT_EQ(Codes(0, 2), (std::vector<std::string>{"16", "11", "0"}));
}

TEST_F(PcKeysTest, CtrlSwitchesInvOnAndOff) {
  Key(PcKey::Ctrl, kCtrlOnly);
  EXPECT_EQ(Inv(), "INV");
  Key(PcKey::Ctrl, kCtrlOnly);
  EXPECT_EQ(Inv(), "");
}

TEST_F(PcKeysTest, ArrowsStepAndPageKeysGoToTheEndsOfTheProgram) {
  Keys("CP LRN 1 2 3 4");
  Key(PcKey::Up);
  Key(PcKey::Up);
  EXPECT_EQ(k.program.ProgramPointer, 2);
  Key(PcKey::Down);
  EXPECT_EQ(k.program.ProgramPointer, 3);
  Key(PcKey::Home);
  EXPECT_EQ(k.program.ProgramPointer, 0);
  Key(PcKey::End);
  EXPECT_EQ(k.program.ProgramPointer, 3);
  Key(PcKey::PageUp);
  EXPECT_EQ(k.program.ProgramPointer, 0);
  Key(PcKey::PageDown);
  EXPECT_EQ(k.program.ProgramPointer, 3);
}

TEST_F(PcKeysTest, InsertAndDeleteEditStepsInLearnModeOnly) {
  Keys("CP LRN 1 2 3 BST BST");
  ASSERT_EQ(k.program.ProgramPointer, 1);
  Key(PcKey::Insert);
  EXPECT_EQ(Codes(0, 3), (std::vector<std::string>{"1", "0", "2", "3"}));
  host.sleeps.clear();
  Key(PcKey::Delete);
  EXPECT_EQ(Codes(0, 3), (std::vector<std::string>{"1", "2", "3", "0"}));
  // The user sees which step goes before it goes.
  ASSERT_FALSE(host.sleeps.empty());
  EXPECT_EQ(host.sleeps.front(), k.shell.TempoMs / 5);
  Keys("LRN");

  // Outside learn mode Insert does nothing and Delete is CLR.
  Keys("5 +");
  Key(PcKey::Insert);
  EXPECT_EQ(Codes(0, 3), (std::vector<std::string>{"1", "2", "3", "0"}));
  EXPECT_EQ(Shown(), "5.");
  Key(PcKey::Delete);
  EXPECT_EQ(Shown(), "0");
  Keys("3 =");
  EXPECT_EQ(Shown(), "3.");
}

TEST_F(PcKeysTest, EscCancelsThePromptOrLeavesLearnMode) {
  Keys("7 STO");
  ASSERT_FALSE(Prompt().empty());
  Key(PcKey::Esc);
  EXPECT_EQ(Prompt(), "");
  // The digits that follow are a number, not the register of the cancelled STO.
  Keys("0 5");
  EXPECT_EQ(Reg(5), 0);
  EXPECT_EQ(Shown(), "5");

  // A branch cancelled by Esc does not take the next user key as its label.
  Program("LBL A 1 R/S");
  Keys("CLR GTO");
  Key(PcKey::Esc);
  Keys("A");
  EXPECT_EQ(Shown(), "1.");

  Keys("LRN");
  ASSERT_TRUE(k.keyboard.LrnMode);
  Key(PcKey::Esc);
  EXPECT_FALSE(k.keyboard.LrnMode);
}

TEST_F(PcKeysTest, EscWithTheSidePanelOpenClosesItFirst) {
  host.shownPanels.insert("Panneau");
  Keys("STO");
  k.skins.Panneau.Left = k.shell.PanelOpenLeft;
  Key(PcKey::Esc);
  EXPECT_EQ(k.skins.Panneau.Left, k.shell.PanelClosedLeft);
  // The panel is still open, so the key does nothing more.
  EXPECT_FALSE(Prompt().empty());
}

TEST_F(PcKeysTest, OpenPanelsSuspendTheCalculatorKeys) {
  const std::vector<std::pair<const char*, std::function<void(Korva&, testing::FakeHost&, bool)>>> panels = {
      {"single step", [](Korva& c, testing::FakeHost&, bool on) { c.program.trace.MessTrace.Visible = on; }},
      {"comment editor", [](Korva& c, testing::FakeHost&, bool on) { c.program.listing.ProgCom.Visible = on; }},
      {"trace parameters", [](Korva& c, testing::FakeHost&, bool on) { c.program.trace.Params.Visible = on; }},
      {"module parameters",
       [](Korva&, testing::FakeHost& h, bool on) { on ? (void)h.shownPanels.insert("Params2") : (void)h.shownPanels.clear(); }},
      {"side panel",
       [](Korva&, testing::FakeHost& h, bool on) { on ? (void)h.shownPanels.insert("Panneau") : (void)h.shownPanels.clear(); }},
  };
  for (const auto& [name, show] : panels) {
    SCOPED_TRACE(name);
    show(k, host, true);
    Key(PcKey::Ctrl, kCtrlOnly);
    Key(PcKey::F6);
    EXPECT_EQ(Inv(), "");
    EXPECT_EQ(Layer(), "");
    // The window's commands still work.
    const bool sound = k.config.sounds.SoundOn;
    Key(PcKey::M, kAltOnly);
    EXPECT_NE(k.config.sounds.SoundOn, sound);
    show(k, host, false);
  }
}

TEST_F(PcKeysTest, TheRegisterEditBoxKeepsEveryKeyAndEnterConfirmsIt) {
  ShowRegisterPanel(k);
  FillRegisterPanel(k);
  BeginRegisterEdit(k, 2);
  ASSERT_TRUE(k.program.registerPanel.RegSai.Visible);
  const bool sound = k.config.sounds.SoundOn;
  Key(PcKey::M, kAltOnly);
  Key(PcKey::Ctrl, kCtrlOnly);
  FormKeyPress(k, '5');
  EXPECT_EQ(k.config.sounds.SoundOn, sound);
  EXPECT_EQ(Inv(), "");
  EXPECT_FALSE(k.notBuilt.Called("CalcModeKeyPress"));

  SetRegisterEditText(k, "42");
  AEnterClick(k);
  EXPECT_EQ(Reg(2), 42);
  EXPECT_FALSE(k.notBuilt.Called("CalcModeKeyPress"));
}

TEST_F(PcKeysTest, WithTheSearchPanelOpenLeftAndRightSearchAndThePageKeysActInLearnModeOnly) {
  Program("LBL A STO 01 1 STO 02 R/S");
  k.program.listing.Fcher.Visible = true;
  SetSearchText(k, "STO");
  k.program.ProgramPointer = 0;
  Key(PcKey::Right);
  EXPECT_EQ(k.program.ProgramPointer, 2);
  Key(PcKey::Right);
  EXPECT_EQ(k.program.ProgramPointer, 5);
  Key(PcKey::Left);
  EXPECT_EQ(k.program.ProgramPointer, 2);

  for (PcKey key : {PcKey::End, PcKey::PageDown, PcKey::Down, PcKey::Up, PcKey::F1, PcKey::Delete}) {
    Key(key);
    EXPECT_EQ(k.program.ProgramPointer, 2);
  }

  Keys("LRN");
  k.program.listing.Fcher.Visible = true;
  Key(PcKey::End);
  EXPECT_EQ(k.program.ProgramPointer, 7);
  Key(PcKey::Home);
  EXPECT_EQ(k.program.ProgramPointer, 0);
  EXPECT_TRUE(SpecialKeyDown(k, {PcKey::Down, kNone}));
  EXPECT_EQ(k.program.ProgramPointer, 1);
}

TEST_F(PcKeysTest, DuringARunOnlyF11Acts) {
  Program("LBL A 1 SUM 00 GTO A");
  int polls = 0;
  int pointer = -1;
  double x = 0;
  host.onPollRunInput = [&] {
    ++polls;
    if (polls == 10) {
      pointer = k.program.ProgramPointer;
      x = k.machine.XRegister;
      for (PcKey key : {PcKey::Ctrl, PcKey::AltGr, PcKey::Delete, PcKey::Esc, PcKey::PageUp, PcKey::End, PcKey::F1,
                        PcKey::Insert, PcKey::Up})
        Key(key, key == PcKey::Ctrl ? kCtrlOnly : key == PcKey::AltGr ? kCtrlAlt : kNone);
      EXPECT_EQ(Inv(), "");
      EXPECT_EQ(Layer(), "");
      EXPECT_EQ(k.program.ProgramPointer, pointer);
      EXPECT_EQ(k.machine.XRegister, x);
      EXPECT_TRUE(k.machine.run.ProgramRunning);
    } else if (polls == 11) {
      Key(PcKey::F11);
    } else if (polls > 100) {
      k.machine.run.ProgramRunning = false;  // F11 failed to stop it
    }
  };
  Keys("A");
  EXPECT_LT(polls, 100);
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_GT(Reg(0), 0);
}

TEST_F(PcKeysTest, DuringAKeyWaitOnlyDeleteActsAndItEndsTheWaitAndClears) {
  Keys("5");
  k.keyboard.KeyWaitState = KeyWait::Waiting;
  Key(PcKey::Ctrl, kCtrlOnly);
  Key(PcKey::AltGr, kCtrlAlt);
  Key(PcKey::Esc);
  EXPECT_EQ(Inv(), "");
  EXPECT_EQ(Layer(), "");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::Waiting);
  Key(PcKey::Delete);
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  EXPECT_EQ(Shown(), "0");
}

TEST_F(PcKeysTest, TheResetChordClearsRegistersProgramPaperAndCalculator) {
  Program("1 2 3");
  Keys("7 STO 09 5 + 2");
  Key(PcKey::Y, kAll);
  Key(PcKey::Z, kShiftAlt);
  Key(PcKey::Z, kCtrlShift);
  EXPECT_EQ(Reg(9), 7);
  EXPECT_EQ(Shown(), "2");

  Key(PcKey::Z, kAll);
  EXPECT_EQ(Reg(9), 0);
  EXPECT_EQ(Codes(0, 2), (std::vector<std::string>{"0", "0", "0"}));
  // The paper is cut: the scissors sound.
  EXPECT_TRUE(std::any_of(host.sounds.begin(), host.sounds.end(),
                          [](const std::string& s) { return s.ends_with("cut.wav"); }));
  EXPECT_EQ(Shown(), "0");
  // The pending addition went with the clear.
  Keys("3 =");
  EXPECT_EQ(Shown(), "3.");
}

TEST_F(PcKeysTest, AltAndShiftAltRunTheWindowCommands) {
  const bool sound = k.config.sounds.SoundOn;
  Key(PcKey::M, kAltOnly);
  EXPECT_NE(k.config.sounds.SoundOn, sound);

  // Without a program file there is nothing to associate a theme with.
  Key(PcKey::A, kAltOnly);
  EXPECT_FALSE(k.notBuilt.Called("AssociateThemeWithProgram"));
  EXPECT_TRUE(host.messages.empty());

  Key(PcKey::F1, kAltOnly);
  Key(PcKey::F1, kShiftAlt);
  Key(PcKey::F4, kAltOnly);
  EXPECT_EQ(host.popupMenus, (std::vector<PopupMenuKind>{PopupMenuKind::Alt, PopupMenuKind::ShiftAlt}));
  EXPECT_EQ(host.closeRequests, 1);

  // SHIFT ALT I switches INV off before its command.
  Key(PcKey::Ctrl, kCtrlOnly);
  ASSERT_EQ(Inv(), "INV");
  Key(PcKey::I, kShiftAlt);
  EXPECT_EQ(Inv(), "");
  EXPECT_EQ(host.specialParametersShown, 1);

  // ALT ? is the same with the Shift that types "?" on many keyboards (the narrow window
  // shows the About window).
  k.shell.WidthMode = WindowWidth::CalculatorOnly;
  Key(PcKey::Question, kAltOnly);
  Key(PcKey::Question, kShiftAlt);
  EXPECT_EQ(host.aboutWindowsShown, 2);
  k.shell.WidthMode = WindowWidth::Full;

  // The menus do not open in learn mode.
  Keys("LRN");
  Key(PcKey::F1, kAltOnly);
  Key(PcKey::F1, kShiftAlt);
  EXPECT_EQ(host.popupMenus.size(), 2u);
}

TEST_F(PcKeysTest, EveryAltMenuItemRunsTheCommandOfAnAltKey) {
  for (int item = 0; item < 29; ++item) {
    SCOPED_TRACE(item);
    const WindowCommand* command = AltMenuCommand(item);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(FindCommand(AltCommands(), command->key), command);
  }
}

TEST_F(PcKeysTest, EnterIsTheEqualsKeyAndTypedCharactersReachTheCalculator) {
  for (const char c : std::string("12+3")) FormKeyPress(k, c);
  AEnterClick(k);
  EXPECT_EQ(k.machine.XRegister, 15);
  EXPECT_EQ(Shown(), "15.");

  // In learn mode Enter keys the = step.
  Keys("CP LRN");
  AEnterClick(k);
  Keys("LRN");
  EXPECT_EQ(Codes(0, 1), (std::vector<std::string>{"95", "0"}));
}

TEST_F(PcKeysTest, ThePcKeyboardTypesInTheAlphanumericMode) {
  Keys("2nd 2nd INV");  // the Alpha key
  ASSERT_TRUE(k.keyboard.AlphaMode);
  for (const char c : std::string("hi there")) FormKeyPress(k, c);
  EXPECT_EQ(k.keyboard.AlphaRegister, "HI_THERE  ");
  FormKeyPress(k, 8);  // Backspace is CE
  FormKeyPress(k, '%');  // no key types it
  EXPECT_EQ(Prompt(), "HI_THER");
  // "²" gives the next key its 2nd layer; "(" is on the 2nd layer already.
  FormKeyPress(k, 178);
  EXPECT_EQ(Layer(), "2nd");
  FormKeyPress(k, 178);
  EXPECT_EQ(Layer(), "");
  FormKeyPress(k, '(');
  FormKeyPress(k, '7');
  EXPECT_EQ(Prompt(), "HI_THER(7");
  // No shortcut, arrow or function key while the mode is on; Delete is CLR, Esc ends it.
  Key(PcKey::F1);
  Key(PcKey::O, kAltOnly);
  EXPECT_TRUE(k.keyboard.AlphaMode);
  EXPECT_EQ(Prompt(), "HI_THER(7");
  Key(PcKey::Delete);
  EXPECT_EQ(Prompt(), "");
  FormKeyPress(k, 'x');
  Key(PcKey::Esc);
  EXPECT_FALSE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.keyboard.AlphaRegister, "X         ");
}

}  // namespace
}  // namespace korva
