#include "program/branch_instructions.h"

#include <cmath>
#include <string_view>

#include "base/number_rules.h"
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

constexpr int kEq = CodeOf("EQ"), kGe = CodeOf("GE"), kLe = CodeOf("LE"), kNeq = CodeOf("NEQ");
constexpr int kGr = CodeOf("GR"), kLt = CodeOf("LT"), kEzr = CodeOf("EZR"), kNzr = CodeOf("NZR");
constexpr int kStf = CodeOf("STF"), kLib = CodeOf("LIB");

int Whole16(double v) { return CheckedInteger(WholePart16(v)); }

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

// Whether the test of code `c` holds for x and t.
bool TestHolds(int c, double x, double t) {
  if (c == kEq) return x == t;
  if (c == kGe) return x >= t;
  if (c == kLe) return x <= t;
  if (c == kNeq) return x != t;
  if (c == kGr) return x > t;
  if (c == kLt) return x < t;
  if (c == kEzr) return x == 0;
  if (c == kNzr) return x != 0;
  return false;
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
    k.changes.Touch(View::Display);
  }
  throw CalculatorError();
}

bool ExecuteBranchInstruction(Korva& k, const PendingInstruction& w, int n) {
  MachineState& m = k.machine;
  PendingArgument& p = k.instructions.pending;
  if (w.Empty()) return true;
  const Instruction& i = w.Entry();
  const bool inv = InvPending(k);

  switch (i.family) {
    case Family::GotoIndirect:
      k.program.ProgramPointer = RegisterJumpTarget(k, ReadRegister(k, n));
      MarkNoLift(k);
      return true;
    case Family::Goto:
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

    // The tests of x against t and against 0.
    case Family::Test: {
      const double target = w.indirect ? ReadRegister(k, n) : n;
      if (TestHolds(i.code, m.XRegister, m.TRegister) != inv) {
        k.program.ProgramPointer = w.indirect ? RegisterJumpTarget(k, target) : n;
      }
      MarkNoLift(k);
      EndNumberEntry(k);
      return true;
    }

    // Subroutine calls, and the run from a user label.
    case Family::Call:
    case Family::CallIndirect: {
      const int start = i.family == Family::CallIndirect ? RegisterJumpTarget(k, ReadRegister(k, n)) : n;
      if (!IsProgramStep(start)) FailOutsideProgramMemory(k);
      RunSubroutine(k, start);
      MarkNoLift(k);
      return true;
    }
    case Family::UserLabel: {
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
    case Family::FixFlag: {
      if (i.code != kStf) return true;
      const int flag = w.indirect ? Whole16(ReadRegister(k, n)) : n;
      if (flag < 0) throw CalculatorError();
      if (flag < 10) k.program.CalculatorFlags[static_cast<std::size_t>(flag)] = inv ? 0 : 1;
      p.PendingDigitArg = 0;
      ClearInv(k);
      MarkNoLift(k);
      DisplayNumber(k, m.XRegister);
      EndNumberEntry(k);
      return true;
    }
    case Family::FlagTest: {
      const int flag = w.indirect ? Whole16(ReadRegister(k, p.ArgFirstPart)) : p.ArgFirstPart;
      if (flag < 0 || flag > 9) throw CalculatorError();
      const bool on = k.program.CalculatorFlags[static_cast<std::size_t>(flag)] != 0;
      if (on != inv) ModuleJump(k, n);
      MarkNoLift(k);
      EndNumberEntry(k);
      return true;
    }

    // The loop counter, and the compare of x with a register.
    case Family::Loop: {
      const int r = w.indirect ? Whole16(ReadRegister(k, p.ArgFirstPart)) : p.ArgFirstPart;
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
    case Family::Compare: {
      const bool indirect = i.code == codes::kCaStar;
      const int r = indirect ? CheckedInteger(NearestEven16(ReadRegister(k, p.ArgFirstPart))) : p.ArgFirstPart;
      const bool equal = m.XRegister == ReadRegister(k, r);
      if (equal != inv) k.program.ProgramPointer = n;
      MarkNoLift(k);
      EndNumberEntry(k);
      return true;
    }

    // Library programs and modules.
    case Family::Program: {
      const bool starred = i.indirect == kNoCode;
      const int number = starred ? Whole16(ReadRegister(k, n)) : n;
      const Instruction& direct = DirectForm(i.code);
      if (k.hooks.LibraryProgramCall) k.hooks.LibraryProgramCall(k, direct.mnemonic, number);
      MarkNoLift(k);
      return true;
    }
    case Family::Register:
      if (i.code != kLib) return true;
      EndNumberEntry(k);
      if (n < 0 || n > 99) return false;
      if (k.hooks.LibraryProgramCall) k.hooks.LibraryProgramCall(k, "LIB", n);
      return true;
    default:
      return true;
  }
}

}  // namespace korva
