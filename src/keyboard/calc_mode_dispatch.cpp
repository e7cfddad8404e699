#include "keyboard/calc_mode_dispatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "files/files_keys.h"
#include "instructions/mnemonic_table.h"
#include "keyboard/prompts.h"
#include "instructions/step_decoding.h"
#include "machine/aos.h"
#include "machine/display.h"
#include "machine/function_keys.h"
#include "machine/number_entry.h"
#include "machine/operand_executor.h"
#include "machine/rpn_stack.h"
#include "instructions/op_handlers.h"
#include "printer/printer_keys.h"
#include "program/labels.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "skins/skin_loader.h"

namespace korva {

namespace {

bool OneOf(std::string_view s, std::initializer_list<std::string_view> set) {
  return std::find(set.begin(), set.end(), s) != set.end();
}

bool IsDigitCode(std::string_view code) {
  return code.size() == 2 && code[0] == '0' && code[1] >= '0' && code[1] <= '9';
}

std::string TrimRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

void ClearLayers(Korva& k) {
  k.keyboard.ShiftState = 0;
  k.machine.display.Indicateur1.Caption.clear();
}

// A user key of the 2nd or third layer: the layer is cleared before the run starts.
void RunFromUpperLabel(Korva& k, std::string_view label) {
  ClearLayers(k);
  RunFromUserLabel(k, label);
}

// |x| to the nearest whole number, halves to the even neighbour; far outside every bank
// number it stays out of range instead of overflowing.
int BankNumber(double x) {
  const double a = std::fabs(x);
  if (!(a < 1e9)) return std::numeric_limits<int>::max();
  double r = std::round(a);
  if (std::fabs(a - std::trunc(a)) == 0.5) r = 2.0 * std::round(a / 2.0);
  return static_cast<int>(r);
}

// One entry of the dispatch table: the handler of a code, and whether the register panel
// follows the key when it is shown.
struct KeyAction {
  std::string_view code;
  void (*run)(Korva&);
  bool panel;
};

// Every code that does something in calculator mode. Codes that are not listed ("27",
// "46", "56", "76", "83", the merged codes and anything else) do nothing here.
const std::array kDispatch = std::to_array<KeyAction>({
    {"00", [](Korva& k) { DigitKey(k, 0); }, true},
    {"01", [](Korva& k) { DigitKey(k, 1); }, true},
    {"02", [](Korva& k) { DigitKey(k, 2); }, true},
    {"03", [](Korva& k) { DigitKey(k, 3); }, true},
    {"04", [](Korva& k) { DigitKey(k, 4); }, true},
    {"05", [](Korva& k) { DigitKey(k, 5); }, true},
    {"06", [](Korva& k) { DigitKey(k, 6); }, true},
    {"07", [](Korva& k) { DigitKey(k, 7); }, true},
    {"08", [](Korva& k) { DigitKey(k, 8); }, true},
    {"09", [](Korva& k) { DigitKey(k, 9); }, true},
    {"11", [](Korva& k) { RunFromUserLabel(k, "A  "); }, false},
    {"12", [](Korva& k) { RunFromUserLabel(k, "B  "); }, false},
    {"13", [](Korva& k) { RunFromUserLabel(k, "C  "); }, false},
    {"14", [](Korva& k) { RunFromUserLabel(k, "D  "); }, false},
    {"15", [](Korva& k) { RunFromUserLabel(k, "E  "); }, false},
    {"16", [](Korva& k) { RunFromUpperLabel(k, "A' "); }, false},
    {"17", [](Korva& k) { RunFromUpperLabel(k, "B' "); }, false},
    {"18", [](Korva& k) { RunFromUpperLabel(k, "C' "); }, false},
    {"19", [](Korva& k) { RunFromUpperLabel(k, "D' "); }, false},
    {"10", [](Korva& k) { RunFromUpperLabel(k, "E' "); }, false},
    {"3A", [](Korva& k) { RunFromUpperLabel(k, "A''"); }, false},
    {"3B", [](Korva& k) { RunFromUpperLabel(k, "B''"); }, false},
    {"3C", [](Korva& k) { RunFromUpperLabel(k, "C''"); }, false},
    {"3D", [](Korva& k) { RunFromUpperLabel(k, "D''"); }, false},
    {"3E", [](Korva& k) { RunFromUpperLabel(k, "E''"); }, false},
    {"20", PercentKey, true},
    {"21", SecondKeyToggle, false},
    {"22", InvKeyToggle, false},
    {"23", NaturalLogKey, true},
    {"24", ClearEntryKey, true},
    {"25", ClearKey, true},
    {"26", SecondKeyToggle, false},
    {"28", CommonLogKey, true},
    {"29",
     [](Korva& k) {
       ClearProgramKey(k);
       if (k.host.IsPanelShown("TraceReg")) FillProgramListing(k);
     },
     false},
    {"30", TangentKey, true},
    {"31",
     [](Korva& k) {
       if (k.program.partition.LastProgramStep != 0) EnterLearnMode(k);
     },
     false},
    {"32", ExchangeXTKey, true},
    {"33", SquareKey, true},
    {"34", SquareRootKey, true},
    {"35", ReciprocalKey, true},
    {"36", PromptPgm, false},
    {"37", PolarRectKey, true},
    {"38", SineKey, true},
    {"39", CosineKey, true},
    {"40", IndirectKey, false},
    {"41", SingleStepForwardKey, false},
    {"42", PromptSto, true},
    {"43", PromptRcl, true},
    {"44", PromptSum, true},
    {"45",
     [](Korva& k) {
       if (InvPending(k)) {
         ClearInv(k);
         AosApplyOperator(k, kOpRoot);
       } else {
         AosApplyOperator(k, "^");
       }
     },
     true},
    {"47", ClearMemoriesKey, true},
    {"48", PromptExc, true},
    {"49", PromptPrd, true},
    {"50", AbsoluteValueKey, true},
    {"51", BackStepKey, false},
    {"52", ExponentEntryKey, true},
    {"53", [](Korva& k) { AosApplyOperator(k, "("); }, true},
    {"54", [](Korva& k) { AosApplyOperator(k, ")"); }, true},
    {"55",
     [](Korva& k) {
       if (InvPending(k)) {
         ClearInv(k);
         AosApplyOperator(k, kOpModulo);
       } else {
         AosApplyOperator(k, "/");
       }
     },
     true},
    {"57", EngKey, true},
    {"58", FixKey, true},
    {"59", IntegerPartKey, true},
    {"60", DegModeKey, false},
    {"70", RadModeKey, false},
    {"80", GradModeKey, false},
    {"61", PromptGto, false},
    {"65", [](Korva& k) { AosApplyOperator(k, "*"); }, true},
    {"75", [](Korva& k) { AosApplyOperator(k, "-"); }, true},
    {"85", [](Korva& k) { AosApplyOperator(k, "+"); }, true},
    {"66", PauseInstruction, false},
    {"67", PromptEq, false},
    {"77", PromptGe, false},
    {"68", NopInstruction, false},
    {"69", PromptOp, false},
    {"71", PromptSbr, false},
    {"78", SigmaPlusKey, true},
    {"79", MeanKey, true},
    {"81", ResetKey, false},
    {"82", PromptHir, true},
    {"86", PromptStf, true},
    {"87", PromptIff, false},
    {"88", DmsConversionKey, true},
    {"89", PiKey, true},
    {"90", ListProgramOrRegisters, false},
    {"91", RunStopKey, false},
    {"93", DecimalPointKey, true},
    {"94", ChangeSignKey, true},
    {"95", [](Korva& k) { AosApplyOperator(k, "="); }, true},
    {"96", WriteRegisterBankKey, true},
    {"97", PromptDsz, true},
    {"98",
     [](Korva& k) {
       PaperAdvanceKey(k);
       k.machine.TraceLine.clear();
     },
     false},
    {"99", PrintDisplayValue, false},
    {"XX", ThirdLayerToggle, false},
    {"YY", ThirdLayerSwitch, false},
    {"1A", KeyInstruction, false},
    {"1B", SoundInstruction, false},
    {"1C", RandomNumberInstruction, false},
    {"1D", PromptLib, false},
    {"1E", CutPaperInstruction, false},
    {"1F", FunctionMaskInstruction, false},
    {"1G", NowInstruction, false},
    {"1H", PromptStx, false},
    {"1I", PromptRcx, false},
    {"1J", PromptSmx, false},
    {"1K", PromptPdx, false},
    {"1L", PromptExx, false},
    {"1M",
     [](Korva& k) {
       ClearInv(k);
       AosApplyOperator(k, kOpModulo);
     },
     true},
    {"1N", PromptCas, false},
    {"1O", PromptCaseIndirect, false},
    {"1P", PromptLpg, false},
    {"1Q", PromptLpg, false},
    {"1R", PromptLdp, false},
    {"1S", PromptLdp, false},
    {"1T", PromptInc, true},
    {"1U", PromptInc, true},
    {"1V", PromptDec, true},
    {"1W", PromptDec, true},
    {"1X", FactorialInstruction, true},
    // With the third layer still set, INT gives the fractional part.
    {"1Y", IntegerPartKey, true},
    {"2A", SwitchRpnAlgInstruction, true},
    {"2B", SwitchRpnAlgInstruction, true},
    {"2C", PromptLe, false},
    {"2D", PromptNeq, false},
    {"2E", PromptGr, false},
    {"2F", PromptLt, false},
    {"2G", PromptEzr, false},
    {"2H", PromptNzr, false},
    {"2I", InputInstruction, false},
});

const KeyAction* FindAction(std::string_view code) {
  const auto it = std::find_if(kDispatch.begin(), kDispatch.end(), [&](const KeyAction& a) { return a.code == code; });
  return it == kDispatch.end() ? nullptr : &*it;
}

// The keyboard trace of a key's result: a printer line with x (and for some keys the
// mnemonic), once number entry has ended.
void TraceKeyResult(Korva& k, const std::string& code) {
  const RunConditions& run = k.machine.run;
  if (!run.TraceOn || !run.TraceKeyboard || !k.machine.EntryTerminated) return;
  if (IsDigitCode(code)) {
    PrintTraceResult(k);
    return;
  }
  const std::string field = FormatXForPrinter(k);
  const std::string x = " " + field;
  const std::string mnemonic = StepCodeToMnemonic(k, code, kNoStepContext);
  const bool rpn = RpnActive(k);
  bool& invPrinted = k.keyboard.TraceInvPending;
  std::string line;
  if (OneOf(code, {"85", "75", "65", "55"})) {
    if (rpn) line = x + "       ";
  } else if (code == "95") {
    if (!rpn) line = x + "       ";
  } else if (code == "53") {
    if (rpn) line = x + "    DWN";
  } else if (code == "54") {
    if (rpn) line = x + "    LTX";
  } else if (OneOf(code, {"20", "23", "28", "30", "32", "33", "34", "35", "37", "38", "39", "50", "52", "57",
                          "59", "88", "94", "1C", "1G"})) {
    line = x + "       ";
  } else if (code == "58") {
    if (invPrinted) {
      line = x + "   I" + mnemonic;
      invPrinted = false;
    }
  } else if (code == "79") {
    if (invPrinted) {
      line = x + "   I" + mnemonic;
      invPrinted = false;
    } else {
      line = x + "    " + mnemonic;
    }
  } else if (code == "89") {
    line = x + "    " + mnemonic;
  } else if (code == "1M") {
    line = field + "     " + mnemonic;
  }
  if (!line.empty()) PrintPaperLine(k, line);
}

}  // namespace

void ExecuteKeyCalcMode(Korva& k) {
  DisplayControls& d = k.machine.display;
  d.IndicEXE.Visible = false;
  const std::string code = k.keyboard.KeyCode;

  // A pending prompt keeps 2nd, IND, its digits, the third-layer switch and CLR; any other
  // key completes a waiting branch as its label or cancels the prompt.
  const bool keepsPrompt = AnyPromptCounterSet(k) ? OneOf(code, {"21", "40", "YY", "25"}) || IsDigitCode(code)
                                                  : OneOf(code, {"21", "40"});
  if (!keepsPrompt) {
    if (ExecuteBranchWithLabelKey(k)) return;
    CancelPendingPrompt(k);
  }

  PrintTraceKey(k);
  if (const KeyAction* action = FindAction(code)) {
    action->run(k);
    if (action->panel && k.host.IsPanelShown("TraceReg")) ShowRegisterPanel(k);
  }
  TraceKeyResult(k, code);
  if (!OneOf(code, {"21", "XX", "YY"})) ClearLayers(k);
}

bool IsBranchPending(const Korva& k) {
  const std::string& prompt = k.machine.display.Indicateur3.Caption;
  const std::string_view head4 = std::string_view(prompt).substr(0, 4);
  const std::string_view head3 = std::string_view(prompt).substr(0, 3);
  return OneOf(head4, {"GTO ", "SBR ", "NEQ ", "EZR ", "NZR "}) || OneOf(head3, {"EQ ", "GE ", "GR ", "LE ", "LT "});
}

bool ExecuteBranchWithLabelKey(Korva& k) {
  PendingArgument& p = k.instructions.pending;
  const auto& table = k.instructions.mnemonics.MnemonicTable;
  const std::string pending = p.PendingMnemonic;
  const bool takesLabel = !pending.empty() &&
                          (pending == table[67] || pending == table[77] ||
                           OneOf(pending, {"GTO", "SBR", "EQ ", "GE ", "X=T", "X>T", "LE ", "NEQ", "GR ", "LT ",
                                           "EZR", "NZR", "IFF", "DSZ", "CAS", "CA*"}));
  if (!takesLabel) return false;
  const std::string code = k.keyboard.KeyCode;
  if (OneOf(code, {"21", "31", "40", "41", "46", "51", "56", "91"})) return false;

  const std::string label = KeyCodeToMnemonic(k, code, -1);
  // The label ends the operand: no later digit may fill it.
  ClearPendingArguments(k);
  DisplayControls& d = k.machine.display;
  d.Indicateur3.Caption = TrimRight(pending + " " + label);
  ClearLayers(k);
  // Shown before it runs, as a completed operand is: the executor empties the prompt label,
  // and a subroutine call returns only when the subroutine has stopped.
  WaitShowing(k, k.shell.TempoMs);

  const int step = FindLabelOrFail(k, label);
  if (step != 0) {
    ExecuteOperandInstruction(k, step + 1);
  } else {
    p.PendingMnemonic.clear();  // the next key is not taken as a label
  }
  d.Indicateur3.Caption.clear();
  return true;
}

void RunFromUserLabel(Korva& k, std::string_view label) {
  DisplayControls& d = k.machine.display;
  RunConditions& run = k.machine.run;
  d.Indicateur3.Caption = std::string(label);
  // Set before the wait, so that meanwhile every key but R/S is refused.
  run.ProgramRunning = true;
  EndNumberEntry(k);
  WaitShowing(k, k.shell.TempoMs);

  k.instructions.pending.PendingMnemonic = "ABC";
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
}

void SecondKeyToggle(Korva& k) {
  if (k.keyboard.ShiftState == 2) {
    ClearLayers(k);
  } else {
    k.keyboard.ShiftState = 2;
    k.machine.display.Indicateur1.Caption = "2nd";
  }
}

void ThirdLayerSwitch(Korva& k) {
  if (k.keyboard.ShiftState == 3) {
    ClearLayers(k);
  } else {
    k.keyboard.ShiftState = 3;
    k.machine.display.Indicateur1.Caption = "3rd";
  }
}

void ThirdLayerToggle(Korva& k) {
  const bool on = k.keyboard.ShiftState != 3 &&
                  (!SkinHasThirdFunctionImage(k, k.skins.SkinName) || !k.skins.Picture4.Visible);
  if (on) {
    k.keyboard.ShiftState = 3;
    k.machine.display.Indicateur1.Caption = "3rd";
  } else {
    ClearLayers(k);
  }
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
  k.instructions.pending.PendingMnemonic.clear();
  d.IndicEXE.Visible = false;
  d.Indicateur0.Visible = true;
  k.machine.run.ProgramRunning = false;  // a running program stops for the user's input
  k.machine.TraceLine.clear();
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

void NowInstruction(Korva& k) { OpDateTime(k); }
void CutPaperInstruction(Korva& k) { OpCutPaper(k); }
void SoundInstruction(Korva& k) { OpPlaySoundFile(k); }
void FunctionMaskInstruction(Korva& k) { OpShowHideUserKeys(k); }

}  // namespace korva
