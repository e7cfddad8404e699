// Programs keyed in learn mode and run: subroutines, loops, tests, flags, errors, the ends
// of a run, R/S during a run, and the limits of the return stack and of program memory.
#include "program/run_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/registers.h"
#include "program/program_keys.h"
#include "program_fixture.h"
#include "shell/timers.h"

namespace korva {
namespace {

class RunTest : public testing::ProgramTest {
 protected:
  double Reg(int r) const { return ReadDataRegister(k, r); }
  void SetReg(int r, double v) { WriteDataRegister(k, r, v); }
  bool Running() const { return k.machine.run.ProgramRunning; }

  // While a run goes on, presses R/S once the run has let user input in `polls` times.
  void PressRunStopAfter(int polls) {
    host.onPollRunInput = [this, polls, seen = 0]() mutable {
      if (!Running() || ++seen != polls) return;
      Press("R/S");
    };
  }
};

TEST_F(RunTest, SubroutinesReturnToTheirCaller) {
  Program("LBL A x2 INV SBR LBL B 3 SBR A + 1 = R/S LBL C SBR 0 0 2 + 2 = R/S");
  Keys("B");
  EXPECT_EQ(X(), 10);
  EXPECT_FALSE(Running());
  EXPECT_EQ(k.program.returns.ReturnStackTop, 0);
  EXPECT_EQ(k.program.ProgramPointer, 13);  // after the R/S step
  EXPECT_EQ(Shown(), "10.");

  // SBR from the keyboard runs the subroutine and returns at its RTN; so does a call by an
  // address, which returns after the address steps.
  Keys("4 SBR A");
  EXPECT_EQ(X(), 16);
  Keys("5 C");
  EXPECT_EQ(X(), 5 * 5 + 2);
}

TEST_F(RunTest, LoopsCountDownToZeroFromEitherSide) {
  // An address target (the loop body starts at step 5), then a label target.
  Program("LBL A 0 STO 0 1 1 SUM 0 1 DSZ 0 0 0 0 5 RCL 0 1 R/S");
  ASSERT_EQ(Codes(5, 11), (std::vector<std::string>{"1", "44", "1", "97", "0", "0", "5"}));
  for (double count : {5.0, -3.0}) {
    SCOPED_TRACE(count);
    SetReg(0, count);
    Keys("A");
    EXPECT_EQ(X(), std::abs(count));
    EXPECT_EQ(Reg(0), 0);
  }
  Program("LBL A 0 STO 0 1 LBL B 1 SUM 0 1 DSZ 0 0 B RCL 0 1 R/S");
  for (double count : {4.0, -2.0}) {
    SCOPED_TRACE(count);
    SetReg(0, count);
    Keys("A");
    EXPECT_EQ(X(), std::abs(count));
  }
  // INV DSZ jumps once the count has reached zero.
  Program("LBL A 1 SUM 0 2 INV DSZ 0 1 C GTO A LBL C RCL 0 2 R/S");
  SetReg(1, 3);
  SetReg(2, 0);
  Keys("A");
  EXPECT_EQ(X(), 3);
}

TEST_F(RunTest, TestsBranchToLabelsAndAddresses) {
  // x = t jumps to B; x >= t jumps to step 020; INV x = t falls through.
  Program(
      "LBL A x=t B 1 R/S LBL B 2 R/S "
      "LBL C x>=t 0 1 9 3 R/S 4 R/S 5 R/S "  // steps 10..20, step 19 is "5"
      "LBL D INV x=t E 6 R/S LBL E 7 R/S");
  ASSERT_EQ(Codes(19, 19), std::vector<std::string>{"5"});
  const struct {
    double t, x;
    const char* key;
    double result;
  } cases[] = {
      {3, 3, "A", 2}, {3, 4, "A", 1}, {3, 4, "C", 5}, {5, 4, "C", 3},
      {3, 3, "D", 6}, {3, 4, "D", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.x));
    k.machine.TRegister = c.t;
    k.machine.XRegister = c.x;
    Keys(c.key);
    EXPECT_EQ(X(), c.result);
    EXPECT_FALSE(Blinking());
  }
}

TEST_F(RunTest, FlagsSetTestAndReset) {
  Program("LBL A STF 3 IFF 3 B 1 R/S LBL B INV STF 3 INV IFF 3 C 2 R/S LBL C 3 R/S");
  Keys("A");
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(k.program.CalculatorFlags[3], 0);

  // IFF IND reads the flag number from a register; the flags are ten, and another number
  // is the calculator error, as on the keyboard.
  Program("LBL A IFF IND 0 5 B 1 R/S LBL B 2 R/S");
  k.program.CalculatorFlags[4] = 1;
  SetReg(5, 4);
  Keys("A");
  EXPECT_EQ(X(), 2);
  EXPECT_FALSE(Blinking());
  SetReg(5, 12);
  Keys("A");
  EXPECT_EQ(X(), 1);  // no jump, and the error is reported at the end of the run
  EXPECT_TRUE(Blinking());

  // RST clears the flags and starts again at step 0.
  Keys("CLR STF 3 RST");
  EXPECT_EQ(k.program.CalculatorFlags[3], 0);
  EXPECT_EQ(k.program.ProgramPointer, 0);
}

TEST_F(RunTest, AnErrorStopsTheRunOnlyWithFlag8) {
  Program("1 / 0 = 5 R/S");
  // Flag 8 off: the run goes on; at its end the display blinks with the run's x.
  Keys("RST R/S");
  EXPECT_EQ(X(), 5);
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(k.program.ProgramPointer, 6);
  // The error stays latched after the run: OP 18 and OP 19 from the keyboard see it, until
  // the next run starts clean.
  ASSERT_TRUE(k.machine.RunErrorPending);
  Keys("CLR INV STF 7 OP 18");
  EXPECT_EQ(k.program.CalculatorFlags[7], 0);
  Keys("OP 19");
  EXPECT_EQ(k.program.CalculatorFlags[7], 1);
  Program("1 R/S");
  Keys("RST R/S INV STF 7 OP 19");
  EXPECT_FALSE(k.machine.RunErrorPending);
  EXPECT_EQ(k.program.CalculatorFlags[7], 0);
  // Flag 8 on: the run stops at the error itself, with x the error value, before any later
  // step runs (no blink tick has come yet).
  Program("1 / 0 = 5 STO 02 R/S");
  SetReg(2, 7);
  Keys("CLR RST STF 8 R/S");
  EXPECT_EQ(X(), kErrorValue);
  EXPECT_TRUE(Blinking());
  EXPECT_FALSE(Running());
  EXPECT_EQ(Reg(2), 7);
  EXPECT_EQ(k.program.ProgramPointer, 4);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 0);
}

