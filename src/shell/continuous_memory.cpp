#include "shell/continuous_memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "base/file_io.h"
#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/kept_files.h"
#include "config/language.h"
#include "core/korva.h"
#include "instructions/step_space.h"
#include "keyboard/keyboard_saved.h"
#include "machine/calculator_error.h"
#include "machine/machine_memory.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "program/program_links.h"
#include "program/program_memory.h"
#include "program/program_saved.h"
#include "shell/window_title.h"

namespace korva {

namespace {

// Every field but those of the two packed lines ends with this character.
constexpr char kSeparator = '\x1f';
constexpr std::string_view kLineEnd = "\r\n";

constexpr int kPrintRegisterCount = 4;  // print registers 1..4; the fifth is OP 86's work register
constexpr std::size_t kAlphaWidth = 10;
constexpr std::size_t kPrintRegisterWidth = 10;
constexpr std::size_t kModuleCodeWidth = 2;
constexpr std::size_t kCodeWidth = 2;
constexpr std::size_t kMnemonicWidth = 3;
constexpr int kFloatingFix = 99;
constexpr int kMaxFixDigits = 8;
constexpr int kLastPartitionStep = 989;

// ---- Writing -------------------------------------------------------------------------

// A text as a field: a separator or a line end inside it would cut the line, so each
// becomes a blank.
std::string Clean(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == kSeparator || c == '\r' || c == '\n') c = ' ';
  return s;
}

void PutField(std::string& out, std::string_view text) {
  out += Clean(text);
  out += kSeparator;
}

void PutInt(std::string& out, int v) { PutField(out, LocaleNumberText(v, '.')); }

// A value with "." whatever the locale: the calculator's 15-digit text when it reads back
// as the value (every register value does), else the shortest text that does.
std::string DoubleText(double v) {
  if (!std::isfinite(v)) return NumberText(v);
  std::string text = NumberText(v);
  if (NumberTextValue(text) == v) return text;
  text = LocaleNumberText(v, '.');
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

// A register's value, written so that its image comes back whole. A whole value from 1 to
// 9 whose image carries the negative exponent sign (it was stored with a fraction beyond the
// 13 digits the image keeps) is written with a 1 in its 15th digit: the register cuts that
// digit away again and keeps the sign.
std::string RegisterText(const DataRegister& r) {
  const double a = std::fabs(r.value);
  if (r.exponentNegative && a >= 1 && a < 10 && a == std::floor(a)) {
    return (r.value < 0 ? "-" : "") + LocaleNumberText(a, '.') + ".00000000000001";
  }
  return DoubleText(r.value);
}

const char* LampText(bool shown) { return shown ? "True" : "False"; }
const char* YesNo(bool on) { return on ? "O" : "N"; }

// The text's first `count` characters, exactly `count` wide: a packed line's field.
void PutPacked(std::string& out, std::string_view text, std::size_t count) { out += Clean(FixedText(text, count)); }

// The user steps the file keeps: 0 to the last used one.
int LastKeptStep(const Korva& k) { return std::clamp(k.program.area.UserLastStep, -1, kUserSteps - 1); }

// ---- Reading -------------------------------------------------------------------------

// The fields of a line: the texts before each separator; what follows the last one is not
// a field.
class Fields {
 public:
  explicit Fields(std::string_view line) : line_(line) {}
  std::optional<std::string_view> Next() {
    const std::size_t sep = line_.find(kSeparator, pos_);
    if (sep == std::string_view::npos) return std::nullopt;
    const std::string_view field = line_.substr(pos_, sep - pos_);
    pos_ = sep + 1;
    return field;
  }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

// A number written with "." or, by an older writer under a comma locale, with ",".
std::optional<double> ReadNumber(std::string_view text) {
  if (auto v = ParseLocaleNumber(text, '.')) return v;
  return ParseLocaleNumber(text, ',');
}

std::optional<int> ReadInt(std::string_view text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return std::nullopt;
  return NearestEven16(*v);
}

std::optional<int> ReadIntIn(std::optional<std::string_view> field, int low, int high) {
  if (!field) return std::nullopt;
  const std::optional<int> v = ReadInt(*field);
  if (!v || *v < low || *v > high) return std::nullopt;
  return v;
}

// Every value of `values` from the line's fields in order; false at the first field that
// is missing or does not read (the values before it are kept).
template <typename T, std::size_t N, typename Read>
bool ReadEach(std::string_view line, std::array<T, N>& values, Read read) {
  Fields f(line);
  for (T& value : values) {
    const auto field = f.Next();
    const std::optional<T> v = field ? read(*field) : std::nullopt;
    if (!v) return false;
    value = *v;
  }
  return true;
}

// The lamp words: only these two spellings count as shown.
bool LampShown(std::string_view field) { return field == "True" || field == "Vrai"; }

bool FirstLetterIsO(std::string_view field) { return UpperAscii(TrimView(field)).starts_with("O"); }

// Takes `count` characters from `line` at `pos` (moving past them); blanks where the line
// has ended.
std::string TakeChars(std::string_view line, std::size_t& pos, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    if (pos >= line.size()) {
      out += ' ';
      continue;
    }
    const std::size_t start = pos;
    char32_t c = 0;
    NextUtf8Char(line, pos, c);
    out.append(line.substr(start, pos - start));
  }
  return out;
}

// The restore, line by line; each step returns false at the first bad field, and what was
// read until then stays in the calculator.
class Reader {
 public:
  explicit Reader(Korva& k) : k_(k) {}

  // The line's values; lines after the tenth are not read. False when a line that is there
  // does not read; a text that ends before its tenth line is no damage.
  bool Read(const std::vector<std::string_view>& lines) {
    // Blanks after a line's last separator are no field. Those before its first field are
    // kept: a number reads without them, and a first text field (a print register, the
    // module code) keeps its own.
    auto trimmed = [&](std::size_t n) { return TrimRight(lines[n - 1]); };
    using Line = bool (Reader::*)(std::string_view);
    // A std::array: GCC's bounds check misreads the index into a plain array of member
    // pointers.
    static constexpr std::array<Line, 10> kLines{&Reader::MachineLine, &Reader::Codes,          &Reader::Mnemonics,
                                                 &Reader::Comments,    &Reader::Registers,      &Reader::Hir,
                                                 &Reader::PrintRegisters, &Reader::Module,      &Reader::Flags,
                                                 &Reader::Pause};
    for (std::size_t n = 1; n <= kLines.size(); ++n) {
      if (n > lines.size()) return true;
      // The packed lines are taken as read: their fields are counted from the first character.
      const std::string line = n == 2 || n == 3 ? std::string(lines[n - 1]) : trimmed(n);
      if (!(this->*kLines[n - 1])(line)) return false;
    }
    return true;
  }

  // Draws what was restored: lamps and display, listing and register panel, title.
  void Apply() {
    RestoreMachineState(k_, SaveMachineState(k_));
    RestoreProgramState(k_, SaveProgramState(k_));
    if (userLastStep_) {
      k_.program.area.UserLastStep = std::min(*userLastStep_, k_.program.partition.LastProgramStep);
      SelectProgramBounds(k_, false);
    }
    RestoreKeyboardState(k_, SaveKeyboardState(k_));
    RebuildMainWindowTitle(k_);
    k_.changes.TouchAll();
  }

 private:
  bool MachineLine(std::string_view text) {
    Fields f(text);
    MachineSaved& m = k_.machine;
    ProgramSaved& p = k_.program;

    const auto pointer = ReadIntIn(f.Next(), 0, kUserSteps - 1);
    if (!pointer) return false;
    p.ProgramPointer = *pointer;

    userLastStep_ = ReadIntIn(f.Next(), -1, kUserSteps - 1);
    if (!userLastStep_) return false;

    const auto fix = ReadIntIn(f.Next(), 0, kFloatingFix);
    if (!fix || (*fix > kMaxFixDigits && *fix != kFloatingFix)) return false;
    m.FixDigits = *fix;

    const auto path = f.Next();
    if (!path) return false;
    k_.shell.ProgramFilePath = std::string(*path);

    // The angle unit is the first of the three lamps that was shown.
    bool angleSet = false;
    for (const AngleUnit unit : {AngleUnit::Degrees, AngleUnit::Radians, AngleUnit::Grads}) {
      const auto lamp = f.Next();
      if (!lamp) return false;
      if (!angleSet && LampShown(*lamp)) {
        m.Angle = unit;
        angleSet = true;
      }
    }

    const auto offset = f.Next();
    const std::optional<int> offsetValue = offset ? ReadInt(*offset) : std::nullopt;
    if (!offsetValue) return false;
    m.RegisterOffset = *offsetValue;

    // The scientific flag is not read back: the ENG lamp alone decides the display.
    if (!f.Next()) return false;
    m.EeMode = false;
    m.EngOn = false;
    const auto eng = f.Next();
    if (!eng) return false;
    m.EeMode = m.EngOn = LampShown(*eng);

    const auto favourites = f.Next();
    if (!favourites) return false;
    k_.skins.FavouritesListName = std::string(*favourites);

    const auto lastStep = ReadIntIn(f.Next(), 0, kLastPartitionStep);
    if (!lastStep) return false;
    p.partition.LastProgramStep = *lastStep;
    const auto lastRegister = ReadIntIn(f.Next(), 0, kDataRegisters - 1);
    if (!lastRegister) return false;
    p.partition.LastDataRegister = *lastRegister;

    const auto alpha = f.Next();
    if (!alpha) return false;
    k_.keyboard.AlphaRegister = FixedText(*alpha, kAlphaWidth);
    return true;
  }

  // The packed lines: the fields are counted from the line's first character.
  bool Codes(std::string_view line) {
    std::size_t pos = 0;
    for (int s = 0; s <= *userLastStep_; ++s) SetStepCode(k_, s, TakeChars(line, pos, kCodeWidth));
    return true;
  }
  bool Mnemonics(std::string_view line) {
    std::size_t pos = 0;
    for (int s = 0; s <= *userLastStep_; ++s) SetStepMnemonic(k_, s, TakeChars(line, pos, kMnemonicWidth));
    return true;
  }

  bool Comments(std::string_view line) {
    Fields f(line);
    int step = 0;
    while (const auto comment = f.Next()) {
      if (step >= kUserSteps) return false;
      SetStepComment(k_, step++, *comment);
    }
    return true;
  }

  // Each value goes back to the register it was read from: the offset and the partition of
  // line 1 map the numbers as they did when the file was written. A number that maps
  // outside the registers was written as 0 and is passed over.
  bool Registers(std::string_view line) {
    Fields f(line);
    for (int n = 0; n < kDataRegisters; ++n) {
      const auto field = f.Next();
      if (!field) return true;
      const std::optional<double> v = ReadNumber(*field);
      if (!v) return false;
      const int i = MapRegisterIndex(k_, n);
      if (i < 0 || i >= kDataRegisters) continue;
      try {
        WriteDataRegister(k_, i, *v);
      } catch (const CalculatorError&) {
        return false;  // a value no register can hold (1E100 and up)
      }
    }
    return true;
  }

  bool Hir(std::string_view line) { return ReadEach(line, k_.machine.HirRegisters, ReadNumber); }

  bool PrintRegisters(std::string_view line) {
    Fields f(line);
    for (int r = 0; r < kPrintRegisterCount; ++r) {
      const auto field = f.Next();
      if (!field) return false;
      k_.printer.PrintRegisters[static_cast<std::size_t>(r)] = FixedText(*field, kPrintRegisterWidth);
    }
    return true;
  }

  bool Module(std::string_view line) {
    Fields f(line);
    const auto code = f.Next();
    if (!code) return false;
    k_.program.call.LoadedModuleCode = FixedText(*code, kModuleCodeWidth);
    const auto folder = f.Next();
    if (!folder) return false;
    k_.files.ModuleFolder = std::string(*folder);
    const auto subfolders = f.Next();
    if (!subfolders) return false;
    k_.files.ModuleSubfolders = FirstLetterIsO(*subfolders);
    return true;
  }

  bool Flags(std::string_view line) { return ReadEach(line, k_.program.CalculatorFlags, ReadInt); }

  bool Pause(std::string_view line) {
    Fields f(line);
    const auto pause = ReadIntIn(f.Next(), 0, 32767);
    if (!pause) return false;
    k_.program.PauseMs = *pause;
    const auto visible = f.Next();
    if (!visible) return false;
    k_.program.ModuleCodeVisible = FirstLetterIsO(*visible);
    return true;
  }

  Korva& k_;
  std::optional<int> userLastStep_;
};

// The lines of a text, without their line ends (CR LF, or LF alone).
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = next;
  }
  return lines;
}

}  // namespace

