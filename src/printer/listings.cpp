#include "printer/listings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/number_rules.h"
#include "base/text_codec.h"
#include "core/korva.h"
#include "instructions/handlers.h"
#include "instructions/mnemonic_table.h"
#include "instructions/op_handlers.h"
#include "instructions/step_space.h"
#include "machine/calculator_error.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "printer/paper.h"
#include "printer/print_registers.h"
#include "printer/printout.h"
#include "program/labels.h"
#include "program/program_memory.h"

namespace korva {

namespace {

// Most listing lines take half a second each, at the printer's pace.
constexpr int kListingLineMs = 500;

bool FixOn(const PrinterNumberModes& m) { return m.fixDigits >= 0 && m.fixDigits <= 8; }

// The short scientific form of the trace field (eight characters of mantissa, the
// exponent's sign and two digits), without the field's blanks: a register's value is never
// an exponent being keyed, whatever the display shows.
std::string ShortScientificText(double v, PrinterNumberModes modes) {
  modes.scientificDisplay = false;
  modes.sciMantissa = 0;
  modes.sciExponent = 0;
  return Trim(TraceNumberField(v, modes));
}

// A step number in three digits; a module step (1000 up) by its last three.
std::string StepNumberText(int step) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", step % 1000);
  return buf;
}

// The frame every listing of the calculator's state starts with: the layer keys and INV
// cleared, as a printout from the keyboard leaves them.
void ClearKeyLayers(Korva& k) {
  SetKeyLayer(k, KeyLayer::Primary);
  ClearInv(k);
}

// LIST: the steps from |pointer| to the last step of the program, one line each. A pointer
// beyond the last step is the calculator error and prints nothing.
void ListProgram(Korva& k) {
  ProgramState& p = k.program;
  SelectProgramBounds(k, false);
  const int last = p.ModuleCodeVisible ? p.area.AreaLastStep : p.area.UserLastStep;
  const int first = std::abs(p.ProgramPointer);
  if (first > last || !IsProgramStep(first)) {
    SignalCalculatorError(k);
    return;
  }
  // The listing's mnemonics answer from the table without leaving an operand prompt
  // half-counted behind them.
  const PendingArgument pending = k.instructions.pending;
  {
    Printout out(k, PrintoutKind::Stoppable);
    MnemonicWalk walk(k, "   ");
    const auto& memory = p.memory;
    for (int i = first; i <= std::min(last, kLastStep); ++i) {
      const auto s = static_cast<std::size_t>(i);
      const std::string code = StepCodeColumn(memory.StepCodes[s]);
      walk.EnterStep(i);
      const std::string& stored = memory.StepMnemonics[s];
      const std::string mnemonic = stored[0] == '~' ? stored : KeyCodeToMnemonic(k, code, i);
      const std::string line = StepNumberText(i) + "  " + code + "  " + FixedText(mnemonic, 3) + "  ";
      if (!out.Line(line, kListingLineMs)) break;
    }
  }
  k.instructions.pending = pending;
}

// INV LIST: the data registers from |x| (to the nearest, halves to even) to the last one.
// x beyond the last register is the calculator error; a register that cannot be read (an
// offset pointing outside the registers) is left out and the listing goes on.
void ListRegisters(Korva& k) {
  const int lastRegister = k.program.partition.LastDataRegister;
  ClearInv(k);
  if (lastRegister == 0) return;
  const double x = k.machine.XRegister;
  if (x > lastRegister) {
    SignalCalculatorError(k);
    return;
  }
  const std::optional<int> start = NearestEven16(std::fabs(x));
  if (!start || *start > lastRegister) return;
  const PrinterNumberModes modes = PrinterNumberModesOf(k);
  Printout out(k, PrintoutKind::Stoppable);
  for (int n = *start; n <= lastRegister; ++n) {
    double v = 0;
    try {
      v = ReadDataRegister(k, MapRegisterIndex(k, n));
    } catch (const CalculatorError&) {
      continue;
    }
    const std::string name = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (!out.Line(ListedRegisterLine(ListedRegisterValue(v, modes), name), kListingLineMs)) break;
  }
}


constexpr std::string_view kStateRule = "------------------- ";

}  // namespace

std::string ListedRegisterValue(double v, const PrinterNumberModes& modes) {
  const char sep = modes.separator;
  if (v != 0 && !InPrinterFixedRange(v)) return ShortScientificText(v, modes);
  std::string t = PlainNumberText(v, sep);
  // Cut first, then FIX's zeros only where they fit.
  t = CutToPrinterDigits(std::move(t), v < 0, sep);
  if (!FixOn(modes)) return t;
  const auto n = static_cast<std::size_t>(modes.fixDigits);
  const std::size_t s = t.find(sep);
  if (s == std::string::npos) {
    if (n + t.size() < 11) {
      t += sep;
      t.append(n, '0');
    }
    return t;
  }
  const std::size_t decimals = t.size() - s - 1;
  if (decimals < n) {
    if (n - decimals + t.size() < 11) t.append(n - decimals, '0');
  } else if (decimals > n) {
    t.resize(s + 1 + n);
  }
  return t;
}

std::string ListedRegisterLine(std::string_view valueText, std::string_view name) {
  std::string line = std::string(valueText) + "  " + std::string(name) + "  ";
  if (line.size() < kPaperColumns) line.insert(0, kPaperColumns - line.size(), ' ');
  return line;
}

std::string StateListingValue(double v, const PrinterNumberModes& modes) {
  if (v != 0 && !InPrinterFixedRange(v)) return ShortScientificText(v, modes);
  return Trim(CutValueText(PlainNumberText(v, modes.separator), v < 0, modes));
}

