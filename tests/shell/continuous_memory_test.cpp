// The continuous memory: the calculator written to its ten-line file at exit and read back
// at the next start, and what a damaged file restores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "machine/registers.h"
#include "core/korva.h"
#include "program/program_memory.h"
#include "shell/continuous_memory.h"
#include "shell/startup.h"
#include "support/fake_host.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
constexpr char kSep = '\x1f';

// The lines of a file without their line ends, and back.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}
std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const std::string& l : lines) text += l + end;
  return text;
}
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  for (std::size_t sep; (sep = line.find(kSep, pos)) != std::string::npos; pos = sep + 1)
    fields.push_back(line.substr(pos, sep - pos));
  return fields;
}
std::string Unfields(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& f : fields) line += f + kSep;
  return line;
}
// The text with field `field` (1-based) of line `line` (1-based) replaced.
std::string WithField(const std::string& text, std::size_t line, std::size_t field, const std::string& value) {
  std::vector<std::string> lines = Lines(text);
  std::vector<std::string> fields = Fields(lines[line - 1]);
  fields[field - 1] = value;
  lines[line - 1] = Unfields(fields);
  return Join(lines);
}

// A calculator that uses every field of the file, each with a value other than its
// default: a partitioned memory with a register offset, a commented program, the ENG
// display with FIX 4 in grads, the alphanumeric, print and HIR registers, flags, a module.
void MakeRich(Korva& k) {
  SetStep(k, 0, "76", "LBL");
  SetStep(k, 1, "11", "A  ");
  SetStep(k, 2, "42", "STO");
  SetStep(k, 3, "07", "07 ");
  SetStep(k, 4, "  ", "   ");  // a step with blank code and mnemonic keeps the others in place
  SetStep(k, 5, "é!", "~é!");  // a text step: any character
  SetStep(k, 6, "91", "R/S");
  SetStepComment(k, 0, "  entry, with commas; and an é  ");
  SetStepComment(k, 3, "store 7");
  k.program.area.UserLastStep = 6;
  k.program.ProgramPointer = 3;
  k.program.partition = {479, 59, "9"};
  k.machine.RegisterOffset = 7;
  k.machine.FixDigits = 4;
  k.machine.EeMode = k.machine.EngOn = true;
  k.machine.Angle = AngleUnit::Grads;
  k.shell.ProgramFilePath = "/home/u/progs, old/a.t59";
  k.skins.FavouritesListName = "Mes skins";
  k.keyboard.AlphaRegister = "HELLO     ";
  const double values[] = {3.5, -1.5e-20, 1.0 / 3, 123456789012.5, 9.999999999999e99, -7};
  for (int n = 0; n < 60; ++n) WriteRegister(k, n, values[n % 6] + n);
  // A fraction beyond the 13 digits a register keeps: the value is 2, its image keeps the
  // negative exponent sign.
  WriteDataRegister(k, 40, 2.00000000000001);
  WriteDataRegister(k, 900, 0.25);  // beyond the partition
  for (int h = 0; h < 10; ++h) k.machine.HirRegisters[static_cast<std::size_t>(h)] = 0.1 * h + 0.2;
  // The first field of its line keeps its blanks.
  k.printer.PrintRegisters = {"  14151617", "0000000071", "2400000000", "9999999999", "5555555555"};
  k.program.call.LoadedModuleCode = "ML";
  k.files.ModuleFolder = "/opt/modules";
  k.files.ModuleSubfolders = true;
  k.program.CalculatorFlags = {1, 0, -1, 0, 0, 0, 0, 1, 1, 0};
  k.program.PauseMs = 250;
  k.program.ModuleCodeVisible = false;
}

class ContinuousMemoryTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  Korva from{host};
  Korva to{host};
};

