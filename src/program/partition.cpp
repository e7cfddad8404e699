#include "program/partition.h"

#include <algorithm>
#include <optional>

#include "base/number_rules.h"
#include "base/text_codec.h"
#include "instructions/op_handlers.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/registers.h"
#include "program/learn_mode.h"
#include "program/program_links.h"
#include "program/program_memory.h"
#include "program/register_panel.h"
#include "core/korva.h"

namespace korva {

namespace {

constexpr int kExtendedLastStep = 989;
constexpr int kExtendedLastRegister = 999;
constexpr int kExtendedRowTi59 = 13;
constexpr int kExtendedRowTi58 = 7;
constexpr int kExtendedArgument = 13;  // OP 17's x for the extended partition, on both models
constexpr int kStepsPerRow = 80;  // each row of the table gives 80 steps to 10 registers
constexpr int kStepsPerRegister = 8;

// A model's shared memory: its steps, and the last row of its table.
struct Model {
  bool ti58;
  int steps;    // 480 or 960
  int lastRow;  // 6 or 12
  int Registers() const { return steps / kStepsPerRegister; }
};

constexpr Model kTi58{true, 480, 6};
constexpr Model kTi59{false, 960, 12};

Model ModelOf(std::string_view calculatorModel) { return calculatorModel == "8" ? kTi58 : kTi59; }
Model CurrentModel(const Korva& k) { return ModelOf(k.program.partition.CalculatorModel); }

// Row x of the model's table; the partition always keeps step 0 and register 0.
int RowLastStep(const Model& m, int x) { return std::max(m.steps - 1 - kStepsPerRow * x, 0); }
int RowLastRegister(int x) { return std::max(10 * x - 1, 0); }

bool IsExtended(const Partition& p) {
  return p.LastProgramStep == kExtendedLastStep && p.LastDataRegister == kExtendedLastRegister;
}

// The row of the model's table with that last step, or nothing.
std::optional<int> RowWithLastStep(const Model& m, int lastStep) {
  for (int x = 0; x <= m.lastRow; ++x) {
    if (RowLastStep(m, x) == lastStep) return x;
  }
  return std::nullopt;
}

// True when the pair is a row of the model's table.
bool InTable(const Model& m, const Partition& p) {
  const std::optional<int> x = RowWithLastStep(m, p.LastProgramStep);
  return x && RowLastRegister(*x) == p.LastDataRegister;
}

void TakeRow(Partition& p, const Model& m, int x) {
  p.LastProgramStep = RowLastStep(m, x);
  p.LastDataRegister = RowLastRegister(x);
}

// The model switch of OP 17 (x = 58, x = 59): the program keeps its steps where the other
// model has a partition with as many; nothing is moved.
void SwitchModel(Partition& p, const Model& to) {
  p.CalculatorModel = to.ti58 ? "8" : "9";
  if (p.LastProgramStep == kExtendedLastStep) {
    p.LastDataRegister = kExtendedLastRegister;
    return;
  }
  if (to.ti58) {
    if (const std::optional<int> x = RowWithLastStep(kTi58, p.LastProgramStep)) {
      TakeRow(p, kTi58, *x);
    } else if (RowWithLastStep(kTi59, p.LastProgramStep)) {
      // More steps than a TI-58 has: all of its memory goes to the program.
      TakeRow(p, kTi58, 0);
    }
    return;
  }
  // A TI-59 partition with more than 480 steps has no TI-58 counterpart: it stays.
  const std::optional<int> x = RowWithLastStep(kTi59, p.LastProgramStep);
  if (x && p.LastProgramStep <= RowLastStep(kTi58, 0)) TakeRow(p, kTi59, *x);
}

// "239.29": the last step, a point, the last register with at least two digits.
std::string PartitionText(const Partition& p) {
  std::string reg = LocaleNumberText(p.LastDataRegister, '.');
  if (reg.size() < 2) reg.insert(0, "0");
  return LocaleNumberText(p.LastProgramStep, '.') + "." + reg;
}

// The end of every OP 17 that changes no partition.
void ShowTableAndPartition(Korva& k) {
  PrintPartitionTable(k);
  FindLastUsedStep(k);
  OpShowPartition(k);
}

// The unpacked steps are user memory, also while a module program is current: their
// mnemonics are made again there, from the first unpacked step on.
void RegenerateUserMnemonics(Korva& k, int fromStep) {
  bool& inModule = k.machine.run.InModuleProgram;
  const bool wasInModule = inModule;
  inModule = false;
  RegenerateMnemonics(k, fromStep);
  inModule = wasInModule;
}

}  // namespace

int PartitionIndex(const Korva& k) {
  const Partition& p = k.program.partition;
  const Model m = CurrentModel(k);
  if (p.LastProgramStep == kExtendedLastStep) return m.ti58 ? kExtendedRowTi58 : kExtendedRowTi59;
  const double rows = static_cast<double>(m.steps - 1 - p.LastProgramStep) / kStepsPerRow;
  return NearestEven16(rows).value_or(-1);
}

std::vector<PartitionRow> PartitionTableRows(std::string_view calculatorModel) {
  const Model m = ModelOf(calculatorModel);
  std::vector<PartitionRow> rows;
  for (int x = 0; x <= m.lastRow; ++x) rows.push_back({x, RowLastStep(m, x), RowLastRegister(x)});
  rows.push_back({kExtendedArgument, kExtendedLastStep, kExtendedLastRegister});
  return rows;
}

void NormalisePartition(Partition& p) {
  if (p.CalculatorModel != "8") p.CalculatorModel = "9";
  if (IsExtended(p)) return;
  const Model m = ModelOf(p.CalculatorModel);
  const Model other = m.ti58 ? kTi59 : kTi58;
  if (InTable(m, p)) return;
  if (InTable(other, p)) {
    // Always lands in the model's table: every TI-58 step count is a TI-59 row, and every
    // TI-59 row has a TI-58 one or gives all of the TI-58 memory to the program.
    SwitchModel(p, m);
    return;
  }
  p.LastProgramStep = kExtendedLastStep;
  p.LastDataRegister = kExtendedLastRegister;
}

bool PartitionRegisterToSteps(Korva& k, int r) {
  const Model m = CurrentModel(k);
  if (r < 0 || r >= m.Registers()) return false;
  const int base = m.steps - kStepsPerRegister - kStepsPerRegister * r;
  const std::string image = DataRegisterImage(k, r);
  std::size_t at = 0;
  for (int step = base + kStepsPerRegister - 1; step >= base; --step) {
    // Two characters a step; a character of a text step may be more than one byte.
    const std::string code = FirstChars(std::string_view(image).substr(at), 2);
    at += code.size();
    SetStepCode(k, step, code);
  }
  WriteDataRegisterImage(k, r, "0");
  return true;
}

bool PartitionStepsToRegister(Korva& k, int base) {
  const Model m = CurrentModel(k);
  if (base < 0 || base > m.steps - kStepsPerRegister) return false;
  const int r = (m.steps - 1 - base) / kStepsPerRegister;
  std::string image;
  for (int step = base + kStepsPerRegister - 1; step >= base; --step) {
    const std::string& code = k.program.memory.StepCodes[static_cast<std::size_t>(step)];
    const std::string trimmed = Trim(code);
    image += CharCount(trimmed) == 1 ? "0" + trimmed : code;
  }
  WriteDataRegisterImage(k, r, image);
  return true;
}

std::string PartitionTitleSuffix(const Korva& k) {
  const Partition& p = k.program.partition;
  const bool ti59 = ModelForPartition(k) == "9";
  if (p.LastProgramStep == kExtendedLastStep) return ti59 ? " [TI59]" : "";
  return std::string(" [") + (ti59 ? "TI59 - " : "") + PartitionText(p) + "]";
}

std::string_view ModelForPartition(const Korva& k) {
  const Partition& p = k.program.partition;
  if (InTable(kTi58, p)) return "8";
  if (InTable(kTi59, p)) return "9";
  return ModelOf(p.CalculatorModel).ti58 ? "8" : "9";
}

void OpShowPartition(Korva& k) {
  const double x = ParseLocaleNumber(PartitionText(k.program.partition), '.').value_or(0);
  k.machine.XRegister = x;
  program_links::RebuildMainWindowTitle(k);
  DisplayNumber(k, x);
  EndNumberEntry(k);
}

void OpChangePartition(Korva& k) {
  Partition& p = k.program.partition;
  // A partition of the other model would move room that this model does not have.
  NormalisePartition(p);
  const Model m = CurrentModel(k);
  const bool wasExtended = p.LastProgramStep == kExtendedLastStep;
  int a = PartitionIndex(k);
  const std::optional<int> whole = WholePart16(k.machine.XRegister);
  const int x = whole.value_or(-1);

  if (x == 58 || x == 59) {
    SwitchModel(p, x == 58 ? kTi58 : kTi59);
    ShowTableAndPartition(k);
    return;
  }
  if (x == kExtendedArgument) {
    p.LastProgramStep = kExtendedLastStep;
    p.LastDataRegister = kExtendedLastRegister;
  } else if (x >= 0 && x <= m.lastRow) {
    TakeRow(p, m, x);
  } else {
    ShowTableAndPartition(k);
    return;
  }
  k.program.area.UserLastStep = p.LastProgramStep;
  const bool isExtended = p.LastProgramStep == kExtendedLastStep;
  int b = PartitionIndex(k);

  if (a != b) {
    ProgramListing& listing = k.program.listing;
    listing.Prog.Visible = false;
    listing.PicProg.Visible = false;
    k.changes.Touch(View::Listing);
    HideRegisterPanel(k);
    // The extended partition has no shared room: for the moves it is the row where all of
    // the room is program.
    if (wasExtended) a = 0;
    if (isExtended) b = 0;
    if (b < a) {
      for (int r = 10 * b; r < 10 * a; ++r) PartitionRegisterToSteps(k, r);
      RegenerateUserMnemonics(k, m.steps - kStepsPerRow * a);
    } else if (b > a) {
      for (int base = m.steps - kStepsPerRow * b; base <= m.steps - kStepsPerRow * a - 1; base += kStepsPerRegister)
        PartitionStepsToRegister(k, base);
    }
  }
  FindLastUsedStep(k);
  OpShowPartition(k);
}

}  // namespace korva
