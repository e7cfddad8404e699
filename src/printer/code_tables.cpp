// The OP 99 tables of codes: the printer's character grid (x = 0), the codes of the letters
// (x = 8) and of the digits (x = 9), the HIR codes (x = 3) and the register blocks of WRI
// (x = 2). The grid and the letter and digit tables are read from the printer's one
// character table, so they cannot drift from what the printer prints.
//
// The grid and the letter and digit tables print at 500 ms a line and no stop ends them;
// the HIR and WRI tables wait Tempo a line and end after the current line on STOP or R/S.
// Each goes through Printout, which closes the printer channel on every way out, a failure
// part-way included.
#include <string>
#include <string_view>
#include <vector>

#include "base/text_codec.h"
#include "printer/help_tables.h"
#include "core/korva.h"
#include "instructions/op_handlers.h"
#include "printer/print_registers.h"
#include "printer/printout.h"

namespace korva {

namespace {

constexpr int kCodeTableLineMs = 500;
constexpr std::string_view kTwentyBlanks = "                    ";


// The columns of one tens row of codes, units 0 to 7, each character followed by a blank;
// a character that `shown` rejects leaves a blank.
template <typename Shown>
std::string CodeRow(int tens, Shown shown) {
  std::string row;
  for (int units = 0; units <= 7; ++units) {
    const std::string_view c = PrinterCharTable(units, tens);
    row += shown(c) ? c : std::string_view(" ");
    row += ' ';
  }
  return row;
}

bool IsLetter(std::string_view c) { return c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z'; }
bool IsDigit(std::string_view c) { return c.size() == 1 && IsAsciiDigit(c[0]); }

std::vector<std::string> CharCodesLines() {
  std::vector<std::string> lines{"--------------------", "  | 0 1 2 3 4 5 6 7 ", "__|_________________"};
  for (int tens = 0; tens <= 7; ++tens)
    lines.push_back(std::to_string(tens) + " | " + CodeRow(tens, [](std::string_view) { return true; }));
  lines.emplace_back("--------------------");
  return lines;
}

std::vector<std::string> LetterCodesLines() {
  std::vector<std::string> lines{"  +----------------+", "  |0 1 2 3 4 5 6 7 |", "+-+----------------+"};
  for (int tens = 1; tens <= 4; ++tens) lines.push_back("|" + std::to_string(tens) + "|" + CodeRow(tens, IsLetter) + "|");
  lines.emplace_back("+-+----------------+");
  return lines;
}

std::vector<std::string> NumCodesLines() {
  std::vector<std::string> lines{"+-+----------------+", "| |0 1 2 3 4 5 6 7 |", "+-+----------------+"};
  for (int tens = 0; tens <= 1; ++tens) lines.push_back("|" + std::to_string(tens) + "|" + CodeRow(tens, IsDigit) + "|");
  lines.emplace_back("+-+----------------+");
  return lines;
}

std::vector<std::string> HirCodesLines() {
  return {"+==================+", "|        HIR       |", "+======+===========+", "|  0x  |    STO    |",
          "|  1x  |    RCL    |", "|  3x  |    SUM    |", "|  4x  |    PRD    |", "|  5x  |  INV SUM  |",
          "|  6x  |  INV PRD  |", "+======+===========+", std::string(kTwentyBlanks)};
}

// One row of the WRI table: the bank or block number and the registers it runs from and to.
std::string WriRow(int n, const std::string& from, int to) {
  return std::string("| ") + (n < 10 ? "0" : "") + std::to_string(n) + " |" + RightAligned(from, 5) + " /" +
         RightAligned(std::to_string(to), 4) + "  |";
}

// WRI writes the TI-59's registers in four banks of 30, highest first; those of the TI-58
// and TI-58C in forty blocks of 25.
std::vector<std::string> WriCodesLines(bool ti59) {
  std::vector<std::string> lines{"+==================+",
                                 ti59 ? "|       TI59       |" : "|   TI58 / TI58C   |",
                                 "+==================+",
                                 "|  WRI / INV WRI   |",
                                 "+====+=============+",
                                 "|  # |     MEM.    |",
                                 "+----+-------------+"};
  if (ti59) {
    for (int bank = 1; bank <= 4; ++bank)
      lines.push_back(WriRow(bank, std::to_string(150 - 30 * bank - 1), 120 - 30 * bank));
  } else {
    for (int block = 1; block <= 40; ++block) {
      const int first = 25 * (block - 1);
      lines.push_back(WriRow(block, block == 1 ? "00" : std::to_string(first), 25 * block - 1));
    }
  }
  lines.emplace_back("+====+=============+");
  lines.emplace_back(kTwentyBlanks);
  return lines;
}

}  // namespace

void OpPrintCharCodesTable(Korva& k) {
  PrintUnstoppableLines(k, CharCodesLines(), kCodeTableLineMs);
}

void OpPrintLetterCodesTable(Korva& k) {
  PrintUnstoppableLines(k, LetterCodesLines(), kCodeTableLineMs);
}

void OpPrintNumCodesTable(Korva& k) {
  PrintUnstoppableLines(k, NumCodesLines(), kCodeTableLineMs);
}

void OpPrintHirCodesTable(Korva& k) {
  PrintHelpTable(k, HirCodesLines());
}

void OpPrintWriCodesTable(Korva& k) {
  PrintHelpTable(k, WriCodesLines(k.program.partition.CalculatorModel == "9"));
}

}  // namespace korva