TEST_F(ContinuousMemoryTest, ARichStateComesBackFieldByField) {
  MakeRich(from);
  RestoreContinuousMemory(to, ContinuousMemoryText(from));

  EXPECT_EQ(to.program.ProgramPointer, 3);
  EXPECT_EQ(to.program.area.UserLastStep, 6);
  for (int s = 0; s <= 6; ++s) {
    SCOPED_TRACE(s);
    const auto i = static_cast<std::size_t>(s);
    EXPECT_EQ(to.program.memory.StepCodes[i], from.program.memory.StepCodes[i]);
    EXPECT_EQ(to.program.memory.StepMnemonics[i], from.program.memory.StepMnemonics[i]);
  }
  EXPECT_EQ(to.program.memory.StepComments[0], "entry, with commas; and an é");
  EXPECT_EQ(to.program.memory.StepComments[3], "store 7");
  EXPECT_EQ(to.program.partition.LastProgramStep, 479);
  EXPECT_EQ(to.program.partition.LastDataRegister, 59);
  EXPECT_EQ(to.machine.RegisterOffset, 7);
  // Every register as it was, value and image, those the offset wraps included.
  for (int i = 0; i < kDataRegisters; ++i) {
    const auto r = static_cast<std::size_t>(i);
    ASSERT_EQ(to.machine.DataRegisters[r], from.machine.DataRegisters[r]) << "register " << i;
  }
  EXPECT_EQ(DataRegisterImage(to, 40), DataRegisterImage(from, 40));
  EXPECT_EQ(to.machine.HirRegisters, from.machine.HirRegisters);  // 0.1 * 3 + 0.2 exactly

  EXPECT_EQ(to.machine.FixDigits, 4);
  EXPECT_TRUE(to.machine.display.LumFix.Visible);
  EXPECT_EQ(to.machine.display.LabFix.Caption, "4");
  EXPECT_TRUE(to.machine.EeMode);
  EXPECT_TRUE(to.machine.EngOn);
  EXPECT_EQ(to.machine.Angle, AngleUnit::Grads);
  EXPECT_TRUE(to.machine.display.Lum[2].Visible);
  EXPECT_FALSE(to.machine.display.Lum[0].Visible);

  EXPECT_EQ(to.shell.ProgramFilePath, from.shell.ProgramFilePath);
  EXPECT_NE(to.shell.WindowTitle.find("479.59"), std::string::npos) << to.shell.WindowTitle;
  EXPECT_EQ(to.skins.FavouritesListName, "Mes skins");
  EXPECT_EQ(to.keyboard.AlphaRegister, "HELLO     ");
  for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(to.printer.PrintRegisters[r], from.printer.PrintRegisters[r]);
  EXPECT_EQ(to.printer.PrintRegisters[4], "0000000000");  // OP 86's work register is not kept
  EXPECT_EQ(to.program.call.LoadedModuleCode, "ML");
  EXPECT_EQ(to.files.ModuleFolder, "/opt/modules");
  EXPECT_TRUE(to.files.ModuleSubfolders);
  EXPECT_EQ(to.program.CalculatorFlags, from.program.CalculatorFlags);
  EXPECT_EQ(to.program.PauseMs, 250);
  EXPECT_FALSE(to.program.ModuleCodeVisible);
  EXPECT_FALSE(to.notBuilt.Called("ContinuousMemory"));
}

// The file's form: "." in numbers, the lamp words, the packed lines, "O"/"N".
TEST_F(ContinuousMemoryTest, TheLinesAsWritten) {
  MakeRich(from);
  const std::vector<std::string> lines = Lines(ContinuousMemoryText(from));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], Unfields({"3", "6", "4", "/home/u/progs, old/a.t59", "False", "False", "True", "7", "-1",
                                "True", "Mes skins", "479", "59", "HELLO     "}));
  EXPECT_EQ(lines[1], "76114207  é!91");
  EXPECT_EQ(lines[2], "LBLA  STO07    ~é!R/S");
  EXPECT_EQ(lines[3], Unfields({"entry, with commas; and an é", "", "", "store 7", "", "", ""}));
  const std::vector<std::string> registers = Fields(lines[4]);
  ASSERT_EQ(registers.size(), 1000u);
  EXPECT_EQ(registers[0], "3.5");  // register 7 through the offset
  EXPECT_EQ(registers[33], "2.00000000000001");  // register 40 keeps its image's sign
  EXPECT_EQ(registers[53], "46");  // 53 + 7 wraps to register 0
  EXPECT_EQ(registers[953], "0.25");  // 953 + 7 wraps once to register 900, beyond the partition
  EXPECT_EQ(Fields(lines[5])[3], "0.5");
  EXPECT_EQ(lines[7], Unfields({"ML", "/opt/modules", "O"}));
  EXPECT_EQ(lines[8], Unfields({"1", "0", "-1", "0", "0", "0", "0", "1", "1", "0"}));
  EXPECT_EQ(lines[9], Unfields({"250", "N"}));
}

