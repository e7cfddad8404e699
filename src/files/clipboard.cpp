#include "files/clipboard.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "core/korva.h"
#include "files/statistics_import.h"
#include "instructions/mnemonic_to_code.h"
#include "instructions/step_space.h"
#include "machine/calculator_error.h"
#include "machine/number_text.h"
#include "program/learn_mode.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "program/register_panel.h"
#include "program/step_insertion.h"

namespace korva {
namespace {

// A pasted token is a mnemonic or a key code of at most three characters; longer text
// (a word of a sentence) is no program text.
constexpr std::size_t kLongestToken = 3;

bool& ProgramTextError(Korva& k) { return k.instructions.mnemonics.textReport.ProgramTextError; }

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The pasted text in upper case with its remarks ("//" to the line end) and line ends made
// blanks, cut into its tokens.
std::vector<std::string> ProgramTextTokens(std::string_view text) {
  std::string flat;
  flat.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "//") {
      while (i < text.size() && !IsLineEnd(text[i])) ++i;
      flat += ' ';
      continue;
    }
    flat += IsLineEnd(text[i]) || text[i] == '\t' ? ' ' : text[i];
  }
  const std::string upper = UpperCase(flat) + ' ';
  std::vector<std::string> tokens;
  std::size_t from = 0;
  for (std::size_t blank = upper.find(' '); blank != std::string::npos; blank = upper.find(' ', from)) {
    if (blank > from) tokens.push_back(upper.substr(from, blank - from));
    from = blank + 1;
  }
  return tokens;
}

// The highest step a paste may write: the partition's last one, in user memory.
int PasteTop(const Korva& k) { return std::min(k.program.partition.LastProgramStep, kUserSteps - 1); }

// The learn display and, when it is rebuilt after each step, the listing show the pasted
// steps. The listing is rebuilt before the pointer is placed: it would hold the pointer to
// the last used step, and a paste leaves it after the last pasted one.
void ShowPastedSteps(Korva& k, int pointer) {
  if (k.program.ExtendedLrn) FillProgramListing(k);
  k.program.ProgramPointer = pointer;
  ShowLearnStep(k);
}

// Inserts the steps at the pointer: the branches beyond it are corrected first, then the
// steps from the pointer move up by the count (those pushed past the partition's last step
// are lost) and the new ones are written in the room made. The step after the last pasted
// one: where the pointer goes.
int InsertPastedSteps(Korva& k, const std::vector<std::string>& codes) {
  ProgramState& p = k.program;
  ProgramArea& area = p.area;
  const int pointer = p.ProgramPointer;
  const int top = PasteTop(k);
  const int room = std::max(top - pointer + 1, 0);
  const int count = std::min(static_cast<int>(codes.size()), room);
  // What does not fit is not pasted, and the user is told as a full memory tells him.
  if (count < static_cast<int>(codes.size())) ProgramTextError(k) = true;
  if (count > 0) {
    ShiftBranchAddresses(k, count);
    const ProgramMemory& m = p.memory;
    for (int c = std::min(area.UserLastStep + count, top); c >= pointer + count; --c) {
      const auto from = static_cast<std::size_t>(c - count);
      SetStep(k, c, m.StepCodes[from], m.StepMnemonics[from]);
      SetStepComment(k, c, m.StepComments[from]);
    }
    for (int i = 0; i < count; ++i) {
      SetStep(k, pointer + i, codes[static_cast<std::size_t>(i)], "");
      SetStepComment(k, pointer + i, "");
    }
    // The operands of the new steps and of the moved ones are read in their new context.
    RegenerateMnemonics(k, pointer);
    area.UserLastStep = std::max(std::min(area.UserLastStep + count, top), pointer + count - 1);
  }
  SelectProgramBounds(k, true);
  // A full partition leaves the pointer one step past its last, where keying leaves it.
  return std::min(pointer + count, std::min(p.partition.LastProgramStep + 1, kUserSteps - 1));
}

void PasteProgramText(Korva& k) {
  // One read serves the checking and the inserting: the clipboard may change in between.
  const std::string text = k.host.ClipboardText();
  std::string_view trimmed = text;
  trimmed.remove_prefix(std::min(trimmed.find_first_not_of(" \t\r\n"), trimmed.size()));
  trimmed = trimmed.substr(0, trimmed.find_last_not_of(" \t\r\n") + 1);
  if (trimmed.empty()) {
    ProgramTextError(k) = true;
    return;
  }
  ProgramState& p = k.program;
  const int pointer = p.ProgramPointer;
  // Only user memory takes pasted text: a module program is not the user's to change.
  if (k.machine.run.InModuleProgram || pointer < 0 || pointer >= kUserSteps) return;

  if (trimmed.substr(0, 2) == "//" || trimmed.substr(0, 2) == "/*") {
    SetStepComment(k, pointer, trimmed.substr(2));
    p.area.UserLastStep = std::max(p.area.UserLastStep, pointer);
    SelectProgramBounds(k, true);
    ShowPastedSteps(k, pointer);
    return;
  }
  const std::optional<std::vector<std::string>> codes = PastedProgramCodes(k, text);
  if (!codes) return;
  ShowPastedSteps(k, InsertPastedSteps(k, *codes));
}

