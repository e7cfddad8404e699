// Program memory: cleared steps, the last used step, the areas, and the CP key.
#include "program/program_memory.h"

#include <gtest/gtest.h>

#include "keyboard/prompts.h"
#include "machine/number_entry.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::FakeHost;

// The members depend on their order: k is built on host, and memory and area are references into
// k, so each must stay declared after what it uses. GoogleTest builds a fresh fixture for every
// test, so no step or bound carries over from one to the next.
class ProgramMemoryTest : public ::testing::Test {
 protected:
  FakeHost host;
  Korva k{host};
  ProgramMemory& memory = k.program.memory;
  ProgramArea& area = k.program.area;
};

// Length is counted in UTF-8 characters, not bytes. X² is already three bytes long, so a byte
// count would add no blank, and cutting "~éèZ" at three bytes would lose the è.
TEST(FixedText, CutsAndPadsByCharacters) {
  EXPECT_EQ(FixedText("A", 3), "A  ");
  EXPECT_EQ(FixedText("PERCENT", 3), "PER");
  EXPECT_EQ(FixedText("", 2), "  ");
  EXPECT_EQ(FixedText("X\xC2\xB2", 3), "X\xC2\xB2 ");          // X² is two characters
  EXPECT_EQ(FixedText("~\xC3\xA9\xC3\xA8Z", 3), "~\xC3\xA9\xC3\xA8");  // ~éèZ
}

// Blanks around the number, a sign in front and a decimal point are accepted, but at least one
// digit is required, so a lone "+" or "." fails. One letter is enough to refuse the text, as in
// "1H".
TEST(IsNumberText, OperandsAreNumbersLetterCodesAreNot) {
  for (const char* yes : {"05", "27 ", " 5", "-3", "1.5"}) EXPECT_TRUE(IsNumberText(yes)) << yes;
  for (const char* no : {"", "   ", "1H", "A  ", "+", ".", "1-2", "STO"}) EXPECT_FALSE(IsNumberText(no)) << no;
}

TEST_F(ProgramMemoryTest, StartsClearedAndClearsRangesWithinBounds) {
  // Valid steps are therefore 0 to 2004, while comments exist for steps 0 to 999 only. A comment
  // given to step 1500 has no slot and has to be dropped.
  EXPECT_EQ(memory.StepCodes.size(), 2005u);
  EXPECT_EQ(memory.StepComments.size(), 1000u);
  EXPECT_EQ(memory.StepCodes[2004], "0 ");
  EXPECT_EQ(memory.StepMnemonics[0], "   ");

  SetStep(k, 998, "42", "STO");
  SetStepComment(k, 998, "keep x");
  SetStep(k, 1500, "42", "STO");
  SetStepComment(k, 1500, "no comments here");  // module steps have none
  ClearProgramSteps(k, 990, 999);
  EXPECT_EQ(memory.StepCodes[998], "0 ");
  EXPECT_EQ(memory.StepMnemonics[998], "   ");
  EXPECT_EQ(memory.StepComments[998], "");
  EXPECT_EQ(memory.StepCodes[1500], "42");
  ClearProgramSteps(k, -5, 9000);  // clipped, no fault
  EXPECT_EQ(memory.StepCodes[1500], "0 ");

  // Steps -1 and 2005 lie just outside either end of the array.
  SetStep(k, -1, "42", "STO");  // ignored
  SetStep(k, 2005, "42", "STO");
  // One character is padded to the fixed widths, two for a code and three for a mnemonic.
  // Comparisons with stored steps have to include those blanks.
  SetStep(k, 3, "5", "5");
  EXPECT_EQ(memory.StepCodes[3], "5 ");
  EXPECT_EQ(memory.StepMnemonics[3], "5  ");
}

