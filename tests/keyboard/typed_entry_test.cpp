// Typed entry: characters typed on the PC keyboard press keys, spell mnemonics, fill
// prompts and run the instruction, in calculator mode and in learn mode.
#include "keyboard/typed_entry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "instructions/mnemonic_table.h"
#include "machine/registers.h"
#include "program/program_memory.h"
#include "../program/program_fixture.h"

namespace korva {
namespace {

// "\b" is Backspace, "\x1b" Escape; other characters are typed as they are.
void Type(Korva& k, const std::string& text) {
  for (unsigned char c : text) CalcModeKeyPress(k, c);
}
void TypeLrn(Korva& k, const std::string& text) {
  for (unsigned char c : text) LrnModeKeyPress(k, c);
}

// Presses keys by name through the key path, as the face does; a number token presses
// its digits.
void PressKeys(Korva& k, const std::string& keys) {
  std::istringstream in(keys);
  std::string key;
  while (in >> key) {
    std::vector<std::string> names;
    if (key.find_first_not_of("0123456789") == std::string::npos) {
      for (char c : key) names.emplace_back(1, c);
    } else {
      names.push_back(key);
    }
    for (const std::string& name : names) {
      KeyPosition at = testing::KeyNames().at(name);
      if (at.ShiftState == 0) at.ShiftState = static_cast<int>(k.keyboard.ShiftState);
      SetKeyPosition(k, at);
      PressKey(k);
    }
  }
}

class TypedEntryTest : public testing::ProgramTest {
 protected:
  void Type(const std::string& text) { korva::Type(k, text); }
  const std::string& Caption() const { return k.machine.display.Indicateur3.Caption; }
  // A program keyed by key names, then the pointer back at step 0.
  void WithProgram(const std::string& keys) {
    Program(keys);
    k.program.ProgramPointer = 0;
  }
};

TEST_F(TypedEntryTest, TypedCharactersPressTheirKeys) {
  const struct {
    const char* typed;
    double x;
  } cases[] = {
      {"12.5", 12.5}, {"3+4=", 7},  {"2*3=", 6},   {"(1+2)*3=", 9}, {"8/2=", 4},
      {"9-4=", 5},    {"1,2", 12},  // "," has no key
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ClearKey(k);
    Type(c.typed);
    EXPECT_DOUBLE_EQ(X(), c.x);
    EXPECT_EQ(Caption(), "");
  }
}

TEST_F(TypedEntryTest, SquaredIsTheSecondKeyAndEscapeCancelsOnlyThePrompt) {
  Type("\xB2");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Second);
  Type("\xB2");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Third);  // 2nd on the 2nd layer
  ClearKey(k);

  Keys("7 INV");
  Type("STO1");
  EXPECT_EQ(Caption(), "STO 1_");
  Type("\x1b");
  EXPECT_EQ(Caption(), "");
  EXPECT_TRUE(k.instructions.pending.Waiting.Empty());
  Type("5");
  EXPECT_DOUBLE_EQ(X(), 5);  // the 5 was keyed, not the register
  EXPECT_DOUBLE_EQ(ReadRegister(k, 15), 0);
}

