#include "docs/program_sheet.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/dossier.h"
#include "docs/report_output.h"
#include "files/register_banks.h"
#include "skins/picture_file.h"

namespace korva {

namespace {

constexpr double kSheetPoints = 11;
constexpr double kAddressPoints = 6;
constexpr double kCommentPoints = 10;

// Rows of help text on a text page (rows 4 to 55) and on the summary page (rows 4 to 40).
constexpr int kTextPageRows = 52;
constexpr int kSummaryRows = 37;
constexpr int kFirstRow = 4;

constexpr int kStepsPerPage = 160;
constexpr int kStepsPerColumn = 55;

// The label-address grid of the summary page: 11 rows of 6 key codes.
constexpr std::array<std::array<const char*, 6>, 11> kLabelGrid{{
    {"27", "23", "24", "25", "32", "33"},
    {"34", "35", "42", "43", "44", "45"},
    {"52", "53", "54", "55", "61", "65"},
    {"71", "75", "81", "85", "91", "93"},
    {"94", "95", "20", "22", "28", "29"},
    {"30", "36", "37", "38", "39", "47"},
    {"48", "49", "50", "57", "58", "59"},
    {"60", "66", "67", "68", "69", "70"},
    {"76", "77", "78", "79", "80", "86"},
    {"87", "88", "89", "90", "96", "97"},
    {"98", "99", "00", "00", "00", "00"},
}};

// The summary page shows twenty registers; a twenty-first found puts "..." after them.
constexpr int kShownRegisters = 20;

// What the sheet takes from the help file.
struct SheetHelp {
  std::string title;
  std::array<std::string, 5> keys;        // A..E
  std::array<std::string, 5> secondKeys;  // A'..E'
  std::vector<std::string> rows;          // the help text cut into the sheet's rows
};

// The sheet prints labels only for a row of labels: a banner (one separator) or a line
// without separator leaves the five places empty.
std::array<std::string, 5> SheetLabels(const HelpLabelRow& row) {
  if (row.banner) return {};
  return row.labels;
}

std::optional<SheetHelp> ReadSheetHelp(const Korva& k) {
  const std::optional<ProgramHelp> help = ReadProgramHelpFile(FindProgramDocFile(k, "hlp"));
  if (!help) return std::nullopt;
  SheetHelp sheet;
  sheet.title = help->title;
  sheet.keys = SheetLabels(help->keys);
  sheet.secondKeys = SheetLabels(help->secondKeys);
  // The help text holds each line ended by CR LF.
  std::string_view text = help->text;
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) end = text.size();
    for (std::string& row : WrapHelpTextLine(text.substr(0, end))) sheet.rows.push_back(std::move(row));
    text.remove_prefix(std::min(text.size(), end + 2));
  }
  return sheet;
}

