// The OPs that reach outside the calculator: the date and time at a fixed clock, a note from
// the music folder (and nothing from outside it), the paper cut and the user keys A..E;
// and the instructions NOW, SND, CUT and FNC that run the same routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/paths.h"
#include "instructions/op_handlers.h"
#include "keyboard/key_path.h"
#include "keyboard/key_position.h"
#include "keyboard/keyboard_overlays.h"
#include "printer/paper.h"
#include "printer/print_file_fixture.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class SpecialOpsTest : public testing::PrintFileTest {
 protected:
  SpecialOpsTest() {
    host.localNow = {2024, 5, 17, 9, 5, 30};
    k.config.ResourceFolders[kMusic] = (dir_ / "Music").string();
    k.config.env.ProgramFolder = (dir_ / "program").string();
    fs::create_directories(dir_ / "Music");
    fs::create_directories(dir_ / "program");
  }

  // x and t set directly, then OP n keyed.
  void Op(double x, const std::string& n, double t = 0) {
    k.machine.XRegister = x;
    k.machine.TRegister = t;
    Keys("OP " + n);
  }
  // A key of the program's third layer (NOW, SND, CUT, FNC) by its place.
  void PressThird(int row, int column) {
    SetKeyPosition(k, {row, column, 3});
    PressKey(k);
  }
  // The notes asked for, without the keys' and the printer's own sounds.
  std::vector<std::string> Notes() const {
    std::vector<std::string> notes;
    for (const std::string& s : host.sounds)
      if (!s.ends_with("key.wav") && !s.ends_with("printer.wav") && !s.ends_with("cut.wav")) notes.push_back(s);
    return notes;
  }
  bool CutSoundPlayed() const {
    for (const std::string& s : host.sounds)
      if (s.ends_with("cut.wav")) return true;
    return false;
  }
  void Note(const std::string& file) const { testing::WriteFile(dir_ / "Music" / file, "RIFF"); }
  std::string Music(const std::string& file) const { return (dir_ / "Music" / file).string(); }
};

TEST_F(SpecialOpsTest, DateAndTimeInEachFormat) {
  const struct {
    double x;
    double expected;
  } cases[] = {
      {10, 2024},     {11, 202405},     {12, 2024.05},   {13, 20240517},  {14, 202405.17}, {15, 2024.0517},
      {16, 5172024},  {17, 517.2024},   {18, 17052024},  {19, 1705.2024}, {20, 9},         {21, 5},
      {22, 30},       {23, 905},        {24, 9.05},      {25, 90530},     {26, 905.3},     {27, 9.053},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    Op(c.x, "50");
    EXPECT_EQ(X(), c.expected);
  }
}

TEST_F(SpecialOpsTest, TheLocaleSeparatorStillGivesTheDecimalPoint) {
  k.shell.DecimalSeparator = ',';
  Op(14, "50");
  EXPECT_EQ(X(), 202405.17);
}

TEST_F(SpecialOpsTest, AnyOtherXGivesTheSecondsSince1970) {
  host.localNow = {1970, 1, 2, 0, 0, 1};
  Op(10.5, "50");
  EXPECT_EQ(X(), 86400);
  host.localNow = {2024, 5, 17, 9, 5, 30};
  Op(0, "50");
  EXPECT_EQ(X(), 1715936729);  // 2024-05-17 09:05:30 read as if it were UTC, less a second
}

TEST_F(SpecialOpsTest, X99PrintsTheFormatTableAndKeeps99) {
  Op(99, "50");
  const std::vector<std::string> lines = Printed();
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[1], "|    O P   5 0     |");
  EXPECT_EQ(lines[13], "| 18 |  DDMMYYYY   |");
  EXPECT_EQ(lines[23], "| 27 |  HH.MMSS    |");
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 20u) << line;
  EXPECT_EQ(X(), 99);
}

TEST_F(SpecialOpsTest, ANoteIsFoundIgnoringCaseAndLastsTEighths) {
  Note("a1.wav");
  host.sleeps.clear();
  Op(1302, "57", 4);
  EXPECT_EQ(Notes(), (std::vector<std::string>{Music("a1.wav")}));
  EXPECT_EQ(std::count(host.sleeps.begin(), host.sleeps.end(), 500), 1);

  // A last single digit is dropped; t out of 1..10 holds 400 ms.
  Note("A.wav");
  host.sounds.clear();
  host.sleeps.clear();
  Op(130, "57", 11);
  EXPECT_EQ(Notes(), (std::vector<std::string>{Music("A.wav")}));
  EXPECT_EQ(std::count(host.sleeps.begin(), host.sleeps.end(), 400), 1);
}

TEST_F(SpecialOpsTest, ANoteMissingFromTheMusicFolderIsAskedOfTheProgramFolder) {
  Op(1302, "57", 1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{(dir_ / "program" / "A1.wav").string()}));
}

TEST_F(SpecialOpsTest, ANameThatIsNoBareNamePlaysNothing) {
  // Files a path could reach if the codes' "/", "\", "." and ":" were let through.
  testing::WriteFile(dir_ / "A.wav", "RIFF");
  testing::WriteFile(dir_ / "Music" / "A.B.wav", "RIFF");
  const double names[] = {
      6313,              // "/A"
      5813,              // "\A"
      7213,              // ":A"
      3813,              // ".A"
      134014,            // "A.B"
      4040631358136313,  // too many digits to spell a name: an error, not a path
  };
  for (double x : names) {
    SCOPED_TRACE(x);
    host.sounds.clear();
    Op(x, "57", 2);
    EXPECT_TRUE(Notes().empty());
  }
}

