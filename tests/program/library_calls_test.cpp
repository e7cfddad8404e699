// Calls into library programs during a run: PGM and LPG from user memory and from inside a
// library program (the call read from the copy in steps 2001..2004), the return that
// reloads the caller by the caller's own kind, LDP and LPG 0 inside a library program, and
// the return-stack limit across library calls. A small in-test loader fills the module area
// from a table of programs and records which loader each load used.
#include "program/run_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "instructions/mnemonic_to_code.h"
#include "instructions/step_decoding.h"
#include "machine/calculator_error.h"
#include "program/program_memory.h"
#include "program_fixture.h"
#include "shell/timers.h"

namespace korva {
namespace {

using Load = std::pair<char, int>;  // the loader's kind and the program number

// The library programs a test offers, by kind and number, as mnemonic tokens.
struct Library {
  std::map<Load, std::string> programs;
  std::vector<Load> loads;
  std::vector<std::string> keyCalls;  // what reached the keyboard's library entry
};

class LibraryCallsTest : public testing::ProgramTest {
 protected:
  LibraryCallsTest() {
    library_ = &library;
    k.hooks.LoadLibraryProgram = [](Korva& c, char kind, int number) { FakeLoad(c, kind, number); };
    // From user memory the executor reaches the keyboard's library entry, which loads
    // through the same loaders.
    k.hooks.LibraryProgramCall = [](Korva& c, std::string_view instruction, int number) {
      library_->keyCalls.push_back(std::string(instruction) + " " + std::to_string(number));
      if (instruction == "PGM") FakeLoad(c, 'P', number);
      if (instruction == "LPG") FakeLoad(c, 'S', number);
    };
    // Every program here ends; one that does not fails instead of running on.
    host.onPollRunInput = [this] {
      if (++polls_ > kStepBudget && k.machine.run.ProgramRunning) {
        ADD_FAILURE() << "the run did not end";
        k.machine.run.ProgramRunning = false;
      }
    };
  }
  ~LibraryCallsTest() override { library_ = nullptr; }

  // What a module loader sets: the module area, its bounds, the number and kind of the
  // program, the pointer on its first step (the user pointer kept).
  static void FakeLoad(Korva& c, char kind, int number) {
    library_->loads.emplace_back(kind, number);
    const auto it = library_->programs.find({kind, number});
    ASSERT_NE(it, library_->programs.end()) << kind << number << " is not in the library";
    ClearProgramSteps(c, kModuleFirstStep, kModuleLastStep);
    std::istringstream in(it->second);
    std::string token;
    int step = kModuleFirstStep;
    for (; in >> token; ++step) {
      const std::string code = MnemonicToKeyCode(c, token);
      ASSERT_FALSE(c.instructions.mnemonics.textReport.ProgramTextError) << token;
      SetStep(c, step, code, StepCodeToMnemonic(c, code, step));
    }
    RunCallState& call = c.program.call;
    if (!c.machine.run.InModuleProgram) c.program.SavedProgramPointer = c.program.ProgramPointer;
    c.program.area.ModuleLastStep = step - 1;
    c.program.ProgramPointer = kModuleFirstStep;
    call.LoadedProgramNumber = (number < 10 ? "0" : "") + std::to_string(number);
    call.LoadedProgramKind = kind;
    call.ReturnKind = std::string(1, kind);
    c.machine.run.InModuleProgram = true;
    c.machine.display.Indicateur0.Caption = "PGM";
    SelectProgramBounds(c, false);
  }

  // The code of a step without its blanks.
  std::string CodeAt(int step) const { return Codes(step, step).front(); }

