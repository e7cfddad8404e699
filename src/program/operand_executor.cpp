#include "program/operand_executor.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "instructions/pending_argument.h"
#include "program/branch_instructions.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "machine/rpn_stack.h"
#include "instructions/op_handlers.h"
#include "machine/op_functions.h"
#include "program/program_memory.h"
#include "core/korva.h"

namespace korva {

namespace {

// How an execution ends: the whole common end, only its last step (INV off and the prompt
// emptied, letters left on the display), or nothing more.
enum class Ending { Common, LastStepOnly, None };

constexpr int kProductIndirectCode = 64;

bool Is(std::string_view mnemonic, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (mnemonic == name) return true;
  }
  return false;
}

double N(const Korva& k, double v) { return NormalizeResultDigits(k, Checked(v)); }

double R(const Korva& k, int r) { return ReadDataRegister(k, MapRegisterIndex(k, r)); }
void SetR(Korva& k, int r, double v) { WriteDataRegister(k, MapRegisterIndex(k, r), Checked(v)); }

// The whole part of v (toward minus infinity) as a 16-bit integer.
int WholePart16(double v) {
  const double w = std::floor(v);
  if (!(w >= -32768 && w <= 32767)) throw CalculatorError();
  return static_cast<int>(w);
}

// The register number that register n holds.
int IndirectRegister(const Korva& k, int n) { return WholePart16(R(k, n)); }

// x as its text with 15 significant digits reads back: the operand of register arithmetic.
double ThroughText(double x) { return NumberTextValue(NumberText(x)).value_or(x); }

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
  const std::string t = PlainNumberText(v);
  const std::size_t p = t.find('.');
  return p == std::string::npos ? 0 : static_cast<int>(t.size() - p - 1);
}

// The rounding of direct SUM, INC and DEC: a + b rounded half up at the larger number of
// decimals of a and b, so 0.2 + 0.1 is exactly 0.3. The decimals are counted on the plain
// digits, never on an exponent form, so that a register holding 1E-10 keeps it.
double DecimalSum(double a, double b) {
  constexpr int kMostDecimals = 120;  // beyond every register value's digits
  const int d = std::min(std::max(PlainDecimals(a), PlainDecimals(b)), kMostDecimals);
  const double scale = Pow10(d);
  const double v = Checked(a + b);
  return Checked(std::floor(Checked((v + 5 / Pow10(d + 1)) * scale)) / scale);
}

void RegisterFamily(Korva& k, std::string_view mn, int n, bool inv) {
  MachineState& m = k.machine;
  const double xt = ThroughText(m.XRegister);
  auto recall = [&](int r) {
    m.XRegister = N(k, R(k, r));
    ShownX(k);
  };

  if (Is(mn, {"STO", "STX", "ST*"})) {
    const int r = mn == "ST*" ? IndirectRegister(k, n) : n;
    if (!inv) {
      SetR(k, r, m.XRegister);
      MarkNoLift(k);
    } else {
      recall(r);
      ClearNoLift(k);
    }
  } else if (Is(mn, {"RCL", "RCX", "RC*"})) {
    const int r = mn == "RC*" ? IndirectRegister(k, n) : n;
    if (!inv) {
      recall(r);
      ClearNoLift(k);
    } else {
      SetR(k, r, m.XRegister);
      MarkNoLift(k);
    }
  } else if (Is(mn, {"SUM", "SMX"})) {
    SetR(k, n, DecimalSum(R(k, n), inv ? -xt : xt));
    MarkNoLift(k);
  } else if (mn == "SM*") {
    const int r = IndirectRegister(k, n);
    SetR(k, r, N(k, inv ? R(k, r) - xt : R(k, r) + xt));
    MarkNoLift(k);
  } else if (Is(mn, {"EXC", "EXX", "EX*"})) {
    const int r = mn == "EX*" ? IndirectRegister(k, n) : n;
    const double old = m.XRegister;
    const double value = R(k, r);
    SetR(k, r, old);
    m.XRegister = N(k, value);
    ShownX(k);
    MarkNoLift(k);
  } else if (Is(mn, {"INC", "DEC", "IN*", "DE*"})) {
    const bool up = (mn == "INC" || mn == "IN*") != inv;
    if (Is(mn, {"INC", "DEC"})) {
      SetR(k, n, DecimalSum(R(k, n), up ? 1 : -1));
    } else {
      const int r = IndirectRegister(k, n);
      SetR(k, r, N(k, R(k, r) + (up ? 1 : -1)));
    }
    // x is as it was: redisplaying it must not lift the stack (as OP 2n and 3n do not).
    MarkNoLift(k);
  } else {
    // The product family: PRD, PDX direct; PD*, PR* and the table's code 64 indirect.
    const int r = Is(mn, {"PRD", "PDX"}) ? n : IndirectRegister(k, n);
    SetR(k, r, N(k, inv ? CheckedQuotient(R(k, r), xt) : R(k, r) * xt));
    MarkNoLift(k);
  }
  EndNumberEntry(k);
}

