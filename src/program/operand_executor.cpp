#include "program/operand_executor.h"

#include <algorithm>
#include <cmath>

#include "base/number_rules.h"
#include "instructions/op_handlers.h"
#include "instructions/pending_argument.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/op_functions.h"
#include "machine/registers.h"
#include "machine/rpn_stack.h"
#include "program/branch_instructions.h"
#include "core/korva.h"

namespace korva {

namespace {

// How an execution ends: the whole common end, only its last step (INV off and the prompt
// emptied, letters left on the display), or nothing more.
enum class Ending { Common, LastStepOnly, None };

// The codes the executor names.
constexpr int kSto = CodeOf("STO"), kStx = CodeOf("STX"), kStStar = CodeOf("ST*");
constexpr int kRcl = CodeOf("RCL"), kRcx = CodeOf("RCX"), kRcStar = CodeOf("RC*");
constexpr int kSum = CodeOf("SUM"), kSmx = CodeOf("SMX"), kSmStar = CodeOf("SM*");
constexpr int kExc = CodeOf("EXC"), kExx = CodeOf("EXX"), kExStar = CodeOf("EX*");
constexpr int kInc = CodeOf("INC"), kIncStar = CodeOf("IN*");
constexpr int kDec = CodeOf("DEC"), kDecStar = CodeOf("DE*");
constexpr int kPrd = CodeOf("PRD"), kPdx = CodeOf("PDX");
constexpr int kHir = CodeOf("HIR"), kLib = CodeOf("LIB"), kOpStar = CodeOf("OP*");

// The register number that register n holds.
int IndirectRegister(const Korva& k, int n) { return CheckedInteger(WholePart16(ReadRegister(k, n))); }


void MarkNoLift(Korva& k) {
  if (RpnActive(k)) k.machine.ParenLevelOrNoLift = 1;
}

void ClearNoLift(Korva& k) {
  if (RpnActive(k)) k.machine.ParenLevelOrNoLift = 0;
}

// A recalled value replaces x: the display shows the number again.
void ShownX(Korva& k) {
  if (!k.machine.run.ProgramRunning) k.machine.LedShowsText = false;
}

// The decimals of v written out in full (1.5E-05 has six, 1E-10 ten).
int PlainDecimals(double v) {
  if (IsShortWholeNumber(v)) return 0;  // a whole number, its own digits
  if (!std::isfinite(v)) return 11;  // the decimals of 9.9999999E+99
  const Decimal15 d = ToDecimal15(v);
  return std::max(0, d.count - 1 - d.exponent);
}

// The rounding of direct SUM, INC and DEC: a + b rounded half up at the larger number of
// decimals of a and b, so 0.2 + 0.1 is exactly 0.3. The decimals are counted on the plain
// digits, never on an exponent form, so that a register holding 1E-10 keeps it.
double DecimalSum(double a, double b) {
  // Two whole numbers of up to 15 digits add exactly and have no decimals to round.
  if (IsShortWholeNumber(a) && IsShortWholeNumber(b)) {
    const double v = a + b;
    return v == 0 ? 0.0 : v;
  }
  constexpr int kMostDecimals = 120;  // beyond every register value's digits
  const int d = std::min(std::max(PlainDecimals(a), PlainDecimals(b)), kMostDecimals);
  const double scale = Pow10(d);
  const double v = Checked(a + b);
  return Checked(std::floor(Checked((v + 5 / Pow10(d + 1)) * scale)) / scale);
}

void RegisterFamily(Korva& k, int c, int n, bool inv) {
  MachineState& m = k.machine;
  // x as its text reads back; only the sums and products use it.
  auto xt = [&] { return RoundTo15(m.XRegister); };
  auto recall = [&](int r) {
    m.XRegister = NormalizedResult(k, ReadRegister(k, r));
    ShownX(k);
  };

  if (c == kSto || c == kStx || c == kStStar) {
    const int r = c == kStStar ? IndirectRegister(k, n) : n;
    if (!inv) {
      WriteRegister(k, r, m.XRegister);
      MarkNoLift(k);
    } else {
      recall(r);
      ClearNoLift(k);
    }
  } else if (c == kRcl || c == kRcx || c == kRcStar) {
    const int r = c == kRcStar ? IndirectRegister(k, n) : n;
    if (!inv) {
      recall(r);
      ClearNoLift(k);
    } else {
      WriteRegister(k, r, m.XRegister);
      MarkNoLift(k);
    }
  } else if (c == kSum || c == kSmx) {
    WriteRegister(k, n, DecimalSum(ReadRegister(k, n), inv ? -xt() : xt()));
    MarkNoLift(k);
  } else if (c == kSmStar) {
    const int r = IndirectRegister(k, n);
    WriteRegister(k, r, NormalizedResult(k, inv ? ReadRegister(k, r) - xt() : ReadRegister(k, r) + xt()));
    MarkNoLift(k);
  } else if (c == kExc || c == kExx || c == kExStar) {
    const int r = c == kExStar ? IndirectRegister(k, n) : n;
    const double old = m.XRegister;
    const double value = ReadRegister(k, r);
    WriteRegister(k, r, old);
    m.XRegister = NormalizedResult(k, value);
    ShownX(k);
    MarkNoLift(k);
  } else if (c == kInc || c == kDec || c == kIncStar || c == kDecStar) {
    const bool up = (c == kInc || c == kIncStar) != inv;
    if (c == kInc || c == kDec) {
      WriteRegister(k, n, DecimalSum(ReadRegister(k, n), up ? 1 : -1));
    } else {
      const int r = IndirectRegister(k, n);
      WriteRegister(k, r, NormalizedResult(k, ReadRegister(k, r) + (up ? 1 : -1)));
    }
    // x is as it was: redisplaying it must not lift the stack (as OP 2n and 3n do not).
    MarkNoLift(k);
  } else {
    // The product family: PRD, PDX direct; PD* indirect.
    const int r = c == kPrd || c == kPdx ? n : IndirectRegister(k, n);
    WriteRegister(k, r, NormalizedResult(k, inv ? CheckedQuotient(ReadRegister(k, r), xt()) : ReadRegister(k, r) * xt()));
    MarkNoLift(k);
  }
  EndNumberEntry(k);
}

void FixFamily(Korva& k, bool indirect, int n, bool inv) {
  MachineState& m = k.machine;
  if (indirect) n = IndirectRegister(k, n);
  // A negative count (FIX IND of a negative register) is the floating display as well.
  if (!inv && n >= 0 && n < 9) {
    m.FixDigits = n;
    m.display.LumFix.Visible = true;
    m.display.LabFix.Caption = std::to_string(n);
    m.display.LabFix.Visible = true;
  } else {
    m.FixDigits = 99;
    m.display.LumFix.Visible = false;
    m.display.LabFix.Visible = false;
    k.instructions.pending.PendingDigitArg = 0;
    ClearInv(k);
  }
  // The common end shows x in the new format. A display of its own before it would let
  // that second display push the stack in RPN.
  MarkNoLift(k);
  EndNumberEntry(k);
}

// A HIR value must fit the registers' two exponent digits.
double CheckedHir(double v) {
  RegisterImage(v);
  return v;
}

void HirFamily(Korva& k, int n) {
  MachineState& m = k.machine;
  if (n >= 0 && n <= 99) {
    const int op = n / 10;
    double& h = m.HirRegisters[static_cast<std::size_t>(n % 10)];
    const double x = m.XRegister;
    switch (op) {
      case 0: h = CheckedHir(NormalizedResult(k, x)); break;
      case 1:
        m.XRegister = NormalizedResult(k, h);
        ShownX(k);
        break;
      case 3: h = CheckedHir(NormalizedResult(k, h + x)); break;
      case 4: h = CheckedHir(NormalizedResult(k, h * x)); break;
      case 5: h = CheckedHir(NormalizedResult(k, h - x)); break;
      case 6: h = CheckedHir(NormalizedResult(k, CheckedQuotient(h, x))); break;
      case 9: PrintHierarchyRegisters(k, n % 10); break;
      default: break;
    }
    if (op == 0 || op == 3 || op == 4 || op == 5 || op == 6 || op == 9) MarkNoLift(k);
  }
  EndNumberEntry(k);
}

Ending OpFamily(Korva& k, bool indirect, int n) {
  RpnSaveLastX(k);
  if (indirect) n = IndirectRegister(k, n);
  ExecuteOpFunction(k, n);
  if (n == 55 || n == 56 || n == 85) {
    k.instructions.pending.Waiting = {};
    return Ending::LastStepOnly;
  }
  EndNumberEntry(k);
  return Ending::Common;
}

// The branch, test, flag, subroutine and program-call families share this frame.
Ending BranchFamily(Korva& k, const PendingInstruction& w, int n) {
  return ExecuteBranchInstruction(k, w, n) ? Ending::Common : Ending::None;
}

Ending RunFamily(Korva& k, const PendingInstruction& w, int n) {
  // Nothing waiting: only the common end.
  if (w.Empty()) return Ending::Common;
  const Instruction& i = w.Entry();
  const bool inv = InvPending(k);
  switch (i.family) {
    case Family::Register:
      if (i.code == kHir) {
        HirFamily(k, n);
        return Ending::Common;
      }
      if (i.code == kLib) return BranchFamily(k, w, n);
      RegisterFamily(k, i.code, n, inv);
      return Ending::Common;
    case Family::ExtendedRegister:
      RegisterFamily(k, i.code, n, inv);
      return Ending::Common;
    case Family::FixFlag:
      if (i.code != codes::kFix) return BranchFamily(k, w, n);
      FixFamily(k, w.indirect, n, inv);
      return Ending::Common;
    case Family::Op:
      return OpFamily(k, i.code == kOpStar, n);
    default:
      return BranchFamily(k, w, n);
  }
}

void CommonEnd(Korva& k, Ending ending) {
  MachineState& m = k.machine;
  if (ending == Ending::Common) {
    k.instructions.pending.Waiting = {};
    if (m.LedShowsText) {
      RpnLiftStack(k);
    } else {
      DisplayNumber(k, m.XRegister);
      EndNumberEntry(k);
    }
  }
  if (ending != Ending::None) {
    ClearInv(k);
    m.display.Indicateur3.Caption.clear();
  }
}

}  // namespace

std::string OperandTraceLine(std::string_view mnemonic, int n) {
  std::string line;
  for (char c : mnemonic) {
    if (c != ' ') line.push_back(c);
  }
  if (line.size() < 3) line.push_back(' ');
  line += n >= 0 && n < 10 ? " 0" : " ";
  return line + std::to_string(n);
}

void ExecuteOperandInstruction(Korva& k, int n, std::string_view traceName) {
  // Read field by field: the caller has just stored them one by one, and a load of the
  // whole pair would wait for both stores to land.
  const PendingInstruction& waiting = k.instructions.pending.Waiting;
  const PendingInstruction w{waiting.code, waiting.indirect};
  // Only the keyboard trace reads the line, and a run empties it when it ends: an untraced
  // run does not make it.
  const RunConditions& run = k.machine.run;
  if (!run.ProgramRunning || run.TraceOn) {
    // The run from a user label is traced as ABC.
    const bool userLabel = !w.Empty() && w.Entry().family == Family::UserLabel;
    const std::string name = !traceName.empty() ? std::string(traceName) : userLabel ? "ABC" : PendingName(w);
    k.machine.TraceLine = OperandTraceLine(name, n);
  }
  TrapCalculatorErrors(k, [&] { CommonEnd(k, RunFamily(k, w, n)); });
  k.changes.Touch(View::Display);
  k.changes.Touch(View::Registers);
}

}  // namespace korva
