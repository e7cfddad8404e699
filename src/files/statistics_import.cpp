/*
 * Turns a tabulated text into statistics points and enters them as if each had been keyed by hand.
 * ParseStatisticsData builds the whole list first and touches no register, so ImportStatisticsData
 * can refuse bad text before it clears anything. Each point then passes through XRegister: an x
 * value is exchanged into t, y takes its place, and AccumulateSigma adds the pair. Text that came
 * from the clipboard differs from passed text in being copied to a file and in how its values are
 * printed.
 */
#include "files/statistics_import.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/settings_store.h"
#include "instructions/op_handlers.h"
#include "machine/calculator_error.h"
#include "machine/function_keys.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "machine/statistics.h"
#include "printer/printer_keys.h"
#include "core/korva.h"

namespace korva {

namespace {

// These codes just select the mnemonic printed beside a traced value; the import calls
// ExchangeXTKey and AccumulateSigma directly.
constexpr int kSigmaPlusCode = 78;
constexpr int kExchangeCode = 32;

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The lines of a text: each up to its line feed, less a carriage return before it. The text
// after the last line feed is a line when it holds anything.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    std::string_view line = text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A blank line closed by a line feed is kept, so a text with at least one line feed always
    // gives ParseStatisticsData a lines[0] to read.
    if (lf != std::string_view::npos || !IsBlank(line)) lines.push_back(line);
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // Empty fields are kept, so "1 TAB TAB 2" gives three fields and an empty line gives one;
    // columns of two rows therefore stay aligned.
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

std::optional<std::vector<double>> RowValues(const Korva& k, std::string_view line) {
  std::vector<double> values;
  for (std::string_view field : SplitTabs(line)) {
    const auto v = NumberTextValue(k, field);
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

// The copy of clipboard data that the calculator keeps, in a folder no one else can enter.
void KeepClipboardCopy(Korva& k, const std::string& text) {
  const std::string folder = PrivateTempFolder(k);
  if (folder.empty()) return;
  const std::string copy = text + "\r\n";
  // When the text does not convert to Windows-1252, its bytes are written unconverted.
  const auto bytes = Utf8ToWindows1252(copy);
  WriteFileWhole(JoinPath(folder, "populates_korva.prn"), bytes ? *bytes : copy);
}

// An imported value on the paper: as the keyboard trace shows a key, or as PRT prints x.
void PrintImportedValue(Korva& k, int code, bool asTrace) {
  // Both forms print from the calculator's state, so the caller must put the value in XRegister
  // first.
  if (asTrace) {
    PrintPaperLine(k, FormatXForPrinter(k) + "    " + k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(code)]);
  } else {
    PrintDisplayValue(k);
  }
}

}  // namespace

std::optional<std::vector<StatisticsPoint>> ParseStatisticsData(const Korva& k, std::string_view text) {
  const auto lineEnds = std::count(text.begin(), text.end(), '\n');
  // The number of line feeds alone picks the layout. "1 TAB 2" and "3 TAB 4", both ended, are two
  // rows and give the points (1, 3) and (2, 4); with a third ended line "5 TAB 6" the same text is
  // read by line as (1, 2), (3, 4) and (5, 6).
  if (lineEnds == 0) return std::nullopt;
  std::vector<std::string_view> lines = SplitLines(text);
  std::vector<StatisticsPoint> points;

  if (lineEnds > 2) {
    // One point per line; blank lines at the end are not points.
    while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
    for (std::string_view line : lines) {
      StatisticsPoint p;
      const std::size_t tab = line.find('\t');
      if (tab != std::string_view::npos) {
        const auto x = NumberTextValue(k, line.substr(0, tab));
        if (!x) return std::nullopt;
        p.x = *x;
      }
      const auto y = NumberTextValue(k, tab == std::string_view::npos ? line : line.substr(tab + 1));
      if (!y) return std::nullopt;
      p.y = *y;
      points.push_back(p);
    }
    return points;
  }

  const auto first = RowValues(k, lines[0]);
  if (!first) return std::nullopt;
  if (lineEnds == 1) {
    for (double y : *first) points.push_back({std::nullopt, y});
    return points;
  }
  if (lines.size() < 2) return std::nullopt;
  const auto second = RowValues(k, lines[1]);
  if (!second || second->size() != first->size()) return std::nullopt;
  for (std::size_t i = 0; i < first->size(); ++i) points.push_back({(*first)[i], (*second)[i]});
  return points;
}

void ImportStatisticsData(Korva& k, std::string_view text) {
  MachineState& m = k.machine;
  const bool fromFile = !IsBlank(text);
  std::string source(text);
  if (!fromFile) {
    source = k.host.ClipboardText();
    KeepClipboardCopy(k, source);
  }
  const auto points = ParseStatisticsData(k, source);
  if (!points) {
    SignalCalculatorError(k);
    return;
  }
  // Passed text is always printed in trace form; clipboard data is only when both the trace and
  // its keyboard option are on.
  const bool asTrace = fromFile || (m.run.TraceOn && k.config.trace.TraceKeyboard);
  TrapCalculatorErrors(k, [&] {
    for (int n = 0; n <= 6; ++n) WriteRegister(k, n, 0);
    m.TRegister = 0;
    for (const StatisticsPoint& p : *points) {
      if (p.x) {
        m.XRegister = *p.x;
        // Printing comes before the exchange because XRegister holds the x value only until then;
        // afterwards it is in t and XRegister is free for y.
        PrintImportedValue(k, kExchangeCode, asTrace);
        ExchangeXTKey(k);
      }
      m.XRegister = p.y;
      PrintImportedValue(k, kSigmaPlusCode, asTrace);
      AccumulateSigma(k);
    }
  });
}

}  // namespace korva
