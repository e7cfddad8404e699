// The labels, branches and register use of the program as three 20-character tables side
// by side, continued over as many pages as they need.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_codec.h"
#include "core/korva.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "instructions/step_space.h"
#include "program/labels.h"
#include "program/program_memory.h"

namespace korva {

namespace {

constexpr std::size_t kCellWidth = 20;
// A page holds the table rows written while the page has at most this many lines.
constexpr int kLastRowLine = 58;
// The rows the enhanced frames of one page span, past the first.
constexpr int kFrameRows = 54;
constexpr int kFrameTop = 1090;
constexpr int kTitleRule = 1580;
constexpr int kRowTwips = 245;

// The printed columns of the three tables: left and right edge, and the column rule (0 for
// none).
struct TableColumns {
  int x1;
  int x2;
  int rule;
};
constexpr std::array<TableColumns, 3> kColumns{{{1500, 4080, 0}, {4800, 7400, 5670}, {8100, 10700, 8830}}};

struct Tables {
  std::array<std::vector<std::string>, 3> lines;
  std::array<std::string, 3> borders;
};

const std::string& Mnemonic(const Korva& k, int step) {
  return k.program.memory.StepMnemonics[static_cast<std::size_t>(step)];
}
const std::string& Code(const Korva& k, int step) { return k.program.memory.StepCodes[static_cast<std::size_t>(step)]; }

// The steps of the area shown and edited, clipped to the program memory.
struct Area {
  int first;
  int last;
};
Area ShownArea(Korva& k) {
  SelectProgramBounds(k, true);
  const int size = static_cast<int>(k.program.memory.StepMnemonics.size());
  return {std::max(k.program.area.AreaFirstStep, 0), std::min(k.program.area.AreaLastStep, size - 2)};
}

// The labels: every LBL's key step with its stored code and mnemonic; the digit keys
// (codes 00..09) name no label.
std::vector<std::string> LabelLines(DocReport& report, const std::string& border) {
  Korva& k = report.k;
  const std::string side(report.Side());
  std::vector<std::string> lines{border, side + "   L A B E L S   " + side + " ", border};
  const Area area = ShownArea(k);
  for (int s = area.first; s <= area.last; ++s) {
    if (Mnemonic(k, s) != "LBL") continue;
    ++s;
    const std::string code = FixedText(Code(k, s), 2);
    if (code[0] == '0' && IsAsciiDigit(code[1])) continue;
    lines.push_back(side + "    " + ReportStepAddress(s) + " " + code + " " + FixedText(Mnemonic(k, s), 3) + "   " + side + " ");
  }
  if (lines.size() > 3) lines.push_back(border);
  return lines;
}

std::vector<std::string> BranchLines(DocReport& report, const std::string& border) {
  Korva& k = report.k;
  const std::string side(report.Side());
  AnalyzeProgramBranches(k);
  std::vector<std::string> lines{border, side + " Adr " + side + "  Branch.  " + side + " ", border};
  for (const std::string& line : k.program.List3) lines.push_back(EplAdr(line, side));
  if (lines.size() > 3) lines.push_back(border);
  return lines;
}

// A register instruction's step: STO, RCL, EXC, SUM and PRD unless the step is the key
// operand of a label, a branch or a test (GTO STO, IFF 3 STO), and the indirect forms.
bool IsRegisterUse(const Korva& k, int s, int first) {
  const std::string& m = Mnemonic(k, s);
  const auto& table = k.instructions.mnemonics.MnemonicTable;
  if (m == "ST*" || m == "RC*" || m == "EX*" || m == "SM*" || m == "PD*" || m == "PR*" || m == table[64]) return true;
  if (m != "STO" && m != "RCL" && m != "EXC" && m != "SUM" && m != "PRD") return false;
  if (s > first) {
    static constexpr std::array<std::string_view, 13> kKeyTakers{"GTO", "LBL", "SBR", "GE ", "EQ ", "X=T", "X>T",
                                                                 "LE ", "NEQ", "GR ", "LT ", "EZR", "NZR"};
    const std::string& before = Mnemonic(k, s - 1);
    if (std::find(kKeyTakers.begin(), kKeyTakers.end(), before) != kKeyTakers.end()) return false;
    if (before == table[67] || before == table[77]) return false;
  }
  if (s > first + 1) {
    const std::string& before = Mnemonic(k, s - 2);
    if (before == "IFF" || before == "DSZ" || before == "CAS" || before == "CA*") return false;
  }
  return true;
}

std::vector<std::string> RegisterLines(DocReport& report, const std::string& border) {
  Korva& k = report.k;
  const std::string side(report.Side());
  struct Use {
    std::string reg;
    int step;
  };
  std::vector<Use> uses;
  const Area area = ShownArea(k);
  for (int s = area.first; s <= area.last; ++s) {
    if (!IsRegisterUse(k, s, area.first)) continue;
    std::string r = Trim(Mnemonic(k, s + 1));
    if (r.empty() || !std::all_of(r.begin(), r.end(), IsAsciiDigit)) continue;
    if (r.size() == 1) r.insert(r.begin(), '0');
    uses.push_back({r, s});
  }
  std::stable_sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) {
    return a.reg != b.reg ? a.reg < b.reg : a.step % 1000 < b.step % 1000;
  });