// A separator or a line end inside a text would cut its line: it is written as a blank.
TEST_F(ContinuousMemoryTest, TextsCannotCutTheirLine) {
  SetStep(from, 0, "91", "R/S");
  SetStepComment(from, 0, std::string("two\r\nlines") + kSep + "x");
  SetStep(from, 1, "91", "R/S");
  SetStepComment(from, 1, "ends the line\r");
  from.program.area.UserLastStep = 1;
  from.shell.ProgramFilePath = std::string("a") + kSep + "b.t59";
  const std::string text = ContinuousMemoryText(from);
  EXPECT_EQ(Lines(text).size(), 10u);
  RestoreContinuousMemory(to, text);
  EXPECT_EQ(to.program.memory.StepComments[0], "two  lines x");
  EXPECT_EQ(to.program.memory.StepComments[1], "ends the line");  // no blank where the line end was
  EXPECT_EQ(to.shell.ProgramFilePath, "a b.t59");
  EXPECT_EQ(to.program.PauseMs, from.program.PauseMs);
}

// An offset that takes register numbers beyond the registers: nothing is read or written
// outside them. Numbers 0..499 map to registers 500..999 and come back; the others map
// outside, are written as 0, and leave the registers they would have named alone.
TEST_F(ContinuousMemoryTest, ALargeOffsetNeverIndexesOutsideTheRegisters) {
  for (int i = 0; i < kDataRegisters; ++i) WriteDataRegister(from, i, i + 0.5);
  from.machine.RegisterOffset = 1500;
  for (int i = 0; i < kDataRegisters; ++i) WriteDataRegister(to, i, -1);
  const std::string text = ContinuousMemoryText(from);
  EXPECT_EQ(Fields(Lines(text)[4])[0], "500.5");
  EXPECT_EQ(Fields(Lines(text)[4])[700], "0");

  RestoreContinuousMemory(to, text);
  EXPECT_EQ(to.machine.RegisterOffset, 1500);
  EXPECT_EQ(ReadDataRegister(to, 999), 999.5);
  EXPECT_EQ(ReadDataRegister(to, 500), 500.5);
  EXPECT_EQ(ReadDataRegister(to, 499), -1);
}