// The file name of the program without its extension, when the help file gives no title.
std::string FallbackTitle(const std::string& programPath) {
  const std::string name = FileNameFromPath(programPath);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// "d mmm yyyy" of the host's clock, the month as the locale abbreviates it.
std::string TodayText(Korva& k) {
  const LocalDateTime now = k.host.LocalNow();
  return std::to_string(now.day) + " " + k.host.ShortMonthName(now.month) + " " + std::to_string(now.year);
}

// A number as the sheet prints numbers: with one leading blank.
std::string NumberText(int n) { return " " + std::to_string(n); }

// A step's address: at least three digits with leading zeros.
std::string StepAddress(int step) {
  std::string address = std::to_string(step);
  if (address.size() < 3) address.insert(0, 3 - address.size(), '0');
  return address;
}

// A register's number: at least two digits.
std::string RegisterNumber(int reg) {
  std::string number = std::to_string(reg);
  if (number.size() < 2) number.insert(0, "0");
  return number;
}

// The non-zero registers of the program's block files, in block order, with their values
// (the decimal mark made the system's), up to one more than the sheet shows. A value that
// is not a number counts as non-zero.
struct SheetRegister {
  int reg = 0;
  std::string value;
};
std::vector<SheetRegister> NonZeroRegisters(const Korva& k) {
  std::vector<SheetRegister> found;
  for (int n = 1; n <= kRegisterBlocks; ++n) {
    const auto values = ReadRegisterBankValues(k, k.shell.ProgramFilePath, RegisterBankKind::Block, n);
    if (!values) continue;
    for (const RegisterBankValue& value : *values) {
      std::string text = NormalizeDecimalSeparator(k, value.text);
      const std::optional<double> v = ParseLocaleNumber(text, k.shell.DecimalSeparator);
      if (v && *v == 0) continue;
      found.push_back({value.reg, std::move(text)});
      if (found.size() > static_cast<std::size_t>(kShownRegisters)) return found;
    }
  }
  return found;
}

class SheetPrinter {
 public:
  SheetPrinter(DocReport& report, const ProgramInfo& info) : r_(report), info_(info), today_(TodayText(report.k)) {}

  void Print() {
    Korva& k = r_.k;
    if (r_.DocProgramPath.empty()) r_.DocProgramPath = FindProgramDocFile(k, "t59");
    r_.DocTitle.clear();
    const std::optional<SheetHelp> help = ReadSheetHelp(k);
    if (help) r_.DocTitle = help->title;
    title_ = Trim(r_.DocTitle).empty() ? FallbackTitle(r_.DocProgramPath) : r_.DocTitle;
    r_.SetFont(kSheetPoints, true);

    const int lastStep = std::min(k.program.area.AreaLastStep, static_cast<int>(k.program.memory.StepCodes.size()) - 1);
    const int stepPages = (std::max(lastStep, -1) + kStepsPerPage) / kStepsPerPage;
    const int rowCount = help ? static_cast<int>(help->rows.size()) : 0;
    const int textPages = rowCount > kSummaryRows ? (rowCount - kSummaryRows + kTextPageRows - 1) / kTextPageRows : 0;
    total_ = stepPages + (help ? textPages + 1 : 0);

    if (help) {
      std::size_t next = 0;  // the first row not yet printed
      while (help->rows.size() - next > static_cast<std::size_t>(kSummaryRows)) {
        StartPage("sheet0.bmp");
        FullHeader();
        next = PrintRows(help->rows, next, kTextPageRows);
      }
      StartPage("sheet1.bmp");
      FullHeader();
      PrintRows(help->rows, next, kSummaryRows);
      PrintLabels(*help);
      PrintLabelAddresses();
      PrintRegisters();
    }
    PrintSteps(lastStep);
  }

 private:
  // A new page (the report's first page for the first) with its background at (10, 10) at
  // the picture's own size. A background that cannot be had leaves the page without it.
  void StartPage(const std::string& background) {
    if (page_ > 0) r_.NewPrinterPage();
    ++page_;
    Korva& k = r_.k;
    ExtractPackagedResources(k, background);
    if (k.config.TempFolder.empty()) return;
    const std::string path = ExistingFilePath(JoinPath(k.config.TempFolder, background));
    const PictureInfo picture = ReadPictureInfo(path);
    if (!picture.Valid()) return;
    r_.PaintPicture(path, 10, 10, PixelsToTwips(picture.WidthPx, picture.Scale),
                    PixelsToTwips(picture.HeightPx, picture.Scale));
  }

  void Text(int x, int y, std::string_view text) {
    r_.currentX = x;
    r_.currentY = y;
    r_.PrintDirect(text, false);
  }

  std::string DateText() const {
    const std::string date = Trim(info_.Date);
    return date.empty() ? today_ : date;
  }

  // The header of the text and summary pages.
  void FullHeader() {
    Text(1350, 350, title_);
    Text(5750, 350, NumberText(page_));
    Text(6800, 350, NumberText(total_));
    Text(2200, 820, Trim(info_.Programmer));
    Text(5850, 820, DateText());
    Text(2700, 1270, Trim(info_.Partitioning));
    Text(5300, 1270, Trim(info_.Library));
    if (info_.Pc100) Text(8900, 1270, "PC100");
  }

  // The shorter header of the step pages.
  void StepHeader() {
    Text(1350, 350, title_);
    Text(6250, 350, NumberText(page_));
    Text(7300, 350, NumberText(total_));
    Text(2200, 820, Trim(info_.Programmer));
    Text(6350, 820, DateText());
  }

  // Up to `count` rows from `from` on, as the page's rows 4 on; the first row left.
  std::size_t PrintRows(const std::vector<std::string>& rows, std::size_t from, int count) {
    const std::size_t end = std::min(rows.size(), from + static_cast<std::size_t>(count));
    for (std::size_t i = from; i < end; ++i) {
      const int row = kFirstRow + static_cast<int>(i - from);
      Text(2600, 248 * row + 1208, rows[i]);
    }
    return end;
  }

  void PrintLabels(const SheetHelp& help) {
    for (int n = 1; n <= 5; ++n) {
      Text(900, 285 * n + 11825, help.secondKeys[static_cast<std::size_t>(n - 1)]);
      Text(900, 285 * n + 13250, help.keys[static_cast<std::size_t>(n - 1)]);
    }
  }

  void PrintLabelAddresses() {
    r_.SetFont(kAddressPoints, true);
    for (int row = 1; row <= static_cast<int>(kLabelGrid.size()); ++row) {
      for (int column = 1; column <= 6; ++column) {
        const char* code = kLabelGrid[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
        Text(7900 + 505 * column, 11950 + 250 * row, QuelLBL(r_.k, code));
      }
    }
    r_.SetFont(kSheetPoints, true);
  }

  void PrintRegisters() {
    const std::vector<SheetRegister> registers = NonZeroRegisters(r_.k);
    for (std::size_t i = 0; i < registers.size() && i < static_cast<std::size_t>(kShownRegisters); ++i) {
      const int v = static_cast<int>(i) + 1;
      const std::string entry = RegisterNumber(registers[i].reg) + " " + registers[i].value;
      if (v <= 10) {
        Text(3250, 285 * v + 11825, entry);
      } else {
        Text(5700, 285 * v + 8975, entry);
      }
    }
    if (registers.size() > static_cast<std::size_t>(kShownRegisters)) Text(7530, 14675, "...");
  }

  void PrintSteps(int lastStep) {
    const ProgramMemory& memory = r_.k.program.memory;
    for (int s = 0; s <= lastStep; ++s) {
      const int offset = s % kStepsPerPage;
      if (offset == 0) {
        StartPage("sheet2.bmp");
        r_.SetFont(kSheetPoints, true);
        StepHeader();
      }
      const int column = std::min(offset / kStepsPerColumn, 2);
      const int y = 248 * (offset - kStepsPerColumn * column) + 1700;
      const int x = 3590 * column;
      const std::size_t i = static_cast<std::size_t>(s);
      std::string code = Trim(memory.StepCodes[i]);
      if (CharCount(code) == 1) code.insert(0, "0");
      Text(x + 710, y, StepAddress(s));
      Text(x + 1300, y, code);
      Text(x + 1900, y, memory.StepMnemonics[i]);
      r_.SetFont(kCommentPoints, true);
      Text(x + 2880, y, Epl_Comments(r_.k, s));
      r_.SetFont(kSheetPoints, true);
    }
  }

  DocReport& r_;
  const ProgramInfo& info_;
  const std::string today_;
  std::string title_;
  int total_ = 0;
  int page_ = 0;  // pages started so far
};

}  // namespace

void PrintProgramSheet(DocReport& report, const ProgramInfo& info) { SheetPrinter(report, info).Print(); }

}  // namespace korva
