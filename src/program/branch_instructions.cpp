#include "program/branch_instructions.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "instructions/pending_argument.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/registers.h"
#include "machine/rpn_stack.h"
#include "program/program_memory.h"
#include "program/run_loop.h"
#include "core/korva.h"

namespace korva {

namespace {

bool Is(std::string_view mnemonic, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (mnemonic == name) return true;
  }
  return false;
}

const std::string& Entry(const Korva& k, int code) {
  return k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(code)];
}

// A table entry that a user has blanked names nothing.
bool IsEntry(const Korva& k, std::string_view mnemonic, int code) {
  const std::string& e = Entry(k, code);
  return e.find_first_not_of(' ') != std::string::npos && mnemonic == e;
}

double R(const Korva& k, int r) { return ReadDataRegister(k, MapRegisterIndex(k, r)); }

// The whole part of v (toward minus infinity) as a 16-bit integer.
int WholePart16(double v) {
  const double w = std::floor(v);
  if (!(w >= -32768 && w <= 32767)) throw CalculatorError();
  return static_cast<int>(w);
}

// v to the nearest whole number, a half going to the even neighbour, as a 16-bit integer.
int NearestEven16(double v) {
  if (!(v >= -32768.5 && v <= 32767.5)) throw CalculatorError();
  const double r = std::nearbyint(v);  // the default rounding mode rounds halves to even
  if (!(r >= -32768 && r <= 32767)) throw CalculatorError();
  return static_cast<int>(r);
}

void MarkNoLift(Korva& k) {
  if (RpnActive(k)) k.machine.ParenLevelOrNoLift = 1;
}

// A jump outside the run keeps to the module program while one is current: its addresses
// are its own steps.
void ModuleJump(Korva& k, int a) {
  const RunConditions& run = k.machine.run;
  if (run.InModuleProgram && !k.keyboard.LrnMode && !run.ProgramRunning) a += kModuleFirstStep;
  k.program.ProgramPointer = a;
}

// The step a register's value names as a jump target (its whole part); a value that names
// no step of program memory ends a run with the error.
int RegisterJumpTarget(Korva& k, double v) {
  const double w = std::floor(v);
  if (!(w >= 0 && w <= kLastStep)) FailOutsideProgramMemory(k);
  return static_cast<int>(w);
}

struct Test {
  std::initializer_list<std::string_view> direct;
  int code;  // the table entry that also names it
  std::initializer_list<std::string_view> indirect;
  bool (*holds)(double x, double t);
};

const std::array<Test, 8>& Tests() {
  static const std::array<Test, 8> tests{{
      {{"EQ ", "X=T"}, 67, {"EQ*", "X=*"}, [](double x, double t) { return x == t; }},
      {{"GE ", "X>T"}, 77, {"GE*", "X>*"}, [](double x, double t) { return x >= t; }},
      {{"LE "}, 128, {"LE*"}, [](double x, double t) { return x <= t; }},
      {{"NEQ"}, 129, {"NE*"}, [](double x, double t) { return x != t; }},
      {{"GR "}, 130, {"GR*"}, [](double x, double t) { return x > t; }},
      {{"LT "}, 131, {"LT*"}, [](double x, double t) { return x < t; }},
      {{"EZR"}, 132, {"EZ*"}, [](double x, double) { return x == 0; }},
      {{"NZR"}, 133, {"NZ*"}, [](double x, double) { return x != 0; }},
  }};
  return tests;
}

// The family of a test mnemonic and whether it is the indirect form; nullptr for none.
const Test* FindTest(const Korva& k, std::string_view mnemonic, bool& indirect) {
  for (const Test& test : Tests()) {
    if (Is(mnemonic, test.direct) || IsEntry(k, mnemonic, test.code)) {
      indirect = false;
      return &test;
    }
    if (Is(mnemonic, test.indirect)) {
      indirect = true;
      return &test;
    }
  }
  return nullptr;
}

void RunSubroutine(Korva& k, int start) {
  k.machine.run.ProgramRunning = true;
  k.program.ProgramPointer = start;
  RunProgram(k, RunStart::Call);
  k.program.call.PrintStopFlag = true;
  k.host.ProcessEvents();
}

}  // namespace

void FailOutsideProgramMemory(Korva& k) {
  RunConditions& run = k.machine.run;
  if (run.ProgramRunning) {
    run.ProgramRunning = false;
    k.machine.display.IndicEXE.Visible = false;
    k.machine.display.Indicateur0.Visible = true;
  }
  throw CalculatorError();
}