// The restore stops at the first bad field; what came before it stays, the rest keeps
// the values the calculator had. Each case names the first item not restored.
TEST_F(ContinuousMemoryTest, ADamagedFileRestoresWhatComesBeforeTheDamage) {
  MakeRich(from);
  const std::string good = ContinuousMemoryText(from);
  const std::vector<std::string> lines = Lines(good);
  auto firstLines = [&](std::size_t n) {
    return Join(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)));
  };
  auto withLine = [&](std::size_t n, const std::string& line) {
    std::vector<std::string> l = lines;
    l[n - 1] = line;
    return Join(l);
  };

  // What is restored, in the file's order.
  enum Item { Pointer, Fix, Path, Angle, Offset, Eng, Partition, Alpha, Steps, Comments, Registers, Hir, Print,
              Module, Flags, Pause, Visible, All };
  const std::vector<std::function<bool(const Korva&)>> restored = {
      [](const Korva& k) { return k.program.ProgramPointer == 3; },
      [](const Korva& k) { return k.machine.FixDigits == 4; },
      [](const Korva& k) { return !k.shell.ProgramFilePath.empty(); },
      [](const Korva& k) { return k.machine.Angle == AngleUnit::Grads; },
      [](const Korva& k) { return k.machine.RegisterOffset == 7; },
      [](const Korva& k) { return k.machine.EngOn; },
      [](const Korva& k) { return k.program.partition.LastDataRegister == 59; },
      [](const Korva& k) { return k.keyboard.AlphaRegister == "HELLO     "; },
      [](const Korva& k) { return k.program.memory.StepCodes[0] == "76"; },
      [](const Korva& k) { return k.program.memory.StepComments[3] == "store 7"; },
      [](const Korva& k) { return k.machine.DataRegisters[7].value == 3.5; },
      [](const Korva& k) { return k.machine.HirRegisters[0] == 0.2; },
      [](const Korva& k) { return k.printer.PrintRegisters[0] == "  14151617"; },
      [](const Korva& k) { return k.program.call.LoadedModuleCode == "ML"; },
      [](const Korva& k) { return k.program.CalculatorFlags[2] == -1; },
      [](const Korva& k) { return k.program.PauseMs == 250; },
      [](const Korva& k) { return !k.program.ModuleCodeVisible; },
  };

  std::string manyComments;
  for (int i = 0; i < 1001; ++i) manyComments += std::string("c") + kSep;
  std::string hugeRegisters;
  for (int i = 0; i < 200000; ++i) hugeRegisters += std::string("3.5") + kSep;

  struct Case {
    const char* name;
    std::string text;
    Item firstNotRestored;
  };
  const Case cases[] = {
      {"empty", "", Pointer},
      {"binary noise", std::string("\0\xff\x1f\r\n\x1f\x1f", 7), Pointer},
      {"pointer not a number", WithField(good, 1, 1, "x"), Pointer},
      {"pointer beyond user memory", WithField(good, 1, 1, "1500"), Pointer},
      {"last used step beyond user memory", WithField(good, 1, 2, "1000"), Fix},
      {"last used step negative", WithField(good, 1, 2, "-2"), Fix},
      {"FIX 9", WithField(good, 1, 3, "9"), Fix},
      {"offset beyond 16 bits", WithField(good, 1, 8, "40000"), Offset},
      {"last step beyond the memory", WithField(good, 1, 12, "990"), Partition},
      {"last register negative", WithField(good, 1, 13, "-1"), Partition},
      {"line 1 cut short", withLine(1, lines[0].substr(0, lines[0].find("Mes skins"))), Partition},
      {"line 1 alone", firstLines(1), Steps},
      {"three lines", firstLines(3), Comments},
      {"1001 comments", withLine(4, manyComments), Comments},
      {"a register not a number", WithField(good, 5, 1, "1..5"), Registers},
      {"a register no register holds", WithField(good, 5, 1, "1E+100"), Registers},
      {"a bad register after the eighth", WithField(good, 5, 9, "?"), Hir},
      {"nine HIR values", withLine(6, Unfields({"0.2", "1", "2", "3", "4", "5", "6", "7", "8"})), Print},
      {"three print registers", withLine(7, Unfields({"  14151617", "2", "3"})), Module},
      {"module line of two fields", withLine(8, Unfields({"ML", "/opt/modules"})), Flags},
      {"a flag not a number", WithField(good, 9, 10, "on"), Pause},
      {"negative pause", WithField(good, 10, 1, "-5"), Pause},
      {"pause line of one field", withLine(10, Unfields({"250"})), Visible},
      {"nine lines", firstLines(9), Pause},
      {"whole", good, All},
      {"LF line ends", Join(lines, "\n"), All},
      {"lines after the tenth", good + Join({"more", "and more"}), All},
      {"200000 registers", withLine(5, hugeRegisters), All},
      {"line 2 twice as long", withLine(2, lines[1] + lines[1]), All},
  };
  // A text that only ends early is understood as far as it goes; in any other, a line that
  // is there does not read, and the start keeps the file aside.
  const std::vector<std::string> understood = {"empty",       "line 1 alone",          "three lines",
                                               "nine lines",  "whole",                 "LF line ends",
                                               "lines after the tenth", "200000 registers", "line 2 twice as long"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeHost h;
    Korva k(h);
    EXPECT_EQ(RestoreContinuousMemory(k, c.text),
              std::find(understood.begin(), understood.end(), c.name) != understood.end());
    for (std::size_t i = 0; i < restored.size(); ++i)
      EXPECT_EQ(restored[i](k), static_cast<int>(i) < c.firstNotRestored) << "item " << i;
  }
}

