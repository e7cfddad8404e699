#include "instructions/op_handlers.h"

#include <optional>
#include <string>

#include "machine/calculator_error.h"
#include "machine/number_text.h"
#include "printer/print_format.h"
#include "printer/print_registers.h"
#include "printer/printout.h"
#include "core/korva.h"

namespace korva {

namespace {

// Print register n (1..5).
std::string& PrintRegister(Korva& k, int n) { return k.printer.PrintRegisters[static_cast<std::size_t>(n - 1)]; }

// OP 05 and OP 06 print one line that no stop interrupts; a register that holds anything but
// digits is a calculator error, found after the printout began and before its line.
void PrintOneLine(Korva& k, const std::optional<std::string>& line, int delayMs) {
  Printout p(k, PrintoutKind::Unstoppable);
  if (!line) throw CalculatorError();
  p.Line(*line, delayMs);
}

}  // namespace

void OpClearPrintRegisters(Korva& k) {
  for (int n = 1; n <= 4; ++n) PrintRegister(k, n) = kClearedPrintRegister;
}

void OpLoadPrintRegister(Korva& k, int n) { PrintRegister(k, n) = PrintRegisterDigitsOf(k.machine.XRegister); }

void OpPrintPrintRegisters(Korva& k) { PrintOneLine(k, PrintRegistersLine(k.printer.PrintRegisters), 200); }

void OpPrintXWithRegister4(Korva& k) {
  PrintOneLine(k, XWithRegister4Line(k.machine.XRegister, PrinterNumberModesOf(k), PrintRegister(k, 4)), 5);
}

void OpRecallPrintRegister(Korva& k, int n) {
  const std::optional<double> value = NumberTextValue(k, PrintRegister(k, n));
  if (!value) throw CalculatorError();
  k.machine.XRegister = *value;
}

// OP 40: flag 7 tells whether the printer is shown.
void OpFlag7IfPrinter(Korva& k) { k.program.CalculatorFlags[7] = k.shell.WidthMode == WindowWidth::CalculatorOnly ? 0 : 1; }

}  // namespace korva
