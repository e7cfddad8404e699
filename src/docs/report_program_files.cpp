// The program's companion program files in the report: the sibling programs its LPG and
// LDP instructions load, and its register block files as tables of 25 registers.
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "files/module_programs.h"
#include "files/register_banks.h"
#include "program/program_memory.h"

namespace korva {

namespace {

std::string PaddedTo(std::string text, std::size_t width) {
  const std::size_t length = CharCount(text);
  if (length < width) text.append(width - length, ' ');
  return text;
}

// ----- Sub-programs -----

constexpr std::string_view kSubProgramRule =
    "       +-----+----------------+---------------------------------------------+";
// A page of rows ends once its count passes this.
constexpr int kLastSubProgramLine = 61;

struct SubProgram {
  std::string file;   // the path with the type found, or ".???" when there is none
  std::string title;  // the first line of its help file
};

// The file an LPG or LDP step loads, named as the loaders name it: the library sibling
// base + NN, the chained file (and NN 00 of either, the family's main program) from the
// base less its own number; then the types lst, t59, t58 in turn until one exists.
SubProgram FindSubProgram(const DocReport& report, bool chained, const std::string& number) {
  // A program without a file has no siblings: the row names the number alone.
  const std::optional<SiblingName> name = SiblingNameOf(report.DocProgramPath);
  const std::string stem = SiblingProgramStem(name.value_or(SiblingName{}), number, chained || Trim(number) == "00");
  SubProgram found;
  std::optional<std::string> type;
  if (name) type = name->type;
  while (type && !FileExists(stem + "." + *type)) type = NextSiblingType(*type);
  found.file = stem + "." + type.value_or("???");
  const std::optional<ProgramHelp> help = name ? ReadProgramHelpFile(ExistingFilePath(stem + ".hlp")) : std::nullopt;
  if (help) found.title = FirstChars(Trim(help->title), 45);
  return found;
}

void SubProgramHeading(DocReport& report) {
  report.Imprime(" ");
  report.Imprime(" ");
  report.DocLineOnPage += 2;
  if (!report.enhanced) {
    report.Imprime("       +--------------------------------------------------------------------+");
    report.Imprime("       |                       S U B - P R O G R A M S                      |");
    report.Imprime(kSubProgramRule);
  } else {
    report.PrintDirect(std::string(7, ' '));
    const int x = report.currentX;
    const int y = report.currentY;
    report.FillBox(kReportContentLeft, kReportContentTop, kReportContentRight, 1080, kReportBandColour);
    report.SetPenWidth(4);
    report.ImprLig(kReportContentLeft, 1080, kReportContentRight, 1080);
    report.currentX = x;
    report.currentY = y;
    report.PrintDirect(std::string(32, ' ') + "S U B - P R O G R A M S");
    report.PrintDirect(std::string(7, ' '));
  }
  report.DocLineOnPage += 3;
}

}  // namespace

void PrintSubPrograms(DocReport& report) {
  Korva& k = report.k;
  SelectProgramBounds(k, true);
  const auto& memory = k.program.memory;
  const int first = std::max(k.program.area.AreaFirstStep, 0);
  const int last = std::min(k.program.area.AreaLastStep, static_cast<int>(memory.StepMnemonics.size()) - 2);
  bool wrote = false;
  int y = report.currentY;
  for (int s = first; s <= last; ++s) {
    const std::string& m = memory.StepMnemonics[static_cast<std::size_t>(s)];
    if (m != "LPG" && m != "LDP") continue;
    const SubProgram sub = FindSubProgram(report, m == "LDP", Trim(memory.StepMnemonics[static_cast<std::size_t>(s + 1)]));

    if (report.DocLineOnPage == 0) SubProgramHeading(report);
    // Each row takes three lines of the count: one before it, then its two lines.
    if (++report.DocLineOnPage > kLastSubProgramLine) {
      if (report.enhanced) {
        report.FrameFullPage();
      }
      report.EndPage();
    }

    const std::string name = CharCount(sub.file) > 14 ? FileNameFromPath(sub.file) : sub.file;
    const std::string address = ReportStepAddress(s);
    if (!report.enhanced) {
      report.Imprime(PaddedTo(PaddedTo("       | " + address + " | " + name, 30) + "| " + sub.title, 76) + "| ");
      report.Imprime(kSubProgramRule);
    } else {
      const int x = report.currentX;
      report.Imprime(std::string(8, ' ') + PaddedTo(address + "  " + name, 19) + sub.title);
      report.Imprime(" ");
      y = report.currentY;
      report.ImprLig(kReportContentLeft, y - 90, kReportContentRight, y - 90);
      report.currentX = x;
      report.currentY = y + 20;
    }
    report.DocLineOnPage += 2;
    wrote = true;
  }
  if (!wrote) return;
  if (report.enhanced) {
    report.SetPenWidth(4);
    report.ImprLig(kReportContentLeft, kReportContentTop, kReportContentRight, y - 85);
    report.ImprLig(1725, 1080, 1725, y - 85);
    report.ImprLig(3755, 1080, 3755, y - 85);
    report.PrintDirect(" ");
    report.DocLineOnPage = 62;
  }
  report.EndPage();
}

// ----- Register banks -----

std::vector<std::string> ReportRegisterFiles(const DocReport& report) {
  std::vector<std::string> files;
  // A program without a file, or whose name has no type, has no block files of its own.
  if (FileNameFromPath(Trim(report.DocProgramPath)).find('.') == std::string::npos) return files;
  for (int n = 1; n <= kRegisterBlocks; ++n) {
    const std::string path = ExistingFilePath(RegisterBankFilePath(report.k, report.DocProgramPath, RegisterBankKind::Block, n));
    if (!path.empty()) files.push_back(path);
  }
  return files;
}

std::optional<RegisterTable> ReadRegisterTable(const std::string& path) {
  std::string name = FileNameFromPath(path);
  if (name.size() < 4) return std::nullopt;
  name.resize(name.size() - 4);
  if (name.size() < 2 || !IsAsciiDigit(name[name.size() - 1]) || !IsAsciiDigit(name[name.size() - 2])) return std::nullopt;
  // A block file is one short line; anything far larger is no block file.
  const std::optional<std::string> bytes = ReadWholeFile(path, 1024 * 1024);
  if (!bytes) return std::nullopt;

  RegisterTable table;
  table.caption = DecodeText(name);
  table.block = (name[name.size() - 2] - '0') * 10 + (name[name.size() - 1] - '0');
  const std::string text = DecodeText(*bytes);
  for (std::string_view value : RegisterFileValueTexts(text)) {
    if (table.values.size() == kRegisterTableValues) break;
    table.values.emplace_back(value);
  }
  return table;
}

namespace {

constexpr std::size_t kRegisterCellWidth = 24;
constexpr int kBandRows = 29;

// The caption of a table: its name centred in 17 characters (the odd blank to the right),
// or a name longer than that by its last two characters.
std::string Caption(const std::string& name) {
  const std::size_t length = CharCount(name);
  if (length > 17) {
    std::size_t pos = 0;
    char32_t c = 0;
    for (std::size_t i = 0; i + 2 < length; ++i) NextUtf8Char(name, pos, c);
    return "      ... " + name.substr(pos) + std::string(5, ' ');
  }
  const std::size_t left = (17 - length) / 2;
  return std::string(left, ' ') + name + std::string(17 - length - left, ' ');
}

std::vector<std::string> TableLines(const DocReport& report, const RegisterTable& table) {
  const std::string side(report.Side());
  const std::string border = report.enhanced ? std::string(kRegisterCellWidth, ' ') : "+---+-----------------+ ";
  std::vector<std::string> lines{border, side + "Reg" + side + Caption(table.caption) + side + " ", border};
  const int first = 25 * (table.block - 1);
  for (std::size_t i = 0; i < table.values.size(); ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", first + static_cast<int>(i));
    lines.push_back(side + number + side + " " + PaddedTo(FirstChars(table.values[i], 15), 15) + " " + side + " ");
  }
  lines.push_back(border);
  return lines;
}

struct TableBox {
  int x1, x2, rule;
};
constexpr std::array<TableBox, 3> kTableBoxes{{{1070, 4240, 1650}, {4520, 7690, 5100}, {7970, 11140, 8550}}};
struct BandBox {
  int top, title, bottom;
};
constexpr std::array<BandBox, 2> kBands{{{600, 1090, 7400}, {7645, 8135, 14445}}};

// The frames of the page's tables, top band left to right, then the bottom band.
void DrawTableFrames(DocReport& report, int tables) {
  const int x = report.currentX;
  const int y = report.currentY;
  for (int t = 0; t < tables && t < 6; ++t) {
    const BandBox& band = kBands[static_cast<std::size_t>(t / 3)];
    const TableBox& box = kTableBoxes[static_cast<std::size_t>(t % 3)];
    report.ImprLig(box.x1, band.top, box.x2, band.top);
    report.ImprLig(box.x1, band.title, box.x2, band.title);
    report.ImprLig(box.x1, band.bottom, box.x2, band.bottom);
    report.ImprLig(box.x1, band.top, box.x1, band.bottom);
    report.ImprLig(box.rule, band.top, box.rule, band.bottom);
    report.ImprLig(box.x2, band.top, box.x2, band.bottom);
  }
  report.currentX = x;
  report.currentY = y;
}

}  // namespace

void PrintRegisterTables(DocReport& report, const std::vector<std::string>& files) {
  std::size_t next = 0;
  while (next < files.size()) {
    int tables = 0;
    for (std::size_t band = 0; band < kBands.size() && next < files.size(); ++band) {
      std::vector<std::vector<std::string>> lists;
      // A file that cannot be read ends the section: the tables before it are printed.
      bool failed = false;
      for (std::size_t t = 0; t < 3 && next < files.size(); ++t, ++next) {
        const std::optional<RegisterTable> table = ReadRegisterTable(files[next]);
        if (!table) {
          failed = true;
          break;
        }
        lists.push_back(TableLines(report, *table));
      }
      if (lists.empty()) {
        if (report.enhanced) DrawTableFrames(report, tables);
        return;
      }
      const int before = tables;
      tables += static_cast<int>(lists.size());
      if (report.enhanced) {
        for (int t = before; t < tables; ++t) {
          const BandBox& b = kBands[band];
          const TableBox& box = kTableBoxes[static_cast<std::size_t>(t % 3)];
          report.FillBox(box.x1, b.top, box.x2, b.title, kReportBandColour);
        }
      }
      for (std::size_t row = 0; row < kBandRows; ++row) {
        std::string line(7, ' ');
        for (std::size_t t = 0; t < 3; ++t) {
          line += t < lists.size() && row < lists[t].size() ? lists[t][row] : std::string(kRegisterCellWidth, ' ');
        }
        report.Imprime(line);
        ++report.DocLineOnPage;
      }
      if (failed || next >= files.size()) {
        if (report.enhanced) DrawTableFrames(report, tables);
        return;
      }
    }
    if (report.enhanced) DrawTableFrames(report, tables);
    report.EndPage();
    report.Imprime(" ");
    report.Imprime(" ");
    report.DocLineOnPage += 2;
  }
}

}  // namespace korva