// A shorter line 2 or 3 gives blanks for the steps it no longer reaches.
TEST_F(ContinuousMemoryTest, ShortPackedLinesGiveBlankSteps) {
  MakeRich(from);
  std::vector<std::string> lines = Lines(ContinuousMemoryText(from));
  lines[1] = "7611";
  lines[2] = "LBLA";
  RestoreContinuousMemory(to, Join(lines));
  EXPECT_EQ(to.program.memory.StepCodes[1], "11");
  EXPECT_EQ(to.program.memory.StepCodes[2], "  ");
  EXPECT_EQ(to.program.memory.StepMnemonics[1], "A  ");
  EXPECT_EQ(to.program.memory.StepMnemonics[2], "   ");
  EXPECT_EQ(to.program.PauseMs, 250);  // the rest of the file still reads
}

// A file written under a comma locale reads as one written with ".".
TEST_F(ContinuousMemoryTest, NumbersReadWithEitherSeparator) {
  const std::string good = ContinuousMemoryText(from);
  struct Case {
    const char* field;
    double value;
  };
  const Case cases[] = {{"3.5", 3.5}, {"3,5", 3.5}, {"-1,5E-05", -1.5e-5}, {"1.5E+20", 1.5e20}, {"12", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    testing::FakeHost h;
    Korva k(h);
    RestoreContinuousMemory(k, WithField(WithField(good, 5, 1, c.field), 6, 1, c.field));
    EXPECT_EQ(ReadDataRegister(k, 0), c.value);
    EXPECT_EQ(k.machine.HirRegisters[0], c.value);
  }
  testing::FakeHost h;
  Korva k(h);
  RestoreContinuousMemory(k, WithField(good, 5, 1, "3,5.1"));
  EXPECT_EQ(k.machine.HirRegisters[0], 0);  // not a number: the restore stopped there
}

// Only "True" and "Vrai" light a lamp; the angle is the first lamp lit; the scientific
// flag is not read back, the ENG lamp alone decides.
TEST_F(ContinuousMemoryTest, LampWords) {
  const std::string good = ContinuousMemoryText(from);
  struct Case {
    std::vector<std::string> lamps;  // fields 5, 6, 7, 9, 10
    AngleUnit angle;
    bool eng;
  };
  const Case cases[] = {
      {{"False", "Vrai", "False", "0", "True"}, AngleUnit::Radians, true},
      {{"False", "true", "True", "-1", "Vrai"}, AngleUnit::Grads, true},
      {{"Vrai", "True", "False", "-1", "true"}, AngleUnit::Degrees, false},
      {{"False", "VRAI", "", "-1", "False"}, AngleUnit::Degrees, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lamps[1] + " " + c.lamps[4]);
    testing::FakeHost h;
    Korva k(h);
    std::string text = good;
    const std::size_t fields[] = {5, 6, 7, 9, 10};
    for (std::size_t i = 0; i < 5; ++i) text = WithField(text, 1, fields[i], c.lamps[i]);
    RestoreContinuousMemory(k, text);
    EXPECT_EQ(k.machine.Angle, c.angle);
    EXPECT_EQ(k.machine.EngOn, c.eng);
    EXPECT_EQ(k.machine.EeMode, c.eng);
  }
}

const fs::path kData = fs::path(KORVA_SOURCE_DIR) / "tests" / "shell" / "data";

class ContinuousMemoryFileTest : public testing::ConfigTest {};

// A file an older version wrote: Windows-1252 text, "," in numbers, "Vrai" lamps, a
// partition of 479 steps and 59 registers with an offset.
TEST_F(ContinuousMemoryFileTest, AnOlderFileReads) {
  fs::copy_file(kData / "comma_locale.mem", data / "Korva.Mem");
  ReadContinuousMemory(k);
  EXPECT_EQ(k.program.memory.StepComments[0], "début, fin");
  EXPECT_EQ(k.program.memory.StepCodes[1], "11");
  EXPECT_EQ(k.machine.Angle, AngleUnit::Radians);
  EXPECT_EQ(k.program.partition.LastDataRegister, 59);
  EXPECT_EQ(k.machine.RegisterOffset, 2);
  EXPECT_EQ(ReadRegister(k, 0), 3.5);   // register 2
  EXPECT_EQ(ReadRegister(k, 58), -0.25);  // 58 + 2 wraps to register 0
  EXPECT_EQ(k.machine.HirRegisters[1], 1.5);
  EXPECT_EQ(k.program.PauseMs, 300);
  // Read whole: nothing is kept aside as damaged.
  EXPECT_TRUE(k.config.KeptAside.empty());
  EXPECT_TRUE(fs::exists(data / "Korva.Mem"));
}

TEST_F(ContinuousMemoryFileTest, NoFileRestoresNothing) {
  ReadContinuousMemory(k);
  EXPECT_EQ(k.program.PauseMs, 500);
  EXPECT_EQ(k.program.partition.LastProgramStep, 989);
  EXPECT_FALSE(k.notBuilt.Called("ContinuousMemory"));
}

// At exit a module program is left and the user area written, whole.
TEST_F(ContinuousMemoryFileTest, TheExitWritesTheUserArea) {
  SetStep(k, 0, "91", "R/S");
  k.program.area.UserLastStep = 0;
  k.program.ProgramPointer = 1004;
  k.program.SavedProgramPointer = 12;
  k.machine.run.InModuleProgram = true;
  ASSERT_TRUE(WriteContinuousMemory(k));
  EXPECT_FALSE(k.machine.run.InModuleProgram);
  EXPECT_TRUE(host.messages.empty());

  testing::FakeHost h;
  Korva next(h);
  next.config.DataFolder = k.config.DataFolder;
  ReadContinuousMemory(next);
  EXPECT_EQ(next.program.ProgramPointer, 12);
  EXPECT_EQ(next.program.memory.StepCodes[0], "91");
  EXPECT_FALSE(fs::exists(data / "Korva.Mem.tmp"));
}

// When the file cannot be written the user is told once, and the settings are still saved.
TEST_F(ContinuousMemoryFileTest, AFailedWriteIsToldAndTheSettingsAreSaved) {
  testing::WriteFile(LocalIni(), "");
  fs::create_directories(data / "Korva.Mem" / "in the way");
  k.program.PauseMs = 123;
  FormUnload(k);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("Korva.Mem"), std::string::npos) << host.messages[0];
  EXPECT_NE(testing::ReadFile(LocalIni()).find("Pause=123"), std::string::npos);
}

