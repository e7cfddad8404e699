#include "keyboard/calc_mode_dispatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "base/text_codec.h"
#include "files/files_keys.h"
#include "instructions/instruction_table.h"
#include "instructions/mnemonic_table.h"
#include "keyboard/prompts.h"
#include "instructions/step_decoding.h"
#include "machine/aos.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/function_keys.h"
#include "machine/number_entry.h"
#include "program/operand_executor.h"
#include "machine/rpn_stack.h"
#include "instructions/op_handlers.h"
#include "printer/printer_keys.h"
#include "program/labels.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "program/run_loop.h"
#include "core/korva.h"
#include "skins/skin_loader.h"

namespace korva {

namespace {

void ClearLayers(Korva& k) { SetKeyLayer(k, KeyLayer::Primary); }

// |x| to the nearest whole number, halves to the even neighbour; far outside every bank
// number it stays out of range instead of overflowing.
int BankNumber(double x) {
  const double a = std::fabs(x);
  if (!(a < 1e9)) return std::numeric_limits<int>::max();
  double r = std::round(a);
  if (std::fabs(a - std::trunc(a)) == 0.5) r = 2.0 * std::round(a / 2.0);
  return static_cast<int>(r);
}

// A key's work in calculator mode: digits, user labels and operators by their family,
// every other key by its handler. Codes without a handler ("27", "76", "83", the merged
// codes) do nothing here, nor do INS and DEL, whose handlers act in learn mode only.
void RunKey(Korva& k, const Instruction& i) {
  switch (i.family) {
    case Family::Digit:
      DigitKey(k, i.code);
      return;
    case Family::UserLabel:
      // A user key of the 2nd or third layer: the layer is cleared before the run starts.
      if (i.at.layer != 0) ClearLayers(k);
      RunFromUserLabel(k, i);
      return;
    case Family::Operator:
      ApplyOperatorInstruction(k, i);
      return;
    default:
      if (i.onKey) i.onKey(k);
      return;
  }
}

// The keyboard trace of a key's result: a printer line with x (and for some keys the
// mnemonic), once number entry has ended.
void TraceKeyResult(Korva& k, const std::string& code, const Instruction* i) {
  const RunConditions& run = k.machine.run;
  if (!run.TraceOn || !k.config.trace.TraceKeyboard || !k.machine.EntryTerminated) return;
  if (i && i->family == Family::Digit) {
    PrintTraceResult(k);
    return;
  }
  const KeyTrace trace = i ? i->trace : KeyTrace::None;
  if (trace == KeyTrace::None) return;
  const std::string field = FormatXForPrinter(k);
  const std::string x = " " + field;
  const std::string mnemonic = StepCodeToMnemonic(k, code, kNoStepContext);
  const bool rpn = RpnActive(k);
  bool& invPrinted = k.keyboard.TraceInvPending;
  std::string line;
  switch (trace) {
    case KeyTrace::RpnValue:
      if (rpn) line = x + "       ";
      break;
    case KeyTrace::AlgValue:
      if (!rpn) line = x + "       ";
      break;
    case KeyTrace::RpnDown:
      if (rpn) line = x + "    DWN";
      break;
    case KeyTrace::RpnLastX:
      if (rpn) line = x + "    LTX";
      break;
    case KeyTrace::Value:
      line = x + "       ";
      break;
    case KeyTrace::InvMnemonic:
      if (invPrinted) {
        line = x + "   I" + mnemonic;
        invPrinted = false;
      }
      break;
    case KeyTrace::Mean:
      if (invPrinted) {
        line = x + "   I" + mnemonic;
        invPrinted = false;
      } else {
        line = x + "    " + mnemonic;
      }
      break;
    case KeyTrace::Mnemonic:
      line = x + "    " + mnemonic;
      break;
    case KeyTrace::Modulo:
      line = field + "     " + mnemonic;
      break;
    case KeyTrace::None:
      break;
  }
  if (!line.empty()) PrintPaperLine(k, line);
}

}  // namespace

void ExecuteKeyCalcMode(Korva& k) {
  DisplayControls& d = k.machine.display;
  d.IndicEXE.Visible = false;
  k.changes.Touch(View::Display);
  const std::string keyed = k.keyboard.KeyCode;
  const int code = CodeOfKey(keyed);
  const Instruction* i = code == kNoCode ? nullptr : &InstructionOf(code);

  // A pending prompt keeps 2nd, IND, its digits, the third-layer switch and CLR; any other
  // key completes a waiting branch as its label or cancels the prompt.
  const bool keepsPrompt =
      i && (i->Has(kKeepsPrompt) || (AnyPromptCounterSet(k) && i->Has(kFillsPrompt)));
  if (!keepsPrompt) {
    if (ExecuteBranchWithLabelKey(k)) return;
    CancelPendingPrompt(k);
  }

  PrintTraceKey(k);
  if (i) {
    // Every key's instruction runs under this one trap: an error of its arithmetic, or of
    // any operation it starts, shows as the calculator's error and never leaves the key.
    TrapCalculatorErrors(k, [&] {
      RunKey(k, *i);
      if (i->Has(kPanel) && k.host.IsPanelShown("TraceReg")) ShowRegisterPanel(k);
    });
  }
  TraceKeyResult(k, keyed, i);
  if (!(i && i->Has(kKeepsLayer))) ClearLayers(k);
}

bool IsBranchPending(const Korva& k) {
  const PendingInstruction& w = k.instructions.pending.Waiting;
  if (w.Empty()) return false;
  const Family f = w.Entry().family;
  // SB* waits only after SBR IND.
  return f == Family::Goto || f == Family::Call || f == Family::CallIndirect || f == Family::Test;
}

bool ExecuteBranchWithLabelKey(Korva& k) {
  PendingArgument& p = k.instructions.pending;
  const PendingInstruction w = p.Waiting;
  if (w.Empty() || w.indirect) return false;
  const Family f = w.Entry().family;
  const bool takesLabel = f == Family::Goto || f == Family::Call || f == Family::Test || f == Family::FlagTest ||
                          f == Family::Loop || f == Family::Compare;
  if (!takesLabel) return false;
  const std::string code = k.keyboard.KeyCode;
  const int keyed = CodeOfKey(code);
  if (keyed != kNoCode && InstructionOf(keyed).family == Family::Marker) return false;

  const std::string label = KeyCodeToMnemonic(k, code, -1);
  // The label ends the operand: no later digit may fill it.
  ClearPendingArguments(k);
  DisplayControls& d = k.machine.display;
  d.Indicateur3.Caption = TrimRight(PendingName(w) + " " + label);
  ClearLayers(k);
  // Shown before it runs, as a completed operand is: the executor empties the prompt label,
  // and a subroutine call returns only when the subroutine has stopped.
  WaitShowing(k, k.shell.TempoMs);

  const int step = FindLabelOrFail(k, label);
  if (step != 0) {
    ExecuteOperandInstruction(k, step + 1);
  } else {
    p.Waiting = {};  // the next key is not taken as a label
  }
  d.Indicateur3.Caption.clear();
  k.changes.Touch(View::Display);
  return true;
}

void RunFromUserLabel(Korva& k, const Instruction& key) {
  const std::string label = FixedText(key.mnemonic, 3);
  DisplayControls& d = k.machine.display;
  RunConditions& run = k.machine.run;
  d.Indicateur3.Caption = std::string(label);
  // Set before the wait, so that meanwhile every key but R/S is refused.
  run.ProgramRunning = true;
  EndNumberEntry(k);
  WaitShowing(k, k.shell.TempoMs);

  k.instructions.pending.Waiting = {key.code, false};
  const int step = FindLabelOrFail(k, label);
  if (step != 0) {
    ExecuteOperandInstruction(k, step + 1);
  } else {
    // The look-up has blinked the display already.
    d.IndicEXE.Visible = false;
  }
  // The run has ended when the call returns: no key may stay refused after it.
  run.ProgramRunning = false;
  d.Indicateur3.Caption.clear();
  k.changes.Touch(View::Display);
}

void SecondKeyToggle(Korva& k) {
  SetKeyLayer(k, k.keyboard.ShiftState == KeyLayer::Second ? KeyLayer::Primary : KeyLayer::Second);
}

void ThirdLayerSwitch(Korva& k) {
  SetKeyLayer(k, k.keyboard.ShiftState == KeyLayer::Third ? KeyLayer::Primary : KeyLayer::Third);
}

void ThirdLayerToggle(Korva& k) {
  const bool on = k.keyboard.ShiftState != KeyLayer::Third &&
                  (!SkinHasThirdFunctionImage(k, k.skins.SkinName) || !k.skins.Picture4.Visible);
  SetKeyLayer(k, on ? KeyLayer::Third : KeyLayer::Primary);
}

void InvKeyToggle(Korva& k) {
  SetInv(k, !InvPending(k));
}

void NopInstruction(Korva& k) { ClearInv(k); }

void KeyInstruction(Korva& k) {
  k.machine.LedTextHeld = true;
  OpDisplayPrintRegistersAlpha(k);
  ClearInv(k);
  k.machine.display.Indicateur3.Caption.clear();
}

void InputInstruction(Korva& k) {
  DisplayControls& d = k.machine.display;
  k.machine.LedTextHeld = true;
  OpDisplayAlphaRegister(k);
  k.instructions.pending.Waiting = {};
  d.IndicEXE.Visible = false;
  d.Indicateur0.Visible = true;
  k.machine.run.ProgramRunning = false;  // a running program stops for the user's input
  k.machine.TraceLine.clear();
  k.changes.Touch(View::Display);
}

void WriteRegisterBankKey(Korva& k) {
  const double x = k.machine.XRegister;
  if (x == kErrorValue) return;
  const int bank = BankNumber(x);
  const std::string& model = k.program.partition.CalculatorModel;
  if (InvPending(k)) {
    ReadRegisterBankFile(k, model, bank);
  } else {
    WriteRegisterBankFile(k, model, bank);
  }
  ClearInv(k);
  if (RpnActive(k)) k.machine.ParenLevelOrNoLift = 1;
  EndNumberEntry(k);
}

// ADV from the keyboard: the paper advances and the trace line is forgotten.
void PaperAdvanceFromKey(Korva& k) {
  PaperAdvanceKey(k);
  k.machine.TraceLine.clear();
}

// NOW has no OP frame to show the date: it shows x itself.
void NowInstruction(Korva& k) {
  OpDateTime(k);
  DisplayNumber(k, k.machine.XRegister);
  EndNumberEntry(k);
}
void CutPaperInstruction(Korva& k) { OpCutPaper(k); }
void SoundInstruction(Korva& k) { OpPlaySoundFile(k); }
void FunctionMaskInstruction(Korva& k) { OpShowHideUserKeys(k); }

}  // namespace korva
