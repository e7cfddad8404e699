#include "program/learn_mode.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text_codec.h"
#include "instructions/code_sets.h"
#include "instructions/handlers.h"
#include "instructions/mnemonic_names.h"
#include "instructions/mnemonic_table.h"
#include "instructions/pending_argument.h"
#include "instructions/step_decoding.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/display_letters.h"
#include "machine/number_entry.h"
#include "machine/rpn_stack.h"
#include "program/listing.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "core/korva.h"

namespace korva {

namespace {

using namespace code_sets;
using namespace codes;


// The keys that learn mode handles itself (SST, BST, INS and DEL list as their codes).
constexpr int kSst = CodeOf("41");
constexpr int kBst = CodeOf("51");
constexpr int kIns = CodeOf("46");
constexpr int kDel = CodeOf("56");

constexpr CodeSet kCompares = OfFamily(Family::Compare);
constexpr CodeSet kComparesAndLoop = kCompares.With(kDsz);
constexpr CodeSet kComparesAndFlag = kCompares.With(kIff);
constexpr CodeSet kFixFlagAndCall = OfFamily(Family::FixFlag).With(kSbr);

// How a stored mnemonic names instructions, for the grouping of operands.
class Names : public MnemonicNames {
 public:
  explicit Names(const Korva& k) : MnemonicNames(k.instructions.mnemonics.MnemonicTable) {}

