/*
 * Builds the built-in help tables as lists of finished text lines and prints them one by one. Each
 * table has a builder that only returns strings, and the handlers at the end hand its result to
 * PrintHelpTable, so the whole text exists before the first line reaches the paper. The key-code,
 * OP and partition tables are assembled from data; the others are literal text. Nothing pads or
 * cuts a finished line on the way to the printer, so each builder has to keep its own columns
 * aligned.
 */
#include "printer/help_tables.h"

#include <string_view>

#include "config/language.h"
#include "instructions/instruction_table.h"
#include "instructions/mnemonic_table.h"
#include "instructions/mnemonic_to_code.h"
#include "instructions/op_handlers.h"
#include "instructions/step_space.h"
#include "printer/printout.h"
#include "program/partition.h"
#include "core/korva.h"

namespace korva {

namespace {

using Lines = std::vector<std::string>;

// `value` right-aligned in `width` columns.
std::string RightAligned(int value, std::size_t width) {
  // A number wider than the field comes back whole, never cut: 79 in three columns gives " 79",
  // while 1000 would push the rest of its row one column to the right.
  const std::string digits = std::to_string(value);
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// ---- The key-code table ----

constexpr std::string_view kKeyRule = "+----+-----+-------+";

// The rows of the table: the key codes, then the program's own codes in their three groups
// (1A..1Y, 2A..2I, 3A..3E; 1Z has no key).
struct CodeGroup {
  // Both ends belong to the group, and the table draws a rule after its last row.
  int first;
  int last;
};
// Code 125 would be 1Z, so the second group stops at 124 and the third starts at 126.
constexpr CodeGroup kKeyCodeGroups[] = {{0, 99}, {100, 124}, {126, 134}, {135, 139}};

// The six keys whose RPN forms the table prints in RPN mode; "=" keeps its sign.
constexpr int kEquals = CodeOf("=");

// The PC key or typed text that gives a key, where it is not the key's own mnemonic.
struct PcKey {
  // An entry is found by this code; a code without an entry shows its own name in the PC column.
  int code;
  // Empty: the key's own name is printed, as for CE outside RPN mode. A text of blanks is not
  // empty and leaves the column blank, as for 2nd.
  std::string_view aos;
  std::string_view rpn;  // empty: as in AOS
};
// PcField returns these texts unpadded, so each must fill the seven columns itself. The X2 entry
// has eight bytes because its raised 2 takes two bytes in UTF-8 but one column.
constexpr PcKey kPcKeys[] = {
    {CodeOf("E'"), " F10   ", ""},  {CodeOf("PCT"), " PCT % ", ""},    {CodeOf("2nd"), "       ", ""},
    {CodeOf("CE"), "", " CLX   "},   {CodeOf("X/T"), "X/T X%T", "  X/Y  "}, {CodeOf("X2"), " X2 X\xC2\xB2 ", ""},
    {CodeOf("1/X"), " X1    ", ""},  {CodeOf("P/R"), "P/R P>R", ""},    {CodeOf("YX"), "YX  Y^X", ""},
    {CodeOf("IXI"), " ABS   ", ""},  {CodeOf("("), "   (   ", "  DWN  "}, {CodeOf(")"), "   )   ", "  LTX  "},
    {CodeOf("PD*"), "PD* PR*", ""},  {CodeOf("EQ"), "EQ  X=T", "EQ  X=Y"}, {CodeOf("GE"), "GE  X>T", "GE  X>Y"},
    {CodeOf("STA"), "STA SIG", ""},  {CodeOf("AVR"), "AVR AVG", ""},    {CodeOf("GT*"), "GT* GO*", ""},
    {CodeOf("+/-"), "+/- CHS", ""},
};

// The name of a key in the table, three characters. The keys that a program shows by
// their code (SST, INS, BST, DEL) print the name typed for their key; 27, which no key
// carries, is the INV a program stores.
std::string KeyName(const Korva& k, bool rpn, int code) {
  // RPN forms come first and are returned as they stand, without the padding to three characters
  // done at the end.
  if (rpn && code != kEquals) {
    for (const RpnMnemonicForm& form : RpnMnemonicForms) {
      if (form.code == code) return std::string(form.rpn);
    }
  }
  // A mnemonic equal to the key text means that the instruction has no name of its own. The
  // spellings are then searched for one that leads to the same row, column and layer, and the
  // first match wins. INV is set beforehand and stays when the code has no key position (a
  // negative row) or no spelling reaches it.
  const Instruction& in = InstructionOf(code);
  std::string_view name = in.mnemonic;
  if (name == in.key) {
    name = InstructionOf(codes::kInv).mnemonic;
    const KeyPosition at{in.at.row, in.at.column, in.at.layer};
    for (std::string_view spelling : MnemonicSpellings()) {
      if (in.at.row >= 0 && MnemonicToKeyPosition(k, spelling) == at) {
        name = spelling;
        break;
      }
    }
  }
  // The indirect GTO goes by its other spelling here; the PC field gives both.
  if (code == codes::kGtStar) name = "GO*";
  // A parenthesis is centred in the three columns; FixedText would leave it at the edge.
  if (name == "(" || name == ")") return " " + std::string(name) + " ";
  return FixedText(name, 3);
}

// The PC column of a row, seven wide. Function keys are computed, then kPcKeys is consulted, and
// what remains shows `name`, whose three characters need one blank before and three after.
std::string PcField(bool rpn, int code, const std::string& name) {
  constexpr int kUserKeysFirst = CodeOf("A");   // F1..F9 for A..D'
  constexpr int kUserKeysLast = CodeOf("D'");
  constexpr int kThirdLayerFirst = CodeOf("A''");  // Shft F1..Shft F5 for A''..E''
  // Code 19 gives F9. E' lies outside this range and takes its F10 from kPcKeys.
  if (code >= kUserKeysFirst && code <= kUserKeysLast) return FixedText(" F" + std::to_string(code - 10), 7);
  // There is no upper bound here: the key groups end at 139, which keeps the F number to one digit
  // and the text to seven columns.
  if (code >= kThirdLayerFirst) return "Shft F" + std::to_string(code - kThirdLayerFirst + 1);
  for (const PcKey& pc : kPcKeys) {
    if (pc.code != code) continue;
    // In RPN mode the RPN text wins; an entry without one falls back to the AOS text, and one
    // without either to the name below.
    if (rpn && !pc.rpn.empty()) return std::string(pc.rpn);
    if (!pc.aos.empty()) return std::string(pc.aos);
  }
  return " " + name + "   ";
}

// ---- The OP table ----

// One entry: the OP number text and the lines of its description; a single line when there
// is no description.
struct OpEntry {
  // May carry the whole entry, as "18 flg 7, no error" does, when no description follows.
  std::string_view number;
  std::string_view first = {};
  std::string_view second = {};
};

// One printed section. Its x is 10 plus the tens digit of the OPs it lists, so x = 14 covers OP 40
// to 49.
struct OpSection {
  int x;
  bool ownOps;  // holds OPs the calculator did not have
  std::vector<OpEntry> entries;
};

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid.
const std::vector<OpSection>& OpSections() {
  static const std::vector<OpSection> sections = {
      {10, false,
       {{"00", "Clear print regs"}, {"01", "Load print reg #1"}, {"02", "Load print reg #2"},
        {"03", "Load print reg #3"}, {"04", "Load print reg #4"}, {"05", "Print alpha regs"},
        {"06", "Print x + reg #4"}, {"07", "Draw curve 20 cols"}, {"08", "List prog. labels"},
        {"09", "PGM to prog memory"}}},
      {11, false,
       {{"10", "Sign indicator"}, {"11", "Calc. of variance"}, {"12 13 14 15", "Statistics"},
        {"16", "Display mem part."}, {"17", "Change Partition"}, {"18 flg 7, no error"}, {"19 flg 7, if error"}}},
      {12, false, {{"2n", "Add 1 to reg 0 / 9"}}},
      {13, false, {{"3n", "Sub 1 to reg 0 / 9"}}},
      {14, true,
       {{"40", "Flag 7, if printer"}, {"41 (*)", "Show col indicator"}, {"42 (*)", "Clear cl indicator"},
        {"43 (*)", "Show/Hide keys", "       (A,B,C,D,E)"}}},
      {15, true,
       {{"50 (*)", "System Date / time"}, {"51 (*)", "Random nbr gener."}, {"52 (*)", "Display reg offset"},
        {"53 (*)", "Set reg. offset"}, {"55 (*)", "Alphanum. display"}, {"56 (*)", "Alpha disp. + wait"},
        {"57 (*)", "Using sound file"}, {"58 (*)", "3D printing banner"}, {"59 (*)", "Cut the paper"}}},
      {16, true, {{"69 (*)", "Change Lib. Module"}}},
      {17, true,
       {{"70 (*)", "Number of curves"}, {"71 (*)", "Trace curve #1"}, {"72 (*)", "Trace curve #2"},
        {"73 (*)", "Trace curve #3"}, {"74 (*)", "Trace curve #4"}, {"75 (*)", "Trace curve #5"},
        {"77 (*)", "one curve 100 cols"}, {"78 (*)", "two curve 100 cols"}, {"79 (*)", "1/5 colored curves"}}},
      {18, true,
       {{"80 (*)", "Clear Alpha reg"}, {"81 (*)", "Alpha to prt 1/2"}, {"82 (*)", "Alpha to prt 2/3"},
        {"83 (*)", "Alpha to prt 3/4"}, {"84 (*)", "Alpha to prt 4/1"}, {"85 (*)", "Display Alpha reg"},
        {"86 (*)", "Print x + Alpha"}, {"88 (*)", "Cross ref. table"}}},
      {19, true,
       {{"91 (*)", "Recall reg OP 01"}, {"92 (*)", "Recall reg OP 02"}, {"93 (*)", "Recall reg OP 03"},
        {"94 (*)", "Recall reg OP 04"}, {"98 (*)", "contextual info."}, {"99 (*)", "info. about docs"}}},
  };
  return sections;
}

// A line of the OP table: the text between two bars, 18 columns.
std::string OpLine(std::string_view text) { return "|" + FixedText(text, 18) + "|"; }

}  // namespace

// The tempo is read again for each line, and the first line that reports a stop ends the table
// without its remaining lines.
void PrintHelpTable(Korva& k, const std::vector<std::string>& lines) {
  Printout p(k, PrintoutKind::Stoppable);
  for (const std::string& line : lines) {
    if (!p.Line(line, line, k.shell.TempoMs, BlankLine::FeedsPaper)) return;
  }
}

// Each literal is 20 columns wide, and the blank one at the end feeds the paper past the table.
Lines HelpIndexLines() {
  return {"+==================+", "| H E L P   D O C  |", "+==================+", " 0 OP 99 Char codes ",
          " 1 OP 99 TI Codes   ", " 2 OP 99 WRI codes  ", " 3 OP 99 HIR codes  ", " 8 OP 99 Let. codes ",
          " 9 OP 99 Num. codes ", "1x OP 99 OP codes   ", "43 OP 99 OP43 doc.  ", "50 OP 99 OP50 doc.  ",
          "+==================+", "|99 OP 99 Help doc.|", "+==================+", std::string(20, ' ')};
}

Lines Op98HelpLines() {
  return {"+================+ ", "|      OP 98     | ", "+===+============+ ", "| 0 | Flags      | ",
          "| 1 | OP  values | ", "| 2 | HIR values | ", "+===+============+ ", std::string(19, ' ')};
}

Lines KeyCodesTableLines(const Korva& k) {
  // Read once, so that names and PC texts of one table follow the same entry mode.
  const bool rpn = k.machine.CalcMode == EntryMode::Rpn;
  Lines lines{std::string(kKeyRule), "|CODE|FONCT|   PC  |", std::string(kKeyRule)};
  for (const CodeGroup& group : kKeyCodeGroups) {
    for (int code = group.first; code <= group.last; ++code) {
      const std::string name = KeyName(k, rpn, code);
      // With a key text of two characters the row is 20 columns wide, like kKeyRule; the PC text
      // has no blanks added around it.
      lines.push_back("| " + std::string(InstructionOf(code).key) + " | " + name + " |" + PcField(rpn, code, name) + "|");
    }
    lines.emplace_back(kKeyRule);
  }
  // The PC's Ctrl key gives INV, Alt and Ctrl together give 2nd.
  for (const char* line : {"                    ", "+----+              ", "|CTRL|       => INV ", "+----+              ",
                           "+---+ +----+        ", "|ALT| |CTRL| => 2nd ", "+---+ +----+        "}) {
    lines.emplace_back(line);
  }
  return lines;
}

Lines OpCodesTableLines(int section) {
  for (const OpSection& s : OpSections()) {
    if (s.x != section) continue;
    constexpr std::string_view kDouble = "+==================+";
    constexpr std::string_view kSingle = "+------------------+";
    Lines lines{std::string(kDouble), "|        OP        |", std::string(kDouble)};
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
      const OpEntry& e = s.entries[i];
      // The heading already ends in a double rule, so only the second and later entries get a
      // single rule above them.
      if (i > 0) lines.emplace_back(kSingle);
      lines.push_back(OpLine(e.number));
      // Empty descriptions add no line: entry 43 takes three lines, entry 18 just one.
      if (!e.first.empty()) lines.push_back(OpLine(e.first));
      if (!e.second.empty()) lines.push_back(OpLine(e.second));
    }
    // Explains the (*) marks, so it belongs only to sections whose entries carry them.
    if (s.ownOps) {
      lines.emplace_back(kSingle);
      lines.emplace_back("|(*) Added in Korva|");
    }
    lines.emplace_back(kDouble);
    return lines;
  }
  // An unknown section gives an empty list, and PrintHelpTable then prints no line.
  return {};
}

// The first column spells SHOW and HIDE downwards: x = 2 is in the SHOW rows and marks B, x = 12
// marks B in the HIDE rows.
Lines Op43DocLines() {
  return {"+==================+", "|      OP 43       |", "+===+====+=========+", "|///|    | K e y s |",
          "|///|  X +=+=+=+=+=+", "|///|    |A|B|C|D|E|", "+===+====+=+=+=+=+=+", "|   |  0 |X|X|X|X|X|",
          "| S |  1 |X| | | | |", "| H |  2 | |X| | | |", "| O |  3 | | |X| | |", "| W |  4 | | | |X| |",
          "|   |  5 | | | | |X|", "+---+----+-+-+-+-+-+", "|   | 11 |X| | | | |", "| H | 12 | |X| | | |",
          "| I | 13 | | |X| | |", "| D | 14 | | | |X| |", "| E | 15 | | | | |X|", "|   | 99 |X|X|X|X|X|",
          "+===+====+=+=+=+=+=+"};
}

// In the date rows mm stands for the month, in the time rows for minutes. A point in a format is
// part of the number: x = 14 puts the day after it.
Lines Op50DocLines() {
  return {"+==================+", "|       OP 50      |", "+==================+", "|       Dates      |",
          "+----+-------------+", "| X  |    Format   |", "+----+-------------+", "| 10 | yyyy        |",
          "| 11 | yyyymm      |", "| 12 | yyyy.mm     |", "| 13 | yyyymmdd    |", "| 14 | yyyymm.dd   |",
          "| 15 | yyyy.mmdd   |", "| 16 | mmddyyyy    |", "| 17 | mmdd.yyyy   |", "| 18 | ddmmyyyy    |",
          "| 19 | ddmm.yyyy   |", "+====+=============+", "|      Heures      |", "+----+-------------+",
          "| X  |    Format   |", "+----+-------------+", "| 20 | hh          |", "| 21 | mm          |",
          "| 22 | ss          |", "| 23 | hhmm        |", "| 24 | hh.mm       |", "| 25 | hhmmss      |",
          "| 26 | hhmm.ss     |", "| 27 | hh.mmss     |", "+==================+"};
}

Lines PartitionTableLines(const Korva& k) {
  constexpr std::string_view kRule = "+----+-----+-----+ ";
  const std::string& model = k.program.partition.CalculatorModel;
  // Both headings are 19 columns wide, as are the rule and the rows, so the language does not
  // shift the table.
  Lines lines{std::string(kRule), LanguageIsFrench(k) ? "|VAL.| PAS | REG | " : "|VAL.|STEPS| REG | ",
              std::string(kRule)};
  for (const PartitionRow& row : PartitionTableRows(model)) {
    // Widths of 2, 3 and 3 fit the rule as long as steps and registers stay below 1000.
    lines.push_back("| " + RightAligned(row.x, 2) + " | " + RightAligned(row.lastStep, 3) + " | " +
                    RightAligned(row.lastRegister, 3) + " | ");
  }
  lines.emplace_back(kRule);
  // Only the model text "8" selects the TI58 caption; any other value prints TI59.
  lines.emplace_back(model == "8" ? "    TI58 / TI58C   " : "        TI59       ");
  // Constructs a string of 19 blanks in place, which feeds the paper after the table.
  lines.emplace_back(19, ' ');
  return lines;
}

void OpPrintHelpIndex(Korva& k) { PrintHelpTable(k, HelpIndexLines()); }
void OpPrintOp98Help(Korva& k) { PrintHelpTable(k, Op98HelpLines()); }
void OpPrintKeyCodesTable(Korva& k) { PrintHelpTable(k, KeyCodesTableLines(k)); }
// The dispatcher calls it for a whole x of 10 to 19 only.
void OpPrintOpCodesTable(Korva& k) { PrintHelpTable(k, OpCodesTableLines(static_cast<int>(k.machine.XRegister))); }
void OpPrintOp43Doc(Korva& k) { PrintHelpTable(k, Op43DocLines()); }
void OpPrintOp50Doc(Korva& k) { PrintHelpTable(k, Op50DocLines()); }

void PrintPartitionTable(Korva& k) {
  // While a program runs the table is left out silently, with no error raised.
  if (k.machine.run.ProgramRunning) return;
  PrintHelpTable(k, PartitionTableLines(k));
}

}  // namespace korva