TEST_F(RunTest, AnErrorInALibraryProgramIsReportedAsWell) {
  const char* steps[][2] = {{"1 ", "1  "}, {"55", "/  "}, {"0 ", "0  "}, {"95", "=  "}, {"91", "R/S"}};
  for (int i = 0; i < 5; ++i) SetStep(k, kModuleFirstStep + i, steps[i][0], steps[i][1]);
  k.program.area.ModuleLastStep = kModuleFirstStep + 4;
  k.machine.run.InModuleProgram = true;
  k.program.ProgramPointer = kModuleFirstStep;
  Keys("R/S");
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(k.program.ProgramPointer, kModuleFirstStep + 5);
}

TEST_F(RunTest, RunStopStopsARunningProgramAtOnce) {
  Program("LBL A 1 SUM 0 1 GTO A");
  PressRunStopAfter(200);
  Keys("A");
  EXPECT_FALSE(Running());
  const double counted = Reg(1);
  EXPECT_GT(counted, 10);
  EXPECT_LT(k.program.ProgramPointer, 7);
  EXPECT_TRUE(k.machine.display.Indicateur0.Visible);
  EXPECT_FALSE(k.machine.display.IndicEXE.Visible);

  // R/S goes on from where the run stopped, until the next stop.
  PressRunStopAfter(200);
  Keys("R/S");
  EXPECT_FALSE(Running());
  EXPECT_GT(Reg(1), counted);
  host.onPollRunInput = nullptr;

  // R/S while the user key shows its label, before the run starts: nothing runs. The label
  // is shown by a wait, so R/S comes with the wait's events.
  SetReg(1, 0);
  host.onProcessEvents = [this, seen = 0]() mutable {
    if (Running() && ++seen == 1) Press("R/S");
  };
  Keys("A");
  EXPECT_FALSE(Running());
  EXPECT_EQ(Reg(1), 0);
  EXPECT_EQ(k.program.ProgramPointer, 2);
  host.onProcessEvents = nullptr;

  // While the program runs, every key but R/S is refused.
  Program("LBL A 1 SUM 0 1 RCL 0 1 x=t B GTO A LBL B R/S");
  SetReg(1, 0);
  host.onPollRunInput = [this] {
    if (Running()) Press("CLR");
  };
  k.machine.TRegister = 50;
  Keys("A");
  EXPECT_EQ(X(), 50);
}