TEST_F(ProgramMemoryTest, LastUsedStepAndHasSteps) {
  // The 7 is a marker: when the search finds no used step it leaves UserLastStep as it was instead
  // of setting it to 0.
  area.UserLastStep = 7;
  SetStep(k, 0, "0 ", "0  ");  // a digit 0 only: no program
  FindLastUsedStep(k);
  EXPECT_EQ(area.UserLastStep, 7);
  EXPECT_FALSE(ProgramMemoryHasSteps(k));

  // Step 11 is passed over because its code is "00", so the search settles on step 10.
  SetStep(k, 10, "42", "STO");
  SetStep(k, 11, "00", "00");  // a zero operand at the very end is not counted
  FindLastUsedStep(k);
  EXPECT_EQ(area.UserLastStep, 10);
  EXPECT_TRUE(ProgramMemoryHasSteps(k));

  // Letter codes and text steps are used steps.
  ClearProgramSteps(k, 0, 999);
  SetStep(k, 4, "1A", "KEY");
  EXPECT_TRUE(ProgramMemoryHasSteps(k));
  // The code is the same as a cleared step's, so only the mnemonic "~0 " tells that the step is
  // used.
  SetStep(k, 20, "0 ", "~0 ");
  FindLastUsedStep(k);
  EXPECT_EQ(area.UserLastStep, 20);

  // Steps above the partition are not looked at.
  SetStep(k, 500, "42", "STO");
  // Step 500 is in use but lies above 479, so the answer stays 20.
  k.program.partition.LastProgramStep = 479;
  FindLastUsedStep(k);
  EXPECT_EQ(area.UserLastStep, 20);
}

TEST_F(ProgramMemoryTest, BoundsFollowTheModuleProgramAndItsVisibility) {
  area.UserLastStep = 45;
  area.ModuleLastStep = 1234;
  // The second argument tells what the bounds are for: true for the program shown and edited,
  // false for the one executed. Outside a module program the shown area runs from step 0 to
  // UserLastStep.
  SelectProgramBounds(k, true);
  EXPECT_EQ(area.AreaFirstStep, 0);
  EXPECT_EQ(area.AreaLastStep, 45);

  k.machine.run.InModuleProgram = true;
  k.program.ModuleCodeVisible = false;
  SelectProgramBounds(k, true);
  EXPECT_EQ(area.AreaLastStep, 45);  // shown and edited: user memory
  SelectProgramBounds(k, false);
  EXPECT_EQ(area.AreaFirstStep, 1000);  // executed: the module program
  EXPECT_EQ(area.AreaLastStep, 1234);
  k.program.ModuleCodeVisible = true;
  SelectProgramBounds(k, true);
  EXPECT_EQ(area.AreaLastStep, 1234);
}

TEST_F(ProgramMemoryTest, ClearProgramKeyClearsTheProgramButNotTheRegisters) {
  SetStep(k, 0, "76", "LBL");
  SetStepComment(k, 0, "start");
  SetStep(k, 1500, "42", "STO");
  area.UserLastStep = 40;
  // Pointer, last step, flags and return stack all get values other than zero, so that the zeros
  // checked after CP can only come from the key.
  k.program.ProgramPointer = 30;
  k.machine.XRegister = 12.5;
  k.machine.TRegister = 3;
  k.program.CalculatorFlags.fill(1);
  k.program.returns.ReturnStackTop = 3;
  k.program.returns.ReturnSteps[3] = 77;
  PromptSto(k);
  SetInv(k, true);
  k.shell.ProgramFilePath = "/home/u/prog.t59";
  // A module program is current: CP leaves it.
  k.machine.run.InModuleProgram = true;
  // The pointer must end at 0 and not at this 5: CP leaves the module program without going back
  // to the saved place.
  k.program.SavedProgramPointer = 5;

  ClearProgramKey(k);

  EXPECT_EQ(k.program.ProgramPointer, 0);
  EXPECT_EQ(area.UserLastStep, 0);
  EXPECT_FALSE(k.machine.run.InModuleProgram);
  EXPECT_EQ(memory.StepCodes[0], "0 ");
  EXPECT_EQ(memory.StepMnemonics[0], "   ");
  EXPECT_EQ(memory.StepComments[0], "");
  EXPECT_EQ(memory.StepCodes[1500], "42");  // the module area stays
  // T is cleared with the program, while x keeps its 12.5.
  EXPECT_EQ(k.machine.TRegister, 0);
  EXPECT_EQ(k.machine.XRegister, 12.5);
  for (int flag : k.program.CalculatorFlags) EXPECT_EQ(flag, 0);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 0);
  EXPECT_EQ(k.program.returns.ReturnSteps[3], 0);
  EXPECT_EQ(k.instructions.pending.PendingRegisterArg, 0);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  EXPECT_EQ(k.machine.display.Indicateur3.Caption, "");
  EXPECT_EQ(k.shell.ProgramFilePath, "");
}

}  // namespace
}  // namespace korva
