// The report's program listing: a program kept as source text is printed as that text in a
// frame 68 characters wide; any other program, a library-module program included, as a
// table of its steps from program memory, 51 rows by four columns a page.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "core/korva.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "instructions/mnemonic_table.h"
#include "instructions/step_space.h"
#include "program/program_memory.h"

namespace korva {
namespace {

constexpr std::string_view kMargin = "       ";  // seven blanks before every frame
constexpr std::size_t kSourceWidth = 68;
// A source page ends once more lines than this were counted on it; the last page of the
// classic layout is filled with empty framed lines up to this count plus one.
constexpr int kSourcePageLimit = 61;

constexpr std::string_view kSourceBorder =
    "       +--------------------------------------------------------------------+";
constexpr std::string_view kStepBorder =
    "       +----------------+----------------+----------------+----------------+";

// A step table page: 51 rows of four columns; at most five pages (the 1000 steps of a
// module program end on the fifth).
constexpr int kRowsPerPage = 51;
constexpr int kColumns = 4;
constexpr int kEntriesPerPage = kRowsPerPage * kColumns;
constexpr int kMaxStepPages = 5;
// The counted lines of a step table page once its rows are written.
constexpr int kStepRowsEnd = 54;

// The text from character `index` (0-based) on.
std::string FromChar(const std::string& text, std::size_t index) {
  return text.substr(std::min(FirstChars(text, index).size(), text.size()));
}

bool BlankAt(const std::string& text, std::size_t index) { return CharAt(text, index) == " "; }

std::string SourceLine(const DocReport& report, const std::string& text) {
  const std::string side(report.Side());
  return std::string(kMargin) + side + FixedText(text, kSourceWidth) + side;
}

void WriteSourceLine(DocReport& report, const std::string& text) {
  report.Imprime(SourceLine(report, text));
  ++report.DocLineOnPage;
}

// The framed text of one printed line of `rest` (a blank already appended), and what is
// left for the next line.
std::string CutSourceLine(const std::string& rest, std::string& left) {
  left.clear();
  if (rest.starts_with("//")) return rest;  // a comment's remainder past the frame is dropped
  if (CharCount(rest) < kSourceWidth) return rest;
  // Characters 68 and 69 (1-based) both non-blank: a word crosses the frame's edge.
  if (!BlankAt(rest, 67) && !BlankAt(rest, 68) && !CharAt(rest, 68).empty()) {
    if (!BlankAt(rest, 66)) {
      left = FromChar(rest, 66);
      return FirstChars(rest, 66) + "  ";
    }
    left = FromChar(rest, 67);
    return FirstChars(rest, 67) + " ";
  }
  left = FromChar(rest, kSourceWidth);
  return FirstChars(rest, kSourceWidth);
}

// One step of the table: address, code and mnemonic, "000  76  LBL".
std::string StepEntry(Korva& k, int step) {
  const ProgramMemory& memory = k.program.memory;
  std::string address = std::to_string(step);
  if (address.size() == 4) address.erase(0, 1);  // module steps 1000..1999 read 000..999
  if (address.size() < 3) address.insert(0, 3 - address.size(), '0');
  const std::string code = StepCodeColumn(memory.StepCodes[static_cast<std::size_t>(step)]);
  const std::string& stored = memory.StepMnemonics[static_cast<std::size_t>(step)];
  const std::string mnemonic = stored.starts_with("~") ? stored : KeyCodeToMnemonic(k, code, step);
  return address + "  " + code + "  " + FixedText(Trim(mnemonic), 3);
}

std::string StepRow(const DocReport& report, const std::vector<std::string>& entries, int first) {
  const std::string side(report.Side());
  std::string row(kMargin);
  for (int column = 0; column < kColumns; ++column) {
    const int index = first + column * kRowsPerPage;
    const bool exists = index < static_cast<int>(entries.size());
    row += side + "  " + (exists ? entries[static_cast<std::size_t>(index)] : std::string(12, ' ')) + "  ";
  }
  return row + side;
}

}  // namespace

void PrintSourceListing(DocReport& report) {
  if (report.DocProgramPath.empty()) return;
  const std::optional<std::string> bytes = ReadWholeFile(report.DocProgramPath);
  if (!bytes) return;
  for (const std::string& line : LanguageFileLines(*bytes)) {
    std::string rest = Trim(line);
    while (true) {
      rest = Trim(rest);
      if (rest.empty()) break;
      if (report.DocLineOnPage == 0) {
        report.Imprime(" ");
        report.Imprime(" ");
        if (report.enhanced) report.PrintDirect(kMargin);
        else report.Imprime(kSourceBorder);
        report.DocLineOnPage += 3;
      }
      rest += ' ';
      // A comment stands apart from the lines above it, unless it opens the frame.
      if (rest.starts_with("//") && report.DocLineOnPage != 3) WriteSourceLine(report, "");
      std::string left;
      WriteSourceLine(report, CutSourceLine(rest, left));
      if (report.DocLineOnPage > kSourcePageLimit) {
        if (report.enhanced) {
          report.FrameFullPage();
        } else {
          report.Imprime(kSourceBorder);
          ++report.DocLineOnPage;
        }
        report.EndPage();
      }
      rest = std::move(left);
    }
  }
  if (report.DocLineOnPage == 0) return;
  if (report.enhanced) {
    report.FrameFullPage();
  } else {
    while (report.DocLineOnPage <= kSourcePageLimit + 1) WriteSourceLine(report, "");
    report.Imprime(kSourceBorder);
    ++report.DocLineOnPage;
  }
  report.EndPage();
}

void PrintStepTable(DocReport& report) {
  Korva& k = report.k;
  ProgramState& p = k.program;
  SelectProgramBounds(k, false);
  // An empty area (no step read yet) leaves the pointer where it is.
  if (p.ProgramPointer > p.area.AreaLastStep && p.area.AreaLastStep >= p.area.AreaFirstStep)
    p.ProgramPointer = p.area.AreaLastStep;

  // The mnemonics answer from the table without leaving an operand prompt half-counted.
  const PendingArgument pending = k.instructions.pending;
  std::vector<std::string> entries;
  {
    MnemonicWalk walk(k, "   ");
    const int first = std::max(p.area.AreaFirstStep, 0);
    const int last = std::min(p.area.AreaLastStep, kLastStep);
    for (int s = first; s <= last; ++s) {
      walk.EnterStep(s);
      entries.push_back(StepEntry(k, s));
    }
  }
  k.instructions.pending = pending;

  const int count = static_cast<int>(entries.size());
  for (int page = 0; page < kMaxStepPages && page * kEntriesPerPage < count; ++page) {
    const int base = page * kEntriesPerPage;
    for (int n = 0; n < 3; ++n) report.Imprime(" ");
    if (report.enhanced) report.PrintDirect(" ");
    else report.Imprime(kStepBorder);
    report.DocLineOnPage += 4;
    for (int row = 0; row < kRowsPerPage && base + row < count; ++row) {
      report.Imprime(StepRow(report, entries, base + row));
      ++report.DocLineOnPage;
    }
    // The rows below the last one are empty cells, not counted.
    for (int n = report.DocLineOnPage; n <= kStepRowsEnd; ++n) report.Imprime(StepRow(report, {}, 0));
    report.DocLineOnPage = kStepRowsEnd;
    if (report.enhanced) {
      report.SetPenWidth(4);
      report.ImprLig(1205, 850, 3655, 13461);
      report.ImprLig(3655, 850, 6105, 13461);
      report.ImprLig(6105, 850, 8555, 13461);
      report.ImprLig(8555, 850, 11005, 13461);
      report.PrintDirect(" ");
    } else {
      report.Imprime(kStepBorder);
    }
    ++report.DocLineOnPage;
    report.EndPage();
  }
}

}  // namespace korva