TEST_F(TypedEntryTest, BackspaceTakesBackTheNumberBeingKeyed) {
  const struct {
    const char* typed;
    double x;
    int pointPosition;
  } cases[] = {
      {"12.5\b", 12, 9},  {"12.5\b\b", 12, 99}, {"12.5\b\b\b", 1, 99}, {"12.5\b\b\b\b", 0, 99},
      {"0.05\b", 0, 99},  {"1.05\b", 1, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ClearKey(k);
    Type(c.typed);
    EXPECT_DOUBLE_EQ(X(), c.x);
    EXPECT_EQ(k.machine.shown.DecimalPointPosition(), c.pointPosition);
  }
  ClearKey(k);
  Type("2+3=\b");  // after a result nothing is taken back
  EXPECT_DOUBLE_EQ(X(), 5);

  ClearKey(k);
  Type("1.5");
  Keys("EE");
  Type("12\b");
  EXPECT_DOUBLE_EQ(X(), 15);
  Type("\b");
  EXPECT_DOUBLE_EQ(X(), 1.5);
}

TEST_F(TypedEntryTest, MnemonicsAreRecognisedAsTheyAreTyped) {
  const struct {
    const char* typed;
    const char* caption;  // after the last character
    double x;
  } cases[] = {
      {"9SQR", "", 3},
      {"9SI", "SI", 9},
      {"4X2", "", 16},
      {"4X^2", "", 16},
      {"100LOG", "", 2},  // 2nd, then the key of LOG
      {"5Q", "", 5},      // no mnemonic begins with Q
      {"9SQZ", "SQ", 9},
      {"9SQZR", "", 3},
      {"5RTN", "", 5},
      {"5EZ*", "", 5},
      {"5IND", "IN", 5},  // IND with no prompt open is refused
      {"5INDV", "", 5},   // ... and INV can still follow
      {"STO", "STO __", 0},
      {"ST*", "ST* __", 0},
      {"EQ", "EQ  ___", 0},
      {"NEQ", "NEQ ___", 0},
      {"sin", "", 0},
      {"3X:T", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ClearKey(k);
    Type(c.typed);
    EXPECT_EQ(Caption(), c.caption);
    EXPECT_DOUBLE_EQ(X(), c.x);
  }
  ClearKey(k);
  Type("S\b");
  EXPECT_EQ(Caption(), "");
}

TEST_F(TypedEntryTest, TheMnemonicsFollowTheLiveTable) {
  Type("5Q");
  EXPECT_EQ(Caption(), "");
  SetMnemonicEntry(k, CodeOf("X!"), "QF!");
  ClearKey(k);
  Type("5QF");
  EXPECT_EQ(Caption(), "QF");
  Type("!");
  EXPECT_DOUBLE_EQ(X(), 120);
}

// The same instruction typed on one calculator and keyed on another gives the same x,
// registers, flags and pointer.
TEST_F(TypedEntryTest, TypedOperandsRunAsTheKeys) {
  const struct {
    const char* typed;
    const char* keys;
  } cases[] = {
      {"7STO12", "7 STO 1 2"},
      {"7STO1\b13", "7 STO 1 3"},
      {"50+10%=", "5 0 + 1 0 2nd CLR ="},
      {"7STO1A2", "7 STO 1 2"},  // a letter is no register digit
      {"5STX105", "5 STX 1 0 5"},
      {"2STO05 3FIXI05", "2 STO 0 5 3 FIX IND 0 5"},
      {"GTO123", "GTO 1 2 3"},
      {"GTO1A23", "GTO 1 2 3"},
      {"40STO12GTOIND12", "4 0 STO 1 2 GTO IND 1 2"},
      {"40STO12GT*12", "4 0 STO 1 2 GTO IND 1 2"},
      {"5X/T5EQ123", "5 x<>t 5 x=t 1 2 3"},
      {"40STO125X/T5EQI12", "4 0 STO 1 2 5 x<>t 5 x=t IND 1 2"},
      {"3STO05DSZ05123", "3 STO 0 5 DSZ 0 5 1 2 3"},
      {"STF3IFF3123", "STF 3 IFF 3 1 2 3"},
      {"2STO07STFI07", "2 STO 0 7 STF IND 0 7"},
      {"6STO09 4INC09", "6 STO 0 9 4 INC 0 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testing::FakeHost typedHost, keyedHost;
    Korva typed(typedHost), keyed(keyedHost);
    ClearKey(typed);
    ClearKey(keyed);
    korva::Type(typed, c.typed);
    PressKeys(keyed, c.keys);
    EXPECT_EQ(typed.machine.display.Indicateur3.Caption, "");
    EXPECT_DOUBLE_EQ(typed.machine.XRegister, keyed.machine.XRegister);
    EXPECT_EQ(typed.program.ProgramPointer, keyed.program.ProgramPointer);
    for (int r : {5, 7, 9, 12, 105}) EXPECT_DOUBLE_EQ(ReadRegister(typed, r), ReadRegister(keyed, r)) << "R" << r;
    EXPECT_EQ(typed.machine.FixDigits, keyed.machine.FixDigits);
    EXPECT_EQ(typed.program.CalculatorFlags, keyed.program.CalculatorFlags);
  }
}

TEST_F(TypedEntryTest, LabelsAreTypedAsTheirMnemonics) {
  WithProgram("LBL x2 NOP LBL STO NOP LBL = NOP");
  const struct {
    const char* typed;
    int pointer;
  } cases[] = {
      {"GTOX2", 2},   // a two-character label ends the field at once
      {"GTOSTO", 5},
      {"GTO=", 8},
      {"GTOX2\b", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    k.program.ProgramPointer = 0;
    Type(c.typed);
    EXPECT_EQ(k.program.ProgramPointer, c.pointer);
    EXPECT_EQ(Caption(), "");
  }
  // In a label a digit may only follow one letter; after a test every I is IND.
  Type("GTOS");
  EXPECT_EQ(Caption(), "GTO S__");
  Type("1");
  EXPECT_EQ(Caption(), "GTO S__");
  Type("\x1b" "EQS");
  EXPECT_EQ(Caption(), "EQ  S__");
  Type("I");
  EXPECT_EQ(Caption(), "EQ  IND __");
  Type("\x1b" "DSZ05X");
  EXPECT_EQ(Caption(), "DSZ 05 X__");
  Type("\b");
  EXPECT_EQ(Caption(), "DSZ 05 ___");
  Type("\b");
  EXPECT_EQ(Caption(), "DSZ __ ___");
  Type("\x1b" "IFF3\b");
  EXPECT_EQ(Caption(), "IFF _ ___");
}

TEST_F(TypedEntryTest, AMissingLabelBlinksAndMovesNothing) {
  WithProgram("LBL x2 NOP");
  k.program.ProgramPointer = 1;
  Type("GTOSIN");
  EXPECT_EQ(k.program.ProgramPointer, 1);
  EXPECT_EQ(Caption(), "");
  EXPECT_TRUE(k.instructions.pending.Waiting.Empty());
  EXPECT_TRUE(Blinking());
}

TEST_F(TypedEntryTest, LearnModeTypingStoresTheKeyedSteps) {
  const struct {
    const char* typed;
    std::vector<std::string> codes;
  } cases[] = {
      {"5+3=", {"5", "85", "3", "95"}},
      {"STO05", {"42", "5"}},
      {"ST*12", {"72", "12"}},
      {"RTN", {"92"}},
      {"%", {"20"}},
      {"LOG", {"28"}},
      {"GO*12", {"83", "12"}},
      {"SB*12", {"26", "12"}},
      {"CAS", {"1N"}},
      {"QQQSIN", {"38"}},  // a text that names no key is dropped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Keys("CP LRN");
    TypeLrn(k, c.typed);
    Keys("LRN");
    const int last = static_cast<int>(c.codes.size()) - 1;
    EXPECT_EQ(Codes(0, last), c.codes);
    EXPECT_EQ(k.program.area.UserLastStep, last);
  }
}

TEST_F(TypedEntryTest, LearnModeFieldTakesBackspaceAndEscape) {
  Keys("CP LRN");
  const Control& field = k.machine.display.ChpSaisie;
  TypeLrn(k, "ST");
  EXPECT_EQ(field.Caption, "ST");
  EXPECT_TRUE(field.Visible);
  TypeLrn(k, "\b");
  EXPECT_EQ(field.Caption, "S");
  TypeLrn(k, "\b");
  EXPECT_EQ(field.Caption, "");
  EXPECT_FALSE(field.Visible);
  TypeLrn(k, "RC\x1b");
  EXPECT_EQ(field.Caption, "");
  TypeLrn(k, "=");
  EXPECT_EQ(k.program.area.UserLastStep, 0);
  EXPECT_EQ(Codes(0, 0), std::vector<std::string>{"95"});
}

TEST_F(TypedEntryTest, GuardsKeepTypingFromTheCalculator) {
  // The single-step panel takes "=" as its answer, and nothing else.
  k.program.trace.MessTrace.Visible = true;
  k.machine.LedTextHeld = true;
  Type("5=");
  EXPECT_EQ(k.program.trace.TraceStepCommand, TraceCommand::NextStep);
  EXPECT_FALSE(k.machine.LedTextHeld);
  EXPECT_DOUBLE_EQ(X(), 0);
  k.program.trace.MessTrace.Visible = false;

  k.program.listing.ProgCom.Visible = true;
  Type("5STO");
  TypeLrn(k, "5");
  EXPECT_DOUBLE_EQ(X(), 0);
  EXPECT_EQ(Caption(), "");
  k.program.listing.ProgCom.Visible = false;

  k.machine.run.ProgramRunning = true;
  Type("5STO\b\x1b");
  EXPECT_DOUBLE_EQ(X(), 0);
  EXPECT_EQ(Caption(), "");
  k.machine.run.ProgramRunning = false;

  // A waiting program takes a typed digit and ignores letters.
  k.keyboard.KeyWaitState = KeyWait::Waiting;
  Type("S");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::Waiting);
  EXPECT_EQ(Caption(), "");
  Type("5");
  EXPECT_NE(k.keyboard.KeyWaitState, KeyWait::Waiting);
}

}  // namespace
}  // namespace korva