bool ExecuteBranchInstruction(Korva& k, std::string_view mn, int n) {
  MachineState& m = k.machine;
  PendingArgument& p = k.instructions.pending;
  const bool inv = InvPending(k);

  // Go to.
  if (Is(mn, {"GT*", "GO*"}) || IsEntry(k, mn, 83)) {
    k.program.ProgramPointer = RegisterJumpTarget(k, R(k, n));
    MarkNoLift(k);
    return true;
  }
  if (mn == "GTO") {
    if (inv) {
      m.XRegister = n;
      if (!m.run.ProgramRunning) m.LedShowsText = false;
      EndNumberEntry(k);
      k.program.ProgramPointer = n;
      EndNumberEntry(k);
    } else {
      ModuleJump(k, n);
    }
    MarkNoLift(k);
    return true;
  }

  // The tests of x against t and against 0.
  bool indirect = false;
  if (const Test* test = FindTest(k, mn, indirect)) {
    const double target = indirect ? R(k, n) : n;
    if (test->holds(m.XRegister, m.TRegister) != inv) {
      k.program.ProgramPointer = indirect ? RegisterJumpTarget(k, target) : n;
    }
    MarkNoLift(k);
    EndNumberEntry(k);
    return true;
  }

  // Subroutine calls, and the run from a user label.
  if (mn == "SBR" || mn == "SB*") {
    const int start = mn == "SB*" ? RegisterJumpTarget(k, R(k, n)) : n;
    if (!IsProgramStep(start)) FailOutsideProgramMemory(k);
    RunSubroutine(k, start);
    MarkNoLift(k);
    return true;
  }
  if (mn == "ABC") {
    // The run was asked for before the label was shown; an R/S pressed meanwhile has
    // cleared it again, and then the program does not start.
    const bool cancelled = !m.run.ProgramRunning;
    EndNumberEntry(k);
    m.display.Indicateur3.Caption.clear();
    if (cancelled) {
      k.program.ProgramPointer = n;
    } else {
      RunSubroutine(k, n);
    }
    if (m.CalcMode == EntryMode::Rpn) m.ParenLevelOrNoLift = 1;
    return true;
  }

  // Flags.
  if (mn == "STF" || mn == "SF*") {
    const int flag = mn == "SF*" ? WholePart16(R(k, n)) : n;
    if (flag < 0) throw CalculatorError();
    if (flag < 10) k.program.CalculatorFlags[static_cast<std::size_t>(flag)] = inv ? 0 : 1;
    p.PendingDigitArg = 0;
    ClearInv(k);
    MarkNoLift(k);
    DisplayNumber(k, m.XRegister);
    EndNumberEntry(k);
    return true;
  }
  if (mn == "IFF" || mn == "IF*") {
    const int flag = mn == "IF*" ? WholePart16(R(k, p.ArgFirstPart)) : p.ArgFirstPart;
    if (flag < 0 || flag > 9) throw CalculatorError();
    const bool on = k.program.CalculatorFlags[static_cast<std::size_t>(flag)] != 0;
    if (on != inv) ModuleJump(k, n);
    MarkNoLift(k);
    EndNumberEntry(k);
    return true;
  }

  // The loop counter, and the compare of x with a register.
  if (mn == "DSZ" || mn == "DS*") {
    const int r = mn == "DS*" ? WholePart16(R(k, p.ArgFirstPart)) : p.ArgFirstPart;
    const int index = MapRegisterIndex(k, r);
    const double count = ReadDataRegister(k, index);
    // Toward zero from either side, so that a negative count runs as long as a positive one.
    WriteDataRegister(k, index, count < 0 ? count + 1 : count - 1);
    const bool zero = ReadDataRegister(k, index) == 0;
    if (zero == inv) ModuleJump(k, n);
    MarkNoLift(k);
    EndNumberEntry(k);
    return true;
  }
  if (mn == "CAS" || mn == "CA*") {
    const int r = mn == "CA*" ? NearestEven16(R(k, p.ArgFirstPart)) : p.ArgFirstPart;
    const bool equal = m.XRegister == R(k, r);
    if (equal != inv) k.program.ProgramPointer = n;
    MarkNoLift(k);
    EndNumberEntry(k);
    return true;
  }

  // Library programs and modules.
  if (Is(mn, {"PGM", "PG*", "LPG", "LP*", "LDP", "LD*"})) {
    const bool starred = mn[2] == '*';
    const int number = starred ? WholePart16(R(k, n)) : n;
    const std::string_view instruction = mn.substr(0, 2) == "PG" ? "PGM" : mn.substr(0, 2) == "LP" ? "LPG" : "LDP";
    if (k.hooks.LibraryProgramCall) k.hooks.LibraryProgramCall(k, instruction, number);
    MarkNoLift(k);
    return true;
  }
  if (mn == "LIB") {
    EndNumberEntry(k);
    if (n < 0 || n > 99) return false;
    if (k.hooks.LibraryProgramCall) k.hooks.LibraryProgramCall(k, "LIB", n);
    return true;
  }
  return true;
}

}  // namespace korva