void ListProgramOrRegisters(Korva& k) {
  SetKeyLayer(k, KeyLayer::Primary);
  CloseSidePanelsForPrinting(k);
  if (InvPending(k)) {
    ListRegisters(k);
  } else {
    ListProgram(k);
  }
  // Also after an error or a stop: no printout is left running.
  k.program.call.PrintStopFlag = true;
  EndNumberEntry(k);
}

void PrintHierarchyRegisters(Korva& k, int first) {
  ClearKeyLayers(k);
  const PrinterNumberModes modes = PrinterNumberModesOf(k);
  const std::string rule(kPaperColumns, '-');
  {
    Printout out(k, PrintoutKind::Stoppable);
    out.Line(rule, kListingLineMs);
    for (int h = std::max(first, 0); h <= 9; ++h) {
      const double v = k.machine.HirRegisters[static_cast<std::size_t>(h)];
      if (!out.Line(ListedRegisterLine(ListedRegisterValue(v, modes), "H" + std::to_string(h)), kListingLineMs)) {
        break;
      }
      // Each register also takes the printer's base delay.
      k.host.SleepMs(k.shell.TempoMs);
      k.host.PollRunInput();
    }
    // The closing rule is printed after a stop as well.
    out.Line(rule, kListingLineMs);
  }
  ClearInv(k);
}

void OpPrintLabelList(Korva& k) {
  SelectProgramBounds(k, true);
  const ProgramArea& area = k.program.area;
  const ProgramMemory& memory = k.program.memory;
  std::vector<std::string> lines{"+-----------------+ ", "|   L A B E L S   | ", "+-----------------+ "};
  const int last = std::min(area.AreaLastStep, kLastStep);
  for (int i = std::max(area.AreaFirstStep, 0); i <= last; ++i) {
    if (memory.StepMnemonics[static_cast<std::size_t>(i)] != "LBL" || i + 1 > kLastStep) continue;
    const int label = ++i;  // the label step is never scanned as a LBL of its own
    const auto s = static_cast<std::size_t>(label);
    const std::string code = StepCodeColumn(memory.StepCodes[s]);
    // LBL followed by a digit names no label.
    if (code.size() == 2 && code[0] == '0' && IsAsciiDigit(code[1])) continue;
    lines.push_back("|    " + StepNumberText(label) + " " + code + " " + FixedText(memory.StepMnemonics[s], 3) + "   | ");
  }
  lines.push_back("+-----------------+ ");
  PrintUnstoppableLines(k, lines, kListingLineMs);  // no stop ends a listing
}

void OpPrintCrossReference(Korva& k) {
  AnalyzeProgramBranches(k);
  // By target, then by the branching step: the lines' own order as text.
  std::vector<std::string> branches = k.program.List3;
  if (branches.empty()) return;
  std::sort(branches.begin(), branches.end());
  const std::string rule = "+-----+-----------+ ";
  Printout out(k, PrintoutKind::Stoppable);
  out.Line(rule, kListingLineMs);
  out.Line("| Adr |  Branch.  | ", kListingLineMs);
  out.Line(rule, kListingLineMs);
  for (std::size_t i = 0; i < branches.size(); ++i) {
    out.Line(branches[i], kListingLineMs);
    // A stop between two lines ends the list at once, without its closing rule.
    if (i + 1 == branches.size()) break;
    if (k.program.call.PrintStopFlag) return;
    k.host.PollRunInput();
  }
  out.Line(rule, kListingLineMs);
}

void OpPrintFlags(Korva& k) {
  ClearKeyLayers(k);
  {
    Printout out(k, PrintoutKind::Stoppable);
    out.Line(kStateRule, kListingLineMs);
    for (int n = 0; n <= 9; ++n) {
      const int value = k.program.CalculatorFlags[static_cast<std::size_t>(n)];
      out.Line("Flag " + std::to_string(n) + ": " + std::to_string(value) + " " + (value != 0 ? "(On) " : "(Off)") +
                   "   ",
               kListingLineMs);
      if (k.program.call.PrintStopFlag) break;
      k.host.PollRunInput();
    }
    // The closing rule is printed after a stop as well.
    out.Line(kStateRule, kListingLineMs);
  }
  ClearInv(k);
}

void OpPrintPrintRegisterValues(Korva& k) {
  const PrinterNumberModes modes = PrinterNumberModesOf(k);
  Printout out(k, PrintoutKind::Unstoppable);
  out.Line(kStateRule, kListingLineMs);
  for (int r = 1; r <= 4; ++r) {
    const std::string& digits = k.printer.PrintRegisters[static_cast<std::size_t>(r - 1)];
    // Text typed into the register panel has no characters: the calculator error, with the
    // lines before it on the paper.
    if (!PrintRegisterCharacters(digits)) throw CalculatorError();
    out.Line(Trim(CutValueText(Trim(digits), false, modes)) + "   OP " + std::to_string(r) + "  ", kListingLineMs);
    // Each character under the second digit of its code.
    std::string characters;
    for (std::size_t c = 0; c < 10; c += 2) {
      characters += ' ';
      characters += PrinterCharTable(digits[c + 1] - '0', digits[c] - '0');
    }
    out.Line(characters + std::string(9, ' '), kListingLineMs);
  }
  out.Line(kStateRule, kListingLineMs);
}

void OpPrintHirRegisters(Korva& k) {
  const PrinterNumberModes modes = PrinterNumberModesOf(k);
  std::vector<std::string> lines{std::string(kStateRule)};
  for (int h = 0; h <= 9; ++h) {
    const double v = k.machine.HirRegisters[static_cast<std::size_t>(h)];
    lines.push_back(StateListingValue(v, modes) + "  HIR " + std::to_string(h) + "  ");
  }
  lines.emplace_back(kStateRule);
  PrintUnstoppableLines(k, lines, kListingLineMs);  // no stop ends a listing
}

}  // namespace korva
