#include "program/labels.h"

#include <algorithm>
#include <cstdio>

#include "base/text_codec.h"
#include "instructions/code_sets.h"
#include "instructions/mnemonic_names.h"
#include "machine/calculator_error.h"
#include "program/program_memory.h"
#include "program/step_cache.h"
#include "core/korva.h"

namespace korva {
namespace {

using namespace code_sets;
using namespace codes;


constexpr CodeSet kComparesAndLoop = OfFamily(Family::Compare).With(kDsz);

// How stored mnemonics name instructions, for the branch list.
class MnemonicReader : public MnemonicNames {
 public:
  explicit MnemonicReader(const Korva& k) : MnemonicNames(k.instructions.mnemonics.MnemonicTable) {}

  bool IsAny(const std::string& m, const CodeSet& codes) const { return Any(m, codes); }
  bool IsTest(const std::string& m) const { return Test(m); }
  bool IsUserKey(const std::string& m) const { return Any(m, OfFamily(Family::UserLabel)); }
  // LBL, GTO, SBR and the tests: a step after them is their operand.
  bool TakesOneOperand(const std::string& m) const { return Any(m, kLabelDefiners) || Test(m); }
  // DSZ, IFF, CAS, CA*: the second step after them is still their operand.
  bool TakesTwoOperands(const std::string& m) const { return Any(m, kCounters); }
};

const std::string& NoStep() {
  static const std::string none;
  return none;
}

}  // namespace

std::string PadLabel(std::string_view label) {
  const std::size_t count = CharCount(label);
  std::string padded(label);
  if (count == 1 || count == 2) padded.append(3 - count, ' ');
  return padded;
}

namespace {

// The label table for the area searched now: built again when anything it was built from
// has changed (the program, the area bounds, whether a module program is current, the
// partition, the mnemonic table's LBL entry).
const LabelTable& CurrentLabels(Korva& k) {
  const auto& area = k.program.area;
  const bool module = k.machine.run.InModuleProgram;
  const int first = std::max(module ? area.ModuleFirstStep : area.UserFirstStep, 0);
  const int last = std::min(module ? area.ModuleLastStep : area.UserLastStep, kLastStep - 1);
  StepCache& cache = k.program.cache;
  LabelTable& table = cache.labels;
  const std::string& lblEntry = k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(kLbl)];
  if (table.generation == cache.generation && table.module == module && table.first == first &&
      table.last == last && table.lastProgramStep == k.program.partition.LastProgramStep &&
      SameShortText(table.lblEntry, lblEntry)) {
    return table;
  }
  table.generation = cache.generation;
  table.module = module;
  table.first = first;
  table.last = last;
  table.lastProgramStep = k.program.partition.LastProgramStep;
  table.lblEntry = lblEntry;
  ++table.build;
  table.steps.clear();
  const auto& mnemonics = k.program.memory.StepMnemonics;
  const MnemonicReader reader(k);
  // Upwards, and a name already found is kept: of two labels of one name the lower wins.
  for (int i = first; i <= last; ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (reader.Is(mnemonics[s], kLbl)) table.steps.emplace(mnemonics[s + 1], i + 1);
  }
  return table;
}

int LookUp(const LabelTable& table, std::string_view name) {
  const auto found = table.steps.find(name);
  return found == table.steps.end() ? 0 : found->second;
}

int FailMissingLabel(Korva& k) {
  k.machine.run.ProgramRunning = false;
  SignalCalculatorError(k);
  k.machine.display.IndicEXE.Visible = false;
  k.machine.display.Indicateur0.Visible = true;
  return 0;
}

}  // namespace

int FindLabelQuiet(Korva& k, std::string_view label) { return LookUp(CurrentLabels(k), PadLabel(label)); }

int FindLabelOrFail(Korva& k, std::string_view label) {
  const int step = FindLabelQuiet(k, label);
  return step != 0 ? step : FailMissingLabel(k);
}