TEST_F(SpecialOpsTest, NoteNamesThatCannotBeSpelledAreErrorsAndSoundsOffDoNothing) {
  Op(-1302, "57", 2);
  EXPECT_TRUE(Blinking());
  EXPECT_TRUE(Notes().empty());

  Keys("CLR");
  k.config.sounds.SoundOn = false;
  Note("a1.wav");
  host.sleeps.clear();
  Op(1302, "57", 4);
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(std::count(host.sleeps.begin(), host.sleeps.end(), 500), 0);
  EXPECT_EQ(X(), 1302);
}

TEST_F(SpecialOpsTest, TheCutEmptiesThePrintFileWhenSoSetAndReadiesTheNextPrintout) {
  Op(99, "50");
  ASSERT_FALSE(Printed().empty());
  k.printer.paper.PrintFile.EraseLogOnCut = true;
  k.shell.layout.Plotter.Visible = true;
  host.sounds.clear();
  Keys("OP 59");
  EXPECT_TRUE(Printed().empty());
  EXPECT_TRUE(fs::exists(dir_ / "korva.lst"));
  EXPECT_FALSE(k.shell.layout.Plotter.Visible);
  EXPECT_TRUE(CutSoundPlayed());
  ASSERT_EQ(k.printer.paper.Tape.Lines.size(), 1u);
  EXPECT_EQ(k.printer.paper.Tape.Lines.front(), "");
  EXPECT_EQ(k.printer.paper.Tape.Top, PaperReadyTop(k));
  EXPECT_EQ(k.printer.paper.Tape.Alignment, PaperAlignment::Centred);

  // Without the setting the file keeps its lines.
  Op(99, "50");
  k.printer.paper.PrintFile.EraseLogOnCut = false;
  Keys("OP 59");
  EXPECT_EQ(Printed().size(), 25u);
}

class UserKeysTest : public SpecialOpsTest {
 protected:
  UserKeysTest() {
    for (auto& label : k.skins.LabelEti) {
      label.Width = 800;
      label.Caption = "x";
    }
  }
  bool Covered(int key) const { return k.skins.CacheFonc[static_cast<std::size_t>(key)].Visible; }
  bool Label(int i) const { return k.skins.LabelEti[static_cast<std::size_t>(i)].Visible; }
};

TEST_F(UserKeysTest, CoversAndUncoversKeysAToE) {
  Op(13, "43");
  EXPECT_TRUE(Covered(2));
  for (int i : {2, 7, 12, 17}) EXPECT_FALSE(Label(i)) << i;

  k.skins.CardLabelsOnCalculator = false;
  Op(3, "43");
  EXPECT_FALSE(Covered(2));
  EXPECT_TRUE(Label(2));
  EXPECT_TRUE(Label(7));
  EXPECT_FALSE(Label(12));
  EXPECT_FALSE(Label(17));

  k.skins.CardLabelsOnCalculator = true;
  Op(99, "43");
  for (int key = 0; key < 5; ++key) EXPECT_TRUE(Covered(key)) << key;
  Op(0, "43");
  for (int key = 0; key < 5; ++key) EXPECT_FALSE(Covered(key)) << key;
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(Label(i)) << i;
}

TEST_F(UserKeysTest, KeyALeavesATitleAcrossTheStripAlone) {
  Op(0, "43");
  k.skins.LabelEti[10].Width = 3000;
  Op(11, "43");
  EXPECT_TRUE(Covered(0));
  EXPECT_TRUE(Label(0));
  EXPECT_TRUE(Label(10));
  EXPECT_FALSE(Label(5));
  EXPECT_FALSE(Label(15));
}

TEST_F(UserKeysTest, AnotherXChangesNoKeyButRedrawsTheKeyCodes) {
  k.skins.carre.Visible = true;
  DrawKeyCodeOverlay(k);
  k.keyboard.ShiftState = KeyLayer::Second;
  Op(6, "43");
  for (int key = 0; key < 5; ++key) EXPECT_FALSE(Covered(key)) << key;
  EXPECT_FALSE(k.skins.carre.Visible);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::KeyCodes);
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);

  // A covered key's codes leave the overlay.
  const auto codesOfA = [&] {
    int n = 0;
    for (const OverlayText& t : KeyboardOverlayOf(k).texts) n += t.text == "11" || t.text == "16";
    return n;
  };
  EXPECT_EQ(codesOfA(), 2);
  Op(11, "43");
  EXPECT_EQ(codesOfA(), 0);
}

TEST_F(UserKeysTest, TheInstructionsRunTheSameRoutines) {
  // NOW: the year shown.
  k.machine.XRegister = 10;
  PressThird(7, 2);
  EXPECT_EQ(X(), 2024);
  EXPECT_EQ(Shown(), "2024.");

  // SND
  Note("a1.wav");
  k.machine.XRegister = 1302;
  k.machine.TRegister = 2;
  host.sounds.clear();
  PressThird(8, 4);
  EXPECT_EQ(Notes(), (std::vector<std::string>{Music("a1.wav")}));

  // FNC
  k.machine.XRegister = 15;
  PressThird(1, 4);
  EXPECT_TRUE(Covered(4));

  // CUT
  host.sounds.clear();
  PressThird(8, 2);
  EXPECT_TRUE(CutSoundPlayed());
  EXPECT_EQ(k.printer.paper.Tape.Top, PaperReadyTop(k));
}

}  // namespace
}  // namespace korva