  std::vector<std::string> lines{border, side + "Reg." + side + "   Instr.   " + side + " "};
  const std::string* previous = nullptr;
  for (const Use& use : uses) {
    // The register is shown once, on the first line of its group.
    std::string reg = use.reg;
    if (previous == nullptr || *previous != use.reg) {
      lines.push_back(border);
    } else {
      reg.assign(reg.size(), ' ');
    }
    previous = &use.reg;
    lines.push_back(side + " " + reg + " " + side + " " + ReportStepAddress(use.step) + " " + FixedText(Code(k, use.step), 2) + " " +
                    FixedText(Mnemonic(k, use.step), 3) + " " + side + " ");
  }
  lines.push_back(border);
  return lines;
}

bool IsBlank(std::string_view cell) { return TrimView(cell).empty(); }

// The enhanced frames of one page: for each table the outline and its column rule over the
// rows left (at most 54 past the first), and on the first page the rule under the titles.
void DrawFrames(DocReport& report, const std::array<int, 3>& last, bool firstPage) {
  const int x = report.currentX;
  const int y = report.currentY;
  for (std::size_t t = 0; t < 3; ++t) {
    const int n = std::min(last[t], kFrameRows);
    if (n <= 0) continue;
    const TableColumns& c = kColumns[t];
    const int bottom = kFrameTop + kRowTwips * n;
    report.ImprLig(c.x1, kFrameTop, c.x2, bottom);
    if (c.rule != 0) report.ImprLig(c.rule, kFrameTop, c.rule, bottom);
    if (firstPage) report.ImprLig(c.x1, kTitleRule, c.x2, kTitleRule);
  }
  report.currentX = x;
  report.currentY = y;
}

void BlankLines(DocReport& report, int count) {
  for (int i = 0; i < count; ++i) report.Imprime(" ");
  report.DocLineOnPage += count;
}

}  // namespace

std::string ReportStepAddress(int step) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", step % 1000);
  return text;
}

void PrintLabelsAndRegisterUse(DocReport& report) {
  const std::string blank(kCellWidth, ' ');
  const auto border = [&](const char* classic) { return report.enhanced ? blank : std::string(classic); };
  Tables tables;
  tables.borders = {border("+-----------------+ "), border("+-----+-----------+ "), border("+----+------------+ ")};
  tables.lines = {LabelLines(report, tables.borders[0]), BranchLines(report, tables.borders[1]),
                  RegisterLines(report, tables.borders[2])};
  const auto& lines = tables.lines;
  if (lines[0].size() == 3 && lines[1].size() == 3 && lines[2].size() == 3) return;

  if (report.enhanced) {
    for (const TableColumns& c : kColumns) report.FillBox(c.x1, kFrameTop, c.x2, kTitleRule, kReportBandColour);
  }
  BlankLines(report, 4);

  std::size_t rows = 0;
  std::array<int, 3> last{};
  for (std::size_t t = 0; t < 3; ++t) {
    rows = std::max(rows, lines[t].size());
    last[t] = static_cast<int>(lines[t].size()) - 1;
  }
  bool firstPage = true;
  const std::string gap(3, ' ');
  for (std::size_t row = 0; row < rows; ++row) {
    std::array<std::string, 3> cells;
    for (std::size_t t = 0; t < 3; ++t) cells[t] = row < lines[t].size() ? lines[t][row] : blank;

    if (report.DocLineOnPage > kLastRowLine) {
      // A table's closing line alone in its row stays on this page.
      bool closingOnly = false;
      for (std::size_t t = 0; t < 3; ++t) {
        if (row + 1 != lines[t].size()) continue;
        bool othersBlank = true;
        for (std::size_t o = 0; o < 3; ++o)
          if (o != t && !IsBlank(cells[o])) othersBlank = false;
        if (othersBlank) closingOnly = true;
      }
      if (!closingOnly) {
        std::string closing(10, ' ');
        for (std::size_t t = 0; t < 3; ++t) {
          if (t > 0) closing += gap;
          closing += IsBlank(cells[t]) ? blank : tables.borders[t];
        }
        report.Imprime(closing);
        ++report.DocLineOnPage;
        if (report.enhanced) {
          DrawFrames(report, last, firstPage);
          for (int& l : last) l = std::max(l - kFrameRows, 0);
          firstPage = false;
        }
        report.EndPage();
        BlankLines(report, 4);
        report.Imprime(closing);
        ++report.DocLineOnPage;
      }
    }
    report.Imprime(std::string(10, ' ') + cells[0] + gap + cells[1] + gap + cells[2]);
    ++report.DocLineOnPage;
  }
  if (report.enhanced) DrawFrames(report, last, firstPage);
  report.EndPage();
}

}  // namespace korva