int FindLabelNamedBy(Korva& k, int step) {
  if (!IsProgramStep(step)) return FindLabelQuiet(k, kBlankMnemonic);
  const LabelTable& table = CurrentLabels(k);
  DecodedStep& d = DecodedStepOf(k.program.cache, k.program.memory, step);
  if (d.labelBuild != table.build) {
    d.labelStep = LookUp(table, PadLabel(k.program.memory.StepMnemonics[static_cast<std::size_t>(step)]));
    d.labelBuild = table.build;
  }
  return d.labelStep;
}

int FindLabelNamedByOrFail(Korva& k, int step) {
  const int found = FindLabelNamedBy(k, step);
  return found != 0 ? found : FailMissingLabel(k);
}

void AnalyzeProgramBranches(Korva& k) {
  auto& list = k.program.List3;
  list.clear();
  SelectProgramBounds(k, true);
  const int first = std::max(k.program.area.AreaFirstStep, 0);
  const int last = std::min(k.program.area.AreaLastStep, kLastStep);
  const auto& memory = k.program.memory;
  const MnemonicReader reader(k);

  // Steps before the area belong to another program and match nothing.
  const auto M = [&](int step) -> const std::string& {
    return (step < first || step > kLastStep) ? NoStep() : memory.StepMnemonics[static_cast<std::size_t>(step)];
  };

  enum class Kind { None, UserKey, Jump, Counter, FlagTest };
  for (int i = first; i <= last; ++i) {
    const std::string& m = M(i);
    if ((reader.Is(m, kSbr) && reader.Is(M(i + 1), kInd)) || reader.Is(M(i - 1), kLbl)) continue;

    Kind kind = Kind::None;
    if (reader.IsUserKey(m)) {
      kind = Kind::UserKey;
    } else if (reader.IsAny(m, kGotoSbr) || reader.IsTest(m)) {
      kind = Kind::Jump;
    } else if (reader.IsAny(m, kComparesAndLoop)) {
      kind = Kind::Counter;
    } else if (reader.Is(m, kIff)) {
      kind = Kind::FlagTest;
    }
    if (kind == Kind::None) continue;

    // A step that is the operand of an instruction before it is no branch of its own.
    const bool afterOneOperand = reader.TakesOneOperand(M(i - 1));
    const bool afterTwoOperands = i >= first + 2 && reader.TakesTwoOperands(M(i - 2));
    switch (kind) {
      case Kind::UserKey:
        if (i == first || reader.Is(M(i - 1), kInd) || afterOneOperand || afterTwoOperands) continue;
        break;
      case Kind::Jump:
      case Kind::FlagTest:
        if (afterOneOperand || afterTwoOperands) continue;
        break;
      case Kind::Counter:
        if (afterOneOperand) continue;
        break;
      case Kind::None:
        break;
    }

    std::string target;
    if (kind == Kind::UserKey) {
      target = FixedText(m, 3);
    } else {
      int operand = i + 1;
      if (kind == Kind::Counter || kind == Kind::FlagTest) operand = reader.Is(M(i + 1), kInd) ? i + 3 : i + 2;
      const std::string& firstPart = M(operand);
      if (IsNumberText(firstPart)) {
        // The hundreds digit and the two low digits: "01" and "23" give "123".
        target = Trim(firstPart) + Trim(M(operand + 1));
        if (target.size() == 2) target += "0";
        if (target.size() == 1) target += "00";
        if (target.size() > 3) target = target.substr(target.size() - 3);
      } else {
        target = FixedText(Trim(firstPart), 3);
      }
    }

    char step[8];
    std::snprintf(step, sizeof step, "%03d", i % 1000);
    list.push_back("| " + target + " | " + step + " " +
                   FixedText(memory.StepCodes[static_cast<std::size_t>(i)], 2) + " " + FixedText(m, 3) + "| ");
  }
}

}  // namespace korva