// The fields of a data file as list input reads them: a comma ends a field as a line end
// does, a field in double quotes keeps its commas, blanks around a field are dropped (tabs
// are kept: they separate the values). Blank lines hold no field.
std::vector<std::string> DataFileFields(std::string_view text) {
  std::vector<std::string> fields;
  auto add = [&](std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    field = first == std::string_view::npos ? std::string_view() : field.substr(first, field.find_last_not_of(' ') - first + 1);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    fields.emplace_back(field);
  };
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    const std::string_view line = text.substr(start, end - start);
    if (!TrimView(line).empty()) {
      bool quoted = false;
      std::size_t from = 0;
      for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '"') quoted = !quoted;
        if (i < line.size() && (line[i] != ',' || quoted)) continue;
        add(line.substr(from, i - from));
        from = i + 1;
      }
    }
    start = end + 1;
  }
  return fields;
}

// Whether every tab-separated column of a field is a number: as the import reads a line of
// values.
bool AllColumnsNumbers(const Korva& k, const std::string& field) {
  return ParseStatisticsData(k, field + "\r\n").has_value();
}

}  // namespace

void CopyXToClipboardText(Korva& k) {
  if (k.keyboard.LrnMode) return;
  k.host.SetClipboardText(NumberText(k, k.machine.XRegister));
}

std::optional<std::vector<std::string>> PastedProgramCodes(Korva& k, std::string_view text) {
  bool& error = ProgramTextError(k);
  error = false;
  std::vector<std::string> codes;
  for (const std::string& token : ProgramTextTokens(text)) {
    if (CharCount(token) > kLongestToken) {
      error = true;
      return std::nullopt;
    }
    std::string code = MnemonicToKeyCode(k, token);
    if (error) return std::nullopt;
    codes.push_back(std::move(code));
  }
  return codes;
}

void PasteFromClipboard(Korva& k) {
  if (k.keyboard.LrnMode) {
    PasteProgramText(k);
    return;
  }
  const std::string text = k.host.ClipboardText();
  if (text.empty()) return;
  if (NumberTextValue(k, text)) {
    PasteTextIntoX(k, text);
  } else {
    // The import reads the clipboard itself and keeps a copy of what it read.
    ImportStatisticsData(k, "");
  }
}

std::string StatisticsDataFromFileText(const Korva& k, std::string_view text) {
  const std::vector<std::string> fields = DataFileFields(text);
  std::string data;
  if (fields.empty()) return data;
  const auto tabs = static_cast<std::size_t>(std::count(fields[0].begin(), fields[0].end(), '\t'));
  if (tabs >= fields.size()) {
    // The values stand across the lines: a first column of names is left out.
    for (const std::string& field : fields) {
      const std::size_t tab = field.find('\t');
      const bool named = tab != std::string::npos && !NumberTextValue(k, std::string_view(field).substr(0, tab));
      (data += named ? field.substr(tab + 1) : field) += "\r\n";
    }
    return data;
  }
  // The values stand in rows: the heading lines before the first row of numbers are left out.
  const auto first = std::find_if(fields.begin(), fields.end(), [&](const std::string& f) { return AllColumnsNumbers(k, f); });
  for (auto it = first; it != fields.end(); ++it) (data += *it) += "\r\n";
  return data;
}

void ImportStatisticsDataFile(Korva& k) {
  FileDialogRequest request;
  request.folder = !TrimView(k.shell.ProgramFilePath).empty() ? k.files.CurrentFolder : k.config.env.DocumentsFolder;
  request.defaultExtension = "prn";
  request.filters = {{"PRN", {"*.prn"}}, {"TXT", {"*.txt"}}};
  const std::optional<FileDialogChoice> choice = k.host.ChooseOpenFile(request);
  if (!choice) return;
  k.host.SetHourglassPointer(true);
  if (const std::optional<std::string> bytes = ReadWholeFile(choice->path)) {
    const std::string data = StatisticsDataFromFileText(k, DecodeText(*bytes));
    // An empty text would send the import to the clipboard: a file without values is an
    // error of its own.
    if (data.empty()) SignalCalculatorError(k);
    else ImportStatisticsData(k, data);
  }
  k.host.SetHourglassPointer(false);
}

}  // namespace korva