TEST_F(RunTest, PauseHoldsTheDisplayWithoutLettingEventsRun) {
  Program("LBL A 7 PAU 8 R/S");
  int eventsInPause = -1;
  host.onProcessEvents = [this, &eventsInPause] {
    if (!host.sleeps.empty() && host.sleeps.back() == k.program.PauseMs && eventsInPause < 0) {
      eventsInPause = host.eventsProcessed;
    }
  };
  k.program.PauseMs = 300;
  host.sleeps.clear();
  Keys("A");
  EXPECT_EQ(X(), 78);  // PAU does not end the number being keyed
  EXPECT_EQ(std::count(host.sleeps.begin(), host.sleeps.end(), 300), 1);
  EXPECT_TRUE(k.machine.DisplayWhileRunning);
}

TEST_F(RunTest, TheEndsOfARun) {
  // Past the last used step: the run ends there and leaves the pointer two steps after it;
  // the next R/S is the calculator error and puts the pointer on the last used step.
  Program("1 + 2 =");
  Keys("RST R/S");
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(k.program.ProgramPointer, 5);
  EXPECT_FALSE(Blinking());
  Keys("R/S");
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(k.program.ProgramPointer, 3);

  // RTN with an empty return stack ends the run like an R/S step.
  Program("7 INV SBR 8");
  Keys("CLR RST R/S");
  EXPECT_EQ(X(), 7);
  EXPECT_EQ(k.program.ProgramPointer, 2);

  // A jump into the unused steps ends the run, wherever it leads.
  Program("7 GTO 9 9 5 8");
  Keys("CLR RST R/S");
  EXPECT_EQ(X(), 7);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(Blinking());
  EXPECT_EQ(k.program.ProgramPointer, 996);

  // A missing label stops the run with the error; GTO leaves the pointer at 0.
  Program("5 GTO B");
  Keys("CLR RST R/S");
  EXPECT_EQ(X(), kErrorValue);
  EXPECT_EQ(k.program.ProgramPointer, 0);
}

TEST_F(RunTest, KeyWaitsKeepTheReturnStack) {
  Program("LBL A SBR B + 1 = R/S LBL B KEY INV SBR");
  Keys("A");
  EXPECT_FALSE(Running());
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::Waiting);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 1);
  Keys("4");  // answers the wait: the subroutine returns to its caller
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 0);

  // OP 56 waits as well, and the run goes on after its operand.
  Program("LBL A OP 5 6 + 1 = R/S");
  Keys("CLR A");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::Waiting);
  EXPECT_EQ(k.program.ProgramPointer, 4);
  Keys("2");
  EXPECT_EQ(X(), 3);

  // R/S only ends the wait.
  Keys("CLR A R/S");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  EXPECT_EQ(X(), 0);
}

TEST_F(RunTest, AStopInsideASubroutineGoesOnWithAnEmptyReturnStack) {
  Program("LBL A SBR B 5 R/S LBL B 3 R/S 4 INV SBR");
  Keys("A");
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 1);
  Keys("R/S");  // the run starts afresh: RTN finds no caller and ends it
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 0);
  EXPECT_EQ(k.program.ProgramPointer, 12);
}

TEST_F(RunTest, NestedCallsStopAtTheTwoHundredAndFirst) {
  Program("LBL A 1 SUM 0 1 SBR A");
  Keys("A");
  EXPECT_FALSE(Running());
  EXPECT_EQ(k.program.returns.ReturnStackTop, 200);
  EXPECT_EQ(Reg(1), 201);
  EXPECT_EQ(X(), kErrorValue);
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(k.program.ProgramPointer, 5);  // on the call that did not fit
}

TEST_F(RunTest, TargetsOutsideProgramMemoryStopWithTheError) {
  const char* programs[] = {"GTO IND 0 5", "SBR IND 0 5", "x=t IND 0 5"};
  for (const char* program : programs) {
    for (double target : {3000.0, -4.0, 70000.0}) {
      SCOPED_TRACE(std::string(program) + " " + std::to_string(target));
      Program(std::string("LBL A ") + program + " 1 R/S");
      Keys("CLR");
      SetReg(5, target);
      Keys("A");
      EXPECT_FALSE(Running());
      EXPECT_EQ(X(), kErrorValue);
      EXPECT_TRUE(Blinking());
    }
  }
}

TEST_F(RunTest, TextStepsBuildTheAlphaRegister) {
  const char* texts[] = {"AB", "CD", "EF", "GH", "IJ", "KL"};
  for (int i = 0; i < 6; ++i) SetStep(k, i, texts[i], std::string("~") + texts[i]);
  SetStep(k, 6, "91", "R/S");
  k.program.area.UserLastStep = 6;
  Keys("RST R/S");
  EXPECT_EQ(k.keyboard.AlphaRegister, "CDEFGHIJKL");
}

}  // namespace
}  // namespace korva