  // A register number follows in one step.
  bool RegisterInstruction(const std::string& m) const { return Any(m, kRegisterOperands); }
  // An address follows in two steps.
  bool AddressInstruction(const std::string& m) const {
    return Any(m, kAddressOperands) || m == "INX" || Test(m);
  }
};

struct Counters {
  int R, A, F, RA;
};

Counters SaveCounters(const PendingArgument& p) {
  return {p.PendingRegisterArg, p.PendingAddressArg, p.PendingFlagAddressArg, p.PendingRegisterAddressArg};
}

// The five counters as they were (PendingDigitArg plays no part in learn mode).
void RestoreCounters(PendingArgument& p, const Counters& c, int digit) {
  p.PendingRegisterArg = c.R;
  p.PendingAddressArg = c.A;
  p.PendingFlagAddressArg = c.F;
  p.PendingRegisterAddressArg = c.RA;
  p.PendingDigitArg = digit;
}

const std::string& StoredMnemonic(const Korva& k, int step) {
  static const std::string none;
  if (!IsProgramStep(step)) return none;
  return k.program.memory.StepMnemonics[static_cast<std::size_t>(step)];
}

// Stage 1 of a learn-mode key: the counters follow the instructions before the pointer.
void CountOperands(Korva& k) {
  const Names names(k);
  PendingArgument& a = k.instructions.pending;
  const int p = k.program.ProgramPointer;
  const int q = p - k.program.area.AreaFirstStep;  // steps of the area before the pointer
  const std::string& m1 = StoredMnemonic(k, p - 1);
  const std::string& m2 = q > 1 ? StoredMnemonic(k, p - 2) : StoredMnemonic(k, -1);
  const std::string& m3 = q > 2 ? StoredMnemonic(k, p - 3) : StoredMnemonic(k, -1);
  const bool overInd = IsProgramStep(p) && Trim(k.program.memory.StepCodes[static_cast<std::size_t>(p)]) == InstructionOf(codes::kInd).key;

  if (names.RegisterInstruction(m1)) ++a.PendingRegisterArg;
  if (names.AddressInstruction(m1)) ++a.PendingAddressArg;
  if (names.Any(m1, kCompares)) ++a.PendingRegisterAddressArg;
  if (!overInd && names.Is(m1, kDsz)) ++a.PendingRegisterAddressArg;
  if (!overInd && names.Is(m1, kIff)) ++a.PendingFlagAddressArg;

  if (q > 1 && (names.Is(m2, kLbl) || names.Test(m2))) {
    // m1 names the label of the LBL or test before it: its own count is undone.
    if (names.Any(m1, kDirectRegisterOperands)) {
      a.PendingRegisterArg = 0;
    } else if (names.Any(m1, OfFamily(Family::ExtendedRegister)) || names.Test(m1) || names.Any(m1, kGotoSbr)) {
      a.PendingAddressArg = 0;
    } else if (names.Any(m1, kComparesAndLoop)) {
      a.PendingAddressArg = a.PendingFlagAddressArg = a.PendingRegisterAddressArg = 0;
    } else if (names.Is(m1, kIff)) {
      a.PendingAddressArg = a.PendingFlagAddressArg = 0;
    }
  }
  if (q > 1 && names.Is(m1, kInd)) {
    if (names.Any(m2, kFixFlagAndCall) || names.Test(m2)) {
      a.PendingAddressArg = 0;
      ++a.PendingRegisterArg;
    } else if (names.Is(m2, kIff)) {
      a.PendingAddressArg = a.PendingFlagAddressArg = a.PendingRegisterArg = 0;
      ++a.PendingRegisterAddressArg;
    } else if (names.Any(m2, kCompares)) {
      a.PendingAddressArg = a.PendingFlagAddressArg = a.PendingRegisterAddressArg = 0;
    } else if (names.Is(m2, kDsz)) {
      a.PendingAddressArg = a.PendingFlagAddressArg = a.PendingRegisterAddressArg = 0;
      ++a.PendingRegisterArg;
    }
  }
  if (q > 2 && names.Is(m2, kInd)) {
    if (names.Any(m3, kComparesAndFlag)) {
      a.PendingAddressArg = 0;
    } else if (names.Is(m3, kDsz)) {
      a.PendingAddressArg = 1;
    }
  }
}

// An instruction key written while an operand was being keyed has filled that operand (a
// label after GTO, SBR or a test, a key after a register instruction): the digits keyed
// next start steps of their own.
void StoreFillingStep(Korva& k, int code) {
  StoreProgramStep(k, code);
  ClearPendingArguments(k);
}

// IND after an instruction that has a merged indirect form replaces that instruction's
// step with the merged code; after any other it is a step of its own.
void IndirectKeyInLearnMode(Korva& k) {
  SelectProgramBounds(k, false);
  ProgramState& p = k.program;
  PendingArgument& a = k.instructions.pending;
  if (p.ProgramPointer > p.area.AreaFirstStep) {
    const Names names(k);
    const std::string& m1 = StoredMnemonic(k, p.ProgramPointer - 1);
    // The instruction's merged form and the counter its operand had armed.
    const CodeSet merging = CodeSet::Where([](const Instruction& i) { return i.indirect != kNoCode; });
    int instruction = kNoCode;
    merging.Any([&](int code) {
      if (!names.Is(m1, code)) return false;
      instruction = code;
      return true;
    });
    if (instruction != kNoCode) {
      const Instruction& i = InstructionOf(instruction);
      --p.ProgramPointer;
      if (i.operand == Operand::Address || i.family == Family::GotoIndirect) {
        a.PendingAddressArg = 0;  // GT* IND stays GT*, as GTO IND becomes it
      } else if (i.operand == Operand::RegisterAddress) {
        a.PendingRegisterAddressArg = 0;
      } else {
        a.PendingRegisterArg = 0;
      }
      StoreProgramStep(k, i.indirect);
      return;
    }
  }
  StoreProgramStep(k, kInd);
}

// The limit the pointer moves up to while steps are written.
int WriteLimit(const Korva& k) {
  if (k.machine.run.InModuleProgram) return 1990;
  return std::min(k.program.partition.LastProgramStep + 1, kUserSteps - 1);
}

void ToggleLayer(Korva& k, KeyLayer layer) {
  SetKeyLayer(k, k.keyboard.ShiftState == layer ? KeyLayer::Primary : layer);
}

}  // namespace

void RegenerateMnemonics(Korva& k, int fromStep) {
  const bool module = k.machine.run.InModuleProgram;
  if (module && k.machine.CalcMode == EntryMode::Rpn) return;  // listed as stored
  const ProgramArea& area = k.program.area;
  const int first = module ? area.ModuleFirstStep : area.UserFirstStep;
  const int last = module ? std::min(area.ModuleLastStep, kModuleLastStep)
                          : std::min(k.program.partition.LastProgramStep, kUserSteps - 1);
  PendingArgument& pending = k.instructions.pending;
  const Counters counters = SaveCounters(pending);
  const int digit = pending.PendingDigitArg;
  auto& memory = k.program.memory;
  {
    MnemonicWalk walk(k);
    for (int i = std::max(first, 0); i <= last; ++i) {
      const auto s = static_cast<std::size_t>(i);
      if (i >= fromStep && memory.StepMnemonics[s][0] != '~') {
        // The old mnemonic chooses no mode for the steps after it: the steps after an RPN
        // or ALG step take their forms from the step as it is brought up to date.
        walk.ApplyForms();
        SetStepMnemonic(k, i, KeyCodeToMnemonic(k, StepCodeColumn(memory.StepCodes[s]), i));
      }
      walk.EnterStep(i);
    }
  }
  RestoreCounters(pending, counters, digit);
}

// LRN from calculator mode: learn mode, once a partition leaves program steps.
void LearnKey(Korva& k) {
  if (k.program.partition.LastProgramStep != 0) EnterLearnMode(k);
}

void EnterLearnMode(Korva& k) {
  MachineState& m = k.machine;
  DisplayControls& d = m.display;
  ProgramState& p = k.program;
  ProgramArea& area = p.area;
  ClearInv(k);
  EndNumberEntry(k);
  StopDisplayBlink(k);
  k.host.ProcessEvents();
  if (m.run.InModuleProgram && !p.ModuleCodeVisible) return;

  d.ChpSaisie.Caption.clear();
  d.ChpSaisie.Visible = false;
  p.listing.Fcher.Visible = false;
  k.keyboard.LrnMode = true;
  // The operand accumulator is shared with the prompts and the branches of a run: what they
  // left in it must not be added to the first digit keyed.
  k.instructions.pending.ArgAccumulator = 0;
  ClearPendingArguments(k);
  d.D[10].Visible = false;

  if (m.run.InModuleProgram) {
    area.AreaFirstStep = area.ModuleFirstStep;
    area.AreaLastStep = area.ModuleLastStep;
    if (p.ProgramPointer < area.ModuleFirstStep) p.ProgramPointer = kModuleFirstStep;
  } else {
    area.AreaFirstStep = area.UserFirstStep;
    area.AreaLastStep = area.UserLastStep;
    if (p.ProgramPointer > area.UserLastStep) p.ProgramPointer = 0;
  }
  if (p.ProgramPointer > area.AreaLastStep) p.ProgramPointer = area.AreaLastStep;
  if (p.ProgramPointer < 0) p.ProgramPointer = 0;

  // The window's width mode decides whether the listing has room beside the calculator.
  ProgramListing& listing = p.listing;
  if (k.shell.WidthMode != WindowWidth::CalculatorOnly) {
    listing.Chercher.Visible = true;
    listing.Prog.Left = 5520;
  } else {
    listing.Chercher.Visible = false;
    listing.Prog.Left = 10000;
  }
  k.changes.Touch(View::Listing);
  k.changes.Touch(View::Display);
  if (p.ExtendedLrn) FillProgramListing(k);
  ShowLearnStep(k);
}

void LeaveLearnMode(Korva& k) {
  MachineState& m = k.machine;
  ProgramListing& listing = k.program.listing;
  k.keyboard.LrnMode = false;
  SelectProgramBounds(k, false);
  m.display.D[10].Visible = true;
  for (Control* c : {&listing.Chercher, &listing.Fcher, &listing.Prog, &listing.PicProg, &listing.ProgCom}) {
    c->Visible = false;
  }
  k.instructions.pending.ArgAccumulator = 0;
  ClearPendingArguments(k);
  if (m.CalcMode == EntryMode::Rpn) m.ParenLevelOrNoLift = 1;
  DisplayNumber(k, m.XRegister);
  EndNumberEntry(k);
  m.display.Indicateur3.Caption.clear();
  k.program.Indicateur3RightAligned = false;
  k.changes.Touch(View::Listing);
  k.changes.Touch(View::Display);
}

void HandleLearnModeKey(Korva& k) {
  ProgramState& p = k.program;
  PendingArgument& a = k.instructions.pending;
  // The key's code; a key code is always two characters ("05", "42", "1A", "XX").
  const std::string& text = k.keyboard.KeyCode;
  const int code = text.size() == 2 ? CodeOfKey(text) : kNoCode;
  const bool layerKey = code == kSecond || code == kThirdLayerToggleCode || code == kThirdLayerSwitchCode;

  if (p.ProgramPointer > p.area.AreaFirstStep && code != kLrn && code != kSecond) CountOperands(k);

  if (code == kLrn) {
    LeaveLearnMode(k);
  } else if (code == kSst) {
    SelectProgramBounds(k, true);
    const int limit = k.machine.run.InModuleProgram && p.ModuleCodeVisible
                          ? kModuleLastStep
                          : std::min(p.partition.LastProgramStep, kUserSteps - 1);
    if (p.ProgramPointer < limit) {
      ClearPendingArguments(k);
      ++p.ProgramPointer;
      ++p.area.AreaLastStep;
    }
    ShowLearnStep(k);
  } else if (code == kBst) {
    SelectProgramBounds(k, true);
    if (p.ProgramPointer > p.area.AreaFirstStep) {
      ClearPendingArguments(k);
      --p.ProgramPointer;
    }
    ShowLearnStep(k);
  } else if (code == kIns || code == kDel) {
    InstructionOf(code).onKey(k);
  } else if (code == kSecond) {
    ToggleLayer(k, KeyLayer::Second);
  } else if (layerKey) {
    ToggleLayer(k, KeyLayer::Third);
  } else if (code == kSbStar) {
    a.PendingRegisterArg = 0;
    StoreFillingStep(k, kSbStar);
  } else if (code >= 0 && InstructionOf(code).family == Family::Digit) {
    AssembleLrnKeystroke(k, code);
  } else if (code == kSbr) {
    SelectProgramBounds(k, false);
    if (p.ProgramPointer > p.area.AreaFirstStep && Names(k).Is(StoredMnemonic(k, p.ProgramPointer - 1), kInv)) {
      // INV SBR is RTN, written over the INV step.
      --p.ProgramPointer;
      StoreFillingStep(k, kRtn);
    } else {
      StoreFillingStep(k, kSbr);
    }
  } else if (code == kInd) {
    IndirectKeyInLearnMode(k);
  } else if (code >= 0 && code < kInstructionCodes) {
    StoreFillingStep(k, code);
  }

  if (!layerKey) SetKeyLayer(k, KeyLayer::Primary);
}

void AssembleLrnKeystroke(Korva& k, int digit) {
  PendingArgument& a = k.instructions.pending;
  int& acc = a.ArgAccumulator;
  auto store = [&](int value) {
    StoreProgramStep(k, value);
    acc = 0;
  };
  if (a.PendingRegisterAddressArg != 0) {
    switch (a.PendingRegisterAddressArg) {
      case 1: acc = digit * 10; break;
      case 2: store(acc + digit); a.PendingRegisterAddressArg = 3; break;
      case 3: StoreProgramStep(k, digit); a.PendingRegisterAddressArg = 4; break;
      case 4: acc = digit * 10; a.PendingRegisterAddressArg = 5; break;
      case 5: store(acc + digit); a.PendingRegisterAddressArg = 0; break;
      default: break;
    }
  } else if (a.PendingFlagAddressArg != 0) {
    switch (a.PendingFlagAddressArg) {
      case 1:
      case 2: StoreProgramStep(k, digit); ++a.PendingFlagAddressArg; break;
      case 3: acc = digit * 10; a.PendingFlagAddressArg = 4; break;
      case 4: store(acc + digit); a.PendingFlagAddressArg = 0; break;
      default: break;
    }
  } else if (a.PendingAddressArg != 0) {
    switch (a.PendingAddressArg) {
      case 1: StoreProgramStep(k, digit); a.PendingAddressArg = 2; break;
      case 2: acc = digit * 10; a.PendingAddressArg = 3; break;
      case 3: store(acc + digit); a.PendingAddressArg = 0; break;
      default: break;
    }
  } else if (a.PendingRegisterArg == 1) {
    acc = digit * 10;
  } else {
    store(acc + digit);
    a.PendingRegisterArg = 0;
  }
  k.host.ProcessEvents();
}

void StoreProgramStep(Korva& k, int code) {
  ProgramState& p = k.program;
  PendingArgument& pending = k.instructions.pending;
  const Counters counters = SaveCounters(pending);
  const int digit = pending.PendingDigitArg;
  const int step = p.ProgramPointer;
  if (!IsProgramStep(step) || code < 0 || code >= kInstructionCodes) return;

  const std::string text = code < 100 ? std::to_string(code) : InstructionToLetterCode(code);
  SetStepCode(k, step, text);
  // The grouping, R/S and the label searches read the mnemonics: they follow the code now,
  // from this step on. A listing that is rebuilt lists every step: then they are all
  // brought up to date, in one pass, and the listing lists them as stored.
  const bool relist = p.ExtendedLrn;
  RegenerateMnemonics(k, relist && ListingShowsSteps(k) ? 0 : step);
  k.machine.display.Indicateur3.Caption = StepCodeToMnemonic(k, FixedText(text, 2), step);

  int limit = 0;
  if (k.machine.run.InModuleProgram) {
    p.area.ModuleLastStep = std::max(p.area.ModuleLastStep, step);
    limit = WriteLimit(k);
  } else {
    p.area.UserLastStep = std::max(p.area.UserLastStep, step);
    limit = WriteLimit(k);
  }
  if (relist) ListStepsAsStored(k);
  RestoreCounters(pending, counters, digit);
  if (p.ProgramPointer < limit) ++p.ProgramPointer;
  ShowLearnStep(k);
}

void ShowLearnStep(Korva& k) {
  MachineState& m = k.machine;
  DisplayControls& d = m.display;
  ProgramState& p = k.program;
  const int step = p.ProgramPointer;

  d.moins.Visible = false;
  m.DisplayNegative = false;
  d.Virgule.Visible = false;

  std::string number = std::to_string(step);
  if (number.size() == 4) number = number.substr(1);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  for (int i : {0, 1, 2, 3, 7}) d.D[static_cast<std::size_t>(i)].Glyph = kBlankDigitGlyph;
  for (int i = 0; i < 3; ++i) d.D[static_cast<std::size_t>(4 + i)].Glyph = CellGlyphOfCharacter(number[number.size() - 3 + i]);

  const bool inMemory = IsProgramStep(step);
  const std::string code = StepCodeColumn(inMemory ? p.memory.StepCodes[static_cast<std::size_t>(step)] : "");
  d.D[8].Glyph = CellGlyphOfCharacter(code[0]);
  d.D[9].Glyph = CellGlyphOfCharacter(code[1]);

  const std::string mnemonic = Trim(inMemory ? p.memory.StepMnemonics[static_cast<std::size_t>(step)] : "");
  if (!mnemonic.empty() && !IsNumberText(mnemonic)) {
    d.Indicateur3.Caption = mnemonic;
    p.Indicateur3RightAligned = true;
  } else {
    d.Indicateur3.Caption.clear();
  }

  // The listing shows the steps and selects the pointer's line.
  k.changes.Touch(View::Display);
  k.changes.Touch(View::Listing);

  const bool module = m.run.InModuleProgram;
  ProgramListing& listing = p.listing;
  const int line = module ? step - kModuleFirstStep : step;
  if (line >= 0 && line == static_cast<int>(listing.Lines.size())) {
    listing.Lines.push_back(number + "  " + code + "     ");
    ++listing.Generation;
  }
  if (p.ExtendedLrn) {
    const int selected = module && p.ModuleCodeVisible ? step - kModuleFirstStep : step;
    if (selected >= 0 && selected < static_cast<int>(listing.Lines.size())) {
      listing.ListIndex = selected;
      listing.ScrollLine = selected;
    }
    k.host.ProcessEvents();
    if (m.run.TraceOn && k.config.trace.TraceKeyboard && listing.ListIndex >= 0 &&
        listing.ListIndex < static_cast<int>(listing.Lines.size())) {
      if (k.hooks.PrintPaperLine) {
        k.hooks.PrintPaperLine(k, " " + FirstChars(listing.Lines[static_cast<std::size_t>(listing.ListIndex)], 12) + "       ");
      }
    }
  }
}

}  // namespace korva