// The whole core path: the exit writes the file, the next start reads it after the
// settings, and its pause wins over theirs.
TEST_F(ContinuousMemoryFileTest, TheNextStartFindsTheCalculatorAsItWasLeft) {
  fs::copy_file(fs::path(KORVA_PROGRAM_DIR) / "korva.img", program / "korva.img");
  k.config.DataFolder.clear();
  testing::WriteFile(program / "korva.ini", "[Parametres]\r\nPause=40\r\n");
  FormLoad(k, {});
  SetStep(k, 0, "42", "STO");
  SetStep(k, 1, "05", "05 ");
  FindLastUsedStep(k);
  WriteDataRegister(k, 5, 42.125);
  k.program.PauseMs = 250;
  FormUnload(k);
  ASSERT_TRUE(fs::exists(program / "Korva.Mem"));
  // The settings say otherwise.
  const fs::path iniFile = program / "korva.ini";
  std::string ini = testing::ReadFile(iniFile);
  const std::size_t pause = ini.find("Pause=250");
  ASSERT_NE(pause, std::string::npos);
  testing::WriteFile(iniFile, ini.replace(pause, 9, "Pause=40"));

  testing::FakeHost h;
  Korva next(h);
  next.config.env = k.config.env;
  FormLoad(next, {});
  EXPECT_EQ(next.program.memory.StepCodes[1], "05");
  EXPECT_EQ(ReadDataRegister(next, 5), 42.125);
  EXPECT_EQ(next.program.PauseMs, 250);
  FormUnload(next);
}

}  // namespace
}  // namespace korva