std::string ContinuousMemoryPath(const Korva& k) { return JoinPath(k.config.DataFolder, "Korva.Mem"); }

std::string ContinuousMemoryText(const Korva& k) {
  const MachineState& m = k.machine;
  const ProgramState& p = k.program;
  const int lastStep = LastKeptStep(k);
  std::string out;

  PutInt(out, p.ProgramPointer);
  PutInt(out, lastStep);
  PutInt(out, m.FixDigits);
  PutField(out, k.shell.ProgramFilePath);
  for (const AngleUnit unit : {AngleUnit::Degrees, AngleUnit::Radians, AngleUnit::Grads})
    PutField(out, LampText(m.Angle == unit));
  PutInt(out, m.RegisterOffset);
  PutInt(out, m.EeMode ? -1 : 0);
  PutField(out, LampText(m.EngOn));
  PutField(out, k.skins.FavouritesListName);
  PutInt(out, p.partition.LastProgramStep);
  PutInt(out, p.partition.LastDataRegister);
  PutField(out, FixedText(k.keyboard.AlphaRegister, kAlphaWidth));
  out += kLineEnd;

  for (int s = 0; s <= lastStep; ++s) PutPacked(out, p.memory.StepCodes[static_cast<std::size_t>(s)], kCodeWidth);
  out += kLineEnd;
  for (int s = 0; s <= lastStep; ++s)
    PutPacked(out, p.memory.StepMnemonics[static_cast<std::size_t>(s)], kMnemonicWidth);
  out += kLineEnd;
  // Trimmed once cleaned, so that a line end at its edge leaves no blank.
  for (int s = 0; s <= lastStep; ++s) PutField(out, Trim(Clean(p.memory.StepComments[static_cast<std::size_t>(s)])));
  out += kLineEnd;

  // Register numbers that the offset maps outside the registers have nothing to keep.
  for (int n = 0; n < kDataRegisters; ++n) {
    const int i = MapRegisterIndex(k, n);
    if (i < 0 || i >= kDataRegisters) {
      PutField(out, "0");
    } else {
      PutField(out, RegisterText(m.DataRegisters[static_cast<std::size_t>(i)]));
    }
  }
  out += kLineEnd;

  for (const double h : m.HirRegisters) PutField(out, DoubleText(h));
  out += kLineEnd;
  for (int r = 0; r < kPrintRegisterCount; ++r)
    PutField(out, FixedText(k.printer.PrintRegisters[static_cast<std::size_t>(r)], kPrintRegisterWidth));
  out += kLineEnd;

  PutField(out, FixedText(p.call.LoadedModuleCode, kModuleCodeWidth));
  PutField(out, k.files.ModuleFolder);
  PutField(out, YesNo(k.files.ModuleSubfolders));
  out += kLineEnd;

  for (const int flag : p.CalculatorFlags) PutInt(out, flag);
  out += kLineEnd;

  PutInt(out, p.PauseMs);
  PutField(out, YesNo(p.ModuleCodeVisible));
  out += kLineEnd;
  return out;
}

bool RestoreContinuousMemory(Korva& k, std::string_view text) {
  Reader reader(k);
  const bool understood = reader.Read(SplitLines(text));
  reader.Apply();
  return understood;
}

void ReadContinuousMemory(Korva& k) {
  const std::string path = ContinuousMemoryPath(k);
  const StateFileRead file = ReadStateFile(path);
  if (!file.present) return;
  if (file.problem != StateFileProblem::None) {
    KeepStateFileAside(k, path, file.problem);
    return;
  }
  // What reads before the damage stays; the file itself is kept for the user, since the
  // exit would write over what the restore could not take.
  if (!RestoreContinuousMemory(k, DecodeText(file.bytes))) KeepStateFileAside(k, path, StateFileProblem::NotUnderstood);
}

bool WriteContinuousMemory(Korva& k) {
  program_links::LeaveModuleProgram(k);
  SelectProgramBounds(k, false);
  // Written as UTF-8: a comment or a path may hold any character. The reader also takes a
  // Windows-1252 file.
  return WriteFileWhole(ContinuousMemoryPath(k), ContinuousMemoryText(k));
}

}  // namespace korva