  static inline Library* library_ = nullptr;
  static constexpr int kStepBudget = 20000;
  Library library;
  int polls_ = 0;
};

TEST_F(LibraryCallsTest, PgmFromUserMemoryThenSbrReturnsIntoUserMemory) {
  library.programs[{'P', 2}] = "LBL A X2 RTN";
  Program("LBL E 3 PGM 0 2 SBR A + 1 = R/S");
  Keys("E");
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(library.loads, (std::vector<Load>{{'P', 2}}));
  EXPECT_FALSE(k.machine.run.InModuleProgram);
  EXPECT_TRUE(k.machine.display.Indicateur0.Caption.empty());
  EXPECT_EQ(k.program.call.LoadedProgramNumber, "02");  // stays in the module area
  EXPECT_EQ(k.program.returns.ReturnStackTop, 0);
}

TEST_F(LibraryCallsTest, AProgramCallingAnotherReloadsItOnTheReturn) {
  // Program 01 calls B of program 02 through PGM 02 SBR B and goes on after the call.
  library.programs[{'P', 1}] = "LBL C 3 PGM 02 SBR B + 1 0 = RTN";
  library.programs[{'P', 2}] = "LBL B X2 RTN";
  Program("LBL A PGM 0 1 SBR C R/S");
  Keys("A");
  EXPECT_EQ(X(), 19);
  EXPECT_EQ(library.loads, (std::vector<Load>{{'P', 1}, {'P', 2}, {'P', 1}}));
  // The four steps after the program number, copied before program 02 overwrote them.
  EXPECT_EQ(Codes(kScratchFirstStep, kLastStep), (std::vector<std::string>{"71", "12", "85", "01"}));
  EXPECT_EQ(Mnemonic(kScratchFirstStep), "SBR");
  EXPECT_FALSE(k.program.call.PgmCallPending);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 0);
}

TEST_F(LibraryCallsTest, TheCallsOfTheCopiedStepsPushTheirReturnSteps) {
  // Program 01 stops inside the called program; the entry pushed is the step after the
  // call (step 1003 holds PGM, 1004 the number).
  struct Case {
    const char* call;
    const char* callee;
    int returnStep;
  };
  const Case cases[] = {
      {"PGM 02 B", "LBL B R/S", 1006},            // a user label: s+3
      {"PGM 02 SBR B", "LBL B R/S", 1007},        // SBR with a label: s+4
      {"PGM 02 SBR 00 02", "R/S R/S R/S", 1008},  // SBR with an address: s+5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    library = {};
    library.programs[{'P', 1}] = std::string("LBL C 1 ") + c.call + " RTN";
    library.programs[{'P', 2}] = c.callee;
    Program("LBL A PGM 0 1 SBR C R/S");
    Keys("A");
    ASSERT_EQ(k.program.returns.ReturnStackTop, 2);
    EXPECT_EQ(k.program.returns.ReturnSteps[2], c.returnStep);
    EXPECT_EQ(k.program.returns.ReturnProgramNumbers[2], "01");
    EXPECT_EQ(k.program.returns.ReturnKinds[2], "P");
    EXPECT_EQ(k.program.call.PgmReturnStep, 1008);
    EXPECT_EQ(k.program.ProgramPointer, 1003);  // after the R/S of program 02
  }
}

TEST_F(LibraryCallsTest, LpgCallsALabelOfASiblingAndTracesItOnTheLpgStep) {
  library.programs[{'P', 1}] = "LBL C LPG 03 E'' + 1 = RTN";
  library.programs[{'S', 3}] = "LBL E'' 7 RTN";
  k.hooks.PrintTraceLineOnPaper = [](Korva& c, std::string_view line) {
    static_cast<testing::FakeHost&>(c.host).messages.push_back(std::string(line));
  };
  k.config.trace.TraceModulePrograms = true;
  Program("LBL A PGM 0 1 SBR C R/S");
  k.program.call.LoadedModuleCode = "MU";
  k.machine.run.TraceOn = true;
  Keys("A");
  k.machine.run.TraceOn = false;
  EXPECT_EQ(X(), 8);
  EXPECT_EQ(library.loads, (std::vector<Load>{{'P', 1}, {'S', 3}, {'P', 1}}));
  // The label key on the LPG's step, named by the calling program while the call is
  // resolved; then the sibling's own steps.
  std::vector<std::string> lines;
  for (const std::string& m : host.messages) lines.push_back(m.substr(0, m.find_last_not_of(' ') + 1));
  const std::vector<std::string> expected = {"MU01 002  LPG 03", "SP01 002  E''", "SP03 000  LBL"};
  const auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end());
  EXPECT_NE(at, lines.end()) << ::testing::PrintToString(lines);
}

TEST_F(LibraryCallsTest, APgmNotFollowedByACallOnlyLoads) {
  // After PGM 02 the run goes on at the step after the number, in program 02.
  library.programs[{'P', 1}] = "LBL C PGM 02 CLR";
  library.programs[{'P', 2}] = "R/S R/S R/S R/S 4 2 R/S";
  Program("LBL A PGM 0 1 SBR C R/S");
  Keys("A");
  EXPECT_EQ(X(), 42);
  EXPECT_EQ(library.loads, (std::vector<Load>{{'P', 1}, {'P', 2}}));
  EXPECT_EQ(CodeAt(kScratchFirstStep), "25");  // CLR copied, not called
  EXPECT_EQ(k.program.returns.ReturnStackTop, 1);
  EXPECT_FALSE(k.program.call.PgmCallPending);
  EXPECT_EQ(k.program.ProgramPointer, 1007);
}

TEST_F(LibraryCallsTest, AMixedReturnReloadsTheCallerWithItsOwnLoader) {
  // A sibling program calling a module program, and the reverse: the return reloads the
  // caller with the caller's loader, not with the callee's.
  struct Case {
    const char* user;
    Load caller;
    const char* call;
    Load callee;
  };
  const Case cases[] = {
      {"LBL A LPG 0 3 SBR C R/S", {'S', 3}, "PGM 02", {'P', 2}},
      {"LBL A PGM 0 1 SBR C R/S", {'P', 1}, "LPG 04", {'S', 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    library = {};
    library.programs[c.caller] = std::string("LBL C 3 ") + c.call + " SBR B + 1 0 = RTN";
    library.programs[c.callee] = "LBL B X2 RTN";
    Program(c.user);
    Keys("A");
    EXPECT_EQ(X(), 19);
    EXPECT_EQ(library.loads, (std::vector<Load>{c.caller, c.callee, c.caller}));
    EXPECT_FALSE(k.machine.run.InModuleProgram);
  }
}

TEST_F(LibraryCallsTest, TheReturnStackLimitHoldsAcrossLibraryCalls) {
  // Program 01 calls itself anew through PGM 01 SBR C until the 201st entry.
  library.programs[{'P', 1}] = "LBL C 1 SUM 00 PGM 01 SBR C";
  Program("LBL A PGM 0 1 SBR C R/S");
  Keys("A");
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 200);
  EXPECT_EQ(X(), kErrorValue);
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(library.loads.size(), 201u);
}

TEST_F(LibraryCallsTest, LdpAndLpgZeroInsideALibraryProgram) {
  // LDP does nothing there; LPG 0 leaves the library program without loading.
  library.programs[{'P', 1}] = "LBL C LDP 05 4 LPG 00 + 1 = RTN";
  Program("LBL A PGM 0 1 SBR C R/S");
  Keys("A");
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(library.loads.front(), Load('P', 1));
  EXPECT_EQ(std::count(library.loads.begin(), library.loads.end(), Load('S', 0)), 0);
  EXPECT_EQ(library.keyCalls, (std::vector<std::string>{"PGM 1"}));  // no LDP
  EXPECT_FALSE(k.machine.run.InModuleProgram);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 0);
}

}  // namespace
}  // namespace korva