void FixFamily(Korva& k, std::string_view mn, int n, bool inv) {
  MachineState& m = k.machine;
  if (mn == "FX*") n = WholePart16(R(k, n));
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
      case 0: h = CheckedHir(N(k, x)); break;
      case 1:
        m.XRegister = N(k, h);
        ShownX(k);
        break;
      case 3: h = CheckedHir(N(k, h + x)); break;
      case 4: h = CheckedHir(N(k, h * x)); break;
      case 5: h = CheckedHir(N(k, h - x)); break;
      case 6: h = CheckedHir(N(k, CheckedQuotient(h, x))); break;
      case 9: PrintHierarchyRegisters(k, n % 10); break;
      default: break;
    }
    if (op == 0 || op == 3 || op == 4 || op == 5 || op == 6 || op == 9) MarkNoLift(k);
  }
  EndNumberEntry(k);
}

Ending OpFamily(Korva& k, std::string_view mn, int n) {
  RpnSaveLastX(k);
  if (mn == "OP*") n = WholePart16(R(k, n));
  ExecuteOpFunction(k, n);
  if (n == 55 || n == 56 || n == 85) {
    k.instructions.pending.PendingMnemonic.clear();
    return Ending::LastStepOnly;
  }
  EndNumberEntry(k);
  return Ending::Common;
}

// The branch, test, flag, subroutine and program-call families share this frame; every
// other mnemonic goes to the common end.
Ending BranchFamily(Korva& k, std::string_view mn, int n) {
  return ExecuteBranchInstruction(k, mn, n) ? Ending::Common : Ending::None;
}

Ending RunFamily(Korva& k, std::string_view mn, int n) {
  const bool inv = InvPending(k);
  const std::string& productEntry = k.instructions.mnemonics.MnemonicTable[kProductIndirectCode];
  if (Is(mn, {"STO", "STX", "ST*", "RCL", "RCX", "RC*", "SUM", "SMX", "SM*", "PRD", "PDX", "PD*", "PR*", "EXC",
              "EXX", "EX*", "INC", "IN*", "DEC", "DE*"}) ||
      mn == productEntry) {
    RegisterFamily(k, mn, n, inv);
    return Ending::Common;
  }
  if (Is(mn, {"FIX", "FX*"})) {
    FixFamily(k, mn, n, inv);
    return Ending::Common;
  }
  if (mn == "HIR") {
    HirFamily(k, n);
    return Ending::Common;
  }
  if (Is(mn, {"OP ", "OP*"})) return OpFamily(k, mn, n);
  return BranchFamily(k, mn, n);
}

void CommonEnd(Korva& k, Ending ending) {
  MachineState& m = k.machine;
  if (ending == Ending::Common) {
    k.instructions.pending.PendingMnemonic.clear();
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

std::string OperandTraceLine(const std::string& mnemonic, int n) {
  std::string line;
  for (char c : mnemonic) {
    if (c != ' ') line.push_back(c);
  }
  if (line.size() < 3) line.push_back(' ');
  line += n >= 0 && n < 10 ? " 0" : " ";
  return line + std::to_string(n);
}

void ExecuteOperandInstruction(Korva& k, int n) {
  const std::string mnemonic = FixedText(k.instructions.pending.PendingMnemonic, 3);
  k.machine.TraceLine = OperandTraceLine(mnemonic, n);
  TrapCalculatorErrors(k, [&] { CommonEnd(k, RunFamily(k, mnemonic, n)); });
}

}  // namespace korva
