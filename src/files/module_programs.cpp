#include "files/module_programs.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"
#include "files/program_formats.h"
#include "files/program_files.h"
#include "files/register_blocks_panel.h"
#include "instructions/mnemonic_table.h"
#include "instructions/mnemonic_to_code.h"
#include "instructions/op_handlers.h"
#include "instructions/step_space.h"
#include "machine/calculator_error.h"
#include "program/program_links.h"
#include "program/program_memory.h"

namespace korva {

namespace {

// The module area holds steps 1000..1999; step 2000 and the scratch steps after it are
// never a loaded file's.
constexpr int kModuleCapacity = kModuleLastStep - kModuleFirstStep + 1;

// The program number in two digits: the trimmed text, a "0" before a single character.
std::string TwoDigitNumber(std::string_view number) {
  std::string nn(TrimView(number));
  if (nn.size() == 1) nn.insert(nn.begin(), '0');
  return nn;
}

// The whole number the text holds; nullopt for any other text.
std::optional<int> WholeNumber(std::string_view number) {
  const std::string_view t = TrimView(number);
  int value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  return value;
}

// The module area emptied (steps 1000..2000), before any load.
void ClearModuleArea(Korva& k) { ClearProgramSteps(k, kModuleFirstStep, kModuleLastStep + 1); }

// A load that failed: the library program is left (its area stays cleared) and the
// calculator error signalled.
void FailLoad(Korva& k) {
  program_links::LeaveModuleProgram(k);
  SignalCalculatorError(k);
}

// The steps of a module program file written from step 1000: each piece's code, and its
// mnemonic made from the code in AOS entry; in RPN entry the piece as the file writes it
// (library programs are AOS programs, and keep their AOS words). Returns the last step
// written (999 for none).
int WriteModulePieces(Korva& k, const std::vector<std::string>& pieces) {
  const bool rpn = k.machine.CalcMode == EntryMode::Rpn;
  int step = kModuleFirstStep - 1;
  for (const std::string& piece : pieces) {
    ++step;
    std::string code = "00";
    if (piece.empty()) {
      k.instructions.mnemonics.textReport.ProgramTextError = true;
    } else {
      code = StepCodeColumn(MnemonicToKeyCode(k, piece));
    }
    SetStepCode(k, step, code);
    SetStepMnemonic(k, step, rpn ? std::string_view(piece) : std::string_view(KeyCodeToMnemonic(k, code, step)));
  }
  return step;
}

// The steps of a program image (a .t58, .rpn or listing sibling) written from step 1000,
// every mnemonic made again from its code.
int WriteImageSteps(Korva& k, const ProgramImage& image) {
  int step = kModuleFirstStep - 1;
  for (const ProgramImage::Step& s : image.steps) {
    if (step >= kModuleLastStep) break;
    ++step;
    const std::string code = StepCodeColumn(s.code);
    SetStepCode(k, step, code);
    const bool text = !s.mnemonic.empty() && s.mnemonic.front() == '~';
    SetStepMnemonic(k, step, text ? s.mnemonic : KeyCodeToMnemonic(k, code, step));
  }
  return step;
}

// What every library load ends with: the module area is the program of `number`, the
// user pointer saved, the face's library label showing `label` over the number.
void EnterModuleProgram(Korva& k, int lastStep, const std::string& number, char kind, const std::string& label) {
  ProgramState& p = k.program;
  p.area.ModuleLastStep = lastStep;
  p.SavedProgramPointer = p.ProgramPointer;
  p.ProgramPointer = kModuleFirstStep;
  p.call.LoadedProgramNumber = number;
  p.call.ReturnKind = std::string(1, kind);
  p.call.LoadedProgramKind = kind;
  Control& indicator = k.machine.display.Indicateur0;
  indicator.Caption = label + "\r" + number;
  indicator.Visible = true;
  k.machine.run.InModuleProgram = true;
}

// After a file load: the documentation of the previous program gives way while no program
// runs, the area becomes the module's, and the load takes its time.
void FinishFileLoad(Korva& k) {
  if (!k.machine.run.ProgramRunning) CallHook(k.hooks.ResetProgramDocPanel, k);
  SelectProgramBounds(k, false);
}

void WaitAfterLoad(Korva& k) {
  k.host.SleepMs(k.shell.TempoMs / 2);
  k.host.ProcessEvents();
}

// The model follows a library load when [Parametres] OP17 is Auto.
void FollowModel(Korva& k, const std::string& model) {
  if (!k.files.Op17Auto) return;
  k.program.partition.CalculatorModel = model;
  program_links::RebuildMainWindowTitle(k);
}

// PGM 00 inside a library program: user memory becomes the library program.
void CopyUserMemoryToModuleArea(Korva& k) {
  const int last = k.program.area.UserLastStep;
  const ProgramMemory& m = k.program.memory;
  for (int i = 0; i <= last && i < kUserSteps; ++i) {
    const auto s = static_cast<std::size_t>(i);
    SetStep(k, kModuleFirstStep + i, m.StepCodes[s], m.StepMnemonics[s]);
  }
  EnterModuleProgram(k, kModuleFirstStep + last, "00", 'P', "Appel");
  const std::string path = Trim(k.shell.ProgramFilePath);
  const bool ti58 = path.size() >= 4 && path.substr(path.size() - 2) == "58";
  FollowModel(k, ti58 ? "8" : "9");
  SelectProgramBounds(k, false);
}

// One sibling file read into the module area by its type; false when it cannot be read or
// its type is none the library loads take.
bool ReadSiblingIntoModuleArea(Korva& k, const std::string& path, const std::string& number, std::string_view type) {
  const std::string found = ExistingFilePath(path);
  if (found.empty()) return false;
  const std::string upper = UpperAscii(type);
  int last = 0;
  if (upper == "T59") {
    const std::optional<std::vector<std::string>> pieces = ReadModuleProgramPieces(k, found, kModuleCapacity);
    if (!pieces) return false;
    last = WriteModulePieces(k, *pieces);
  } else if (upper == "T58" || upper == "RPN" || upper == "LST") {
    const std::optional<ProgramImage> image =
        ReadTextProgramFile(k, found, ProgramFileTypeOf(found), ListingLoad::Alone);
    if (!image) return false;
    last = WriteImageSteps(k, *image);
  } else {
    return false;
  }
  EnterModuleProgram(k, last, number, 'S', upper);
  FinishFileLoad(k);
  WaitAfterLoad(k);
  return true;
}

}  // namespace

std::optional<SiblingName> SiblingNameOf(std::string_view programPath) {
  const std::string path = Trim(programPath);
  if (path.size() < 4) return std::nullopt;
  return SiblingName{path.substr(0, path.size() - 4), path.substr(path.size() - 3)};
}

std::string SiblingProgramStem(const SiblingName& name, std::string_view number, bool chained) {
  std::string nn = TwoDigitNumber(number);
  if (!chained) return name.base + nn;
  if (nn == "00") nn.clear();
  // game01 chains to game02: the number the current file's name ends with is not the base.
  std::string base = name.base;
  if (base.size() >= 2 && IsAsciiDigit(base[base.size() - 1]) && IsAsciiDigit(base[base.size() - 2]))
    base.resize(base.size() - 2);
  return base + nn;
}

std::optional<std::string> NextSiblingType(std::string_view type) {
  const std::string lower = FoldCase(type);
  if (lower == "lst") return "t59";
  if (lower == "t59") return "t58";
  return std::nullopt;
}

std::string FindModuleProgramFile(const Korva& k, std::string_view number, std::string_view ending) {
  const std::string nn = TwoDigitNumber(number);
  const std::string& code = k.program.call.LoadedModuleCode;
  std::string folder = JoinPath(k.files.ModuleFolder, code);
  if (k.files.ModuleSubfolders) folder = JoinPath(folder, nn);
  const std::string path = JoinPath(folder, code + "-" + nn + std::string(ending));
  const std::string found = ExistingFilePath(path);
  return found.empty() ? path : found;
}

std::string ModuleProgramFilePath(const Korva& k, std::string_view number) {
  return FindModuleProgramFile(k, number, ".t59");
}

void LoadPluggedModuleProgram(Korva& k, std::string_view number) {
  ClearModuleArea(k);
  const std::string nn = TwoDigitNumber(number);
  if (WholeNumber(number) == 0) {
    CopyUserMemoryToModuleArea(k);
    k.host.ProcessEvents();
    return;
  }
  const std::string path = ExistingFilePath(ModuleProgramFilePath(k, nn));
  const std::optional<std::vector<std::string>> pieces =
      path.empty() ? std::nullopt : ReadModuleProgramPieces(k, path, kModuleCapacity);
  if (!pieces) {
    FailLoad(k);
    return;
  }
  const int last = WriteModulePieces(k, *pieces);
  EnterModuleProgram(k, last, nn, 'P', k.program.call.LoadedModuleCode);
  FinishFileLoad(k);
  FollowModel(k, "9");
  WaitAfterLoad(k);
}

void LoadSiblingProgramAsLibrary(Korva& k, std::string_view number) {
  ClearModuleArea(k);
  const std::string nn = TwoDigitNumber(number);
  const std::optional<SiblingName> name = SiblingNameOf(k.shell.ProgramFilePath);
  if (!name) {
    FailLoad(k);
    return;
  }
  const std::string stem = SiblingProgramStem(*name, nn, false);
  std::optional<std::string> type = name->type;
  while (type) {
    if (ReadSiblingIntoModuleArea(k, stem + "." + *type, nn, *type)) return;
    type = NextSiblingType(*type);
  }
  FailLoad(k);
}

void LoadChainedProgramFile(Korva& k, std::string_view number) {
  const std::optional<SiblingName> name = SiblingNameOf(k.shell.ProgramFilePath);
  if (!name) {
    FailLoad(k);
    return;
  }
  const std::string stem = SiblingProgramStem(*name, number, true);
  // User memory is replaced only by a file that was read whole: a missing or unreadable
  // file leaves the program as it was.
  std::optional<std::string> type = name->type;
  while (type) {
    const std::string found = ExistingFilePath(stem + "." + *type);
    if (!found.empty() && OpenProgramFile(k, found)) {
      k.machine.run.ProgramRunning = false;
      LoadRegisterBlocksWithProgram(k, found);
      return;
    }
    type = NextSiblingType(*type);
  }
  FailLoad(k);
}

void OpCopyLibraryProgram(Korva& k) {
  if (!k.machine.run.InModuleProgram) return;
  ProgramState& p = k.program;
  ClearProgramSteps(k, 0, kUserSteps - 1);
  const int last = p.area.ModuleLastStep;
  for (int i = kModuleFirstStep; i <= last && i <= kModuleLastStep; ++i) {
    const auto s = static_cast<std::size_t>(i);
    SetStep(k, i - kModuleFirstStep, p.memory.StepCodes[s], p.memory.StepMnemonics[s]);
  }
  p.area.UserFirstStep = 0;
  p.area.UserLastStep = last - kModuleFirstStep;
  // The copy is the library program's file from now on, and the title names it.
  k.shell.ProgramFilePath = ModuleProgramFilePath(k, p.call.LoadedProgramNumber);
  program_links::RebuildMainWindowTitle(k);
  program_links::LeaveModuleProgram(k);
  p.ProgramPointer = 0;
}

}  // namespace korva
