/*
 * Opens operand prompts, collects their digits and starts the completed instruction. A prompt key
 * records the waiting instruction and sets one counter to 1; DigitKey finds the armed counter,
 * stores the digit, rewrites the prompt and moves the counter on, until the last digit hands the
 * operand to ExecuteOperandInstruction. The counters, the waiting instruction and the partial
 * number are shared through k.instructions.pending, where a counter at 0 is not armed. Window
 * events run during the pause before execution, so the counters must be settled before it begins.
 */
#include "keyboard/prompts.h"

#include <algorithm>
#include <string_view>

#include "base/text_codec.h"
#include "instructions/instruction_table.h"
#include "instructions/step_space.h"
#include "machine/number_entry.h"
#include "program/operand_executor.h"
#include "machine/rpn_stack.h"
#include "program/program_memory.h"
#include "core/korva.h"

namespace korva {

namespace {

// The underscores a prompt shows for its operand.
std::string_view Shape(Operand o) {
  switch (o) {
    case Operand::Digit: return "_";
    case Operand::Register:
    case Operand::Program: return "__";
    case Operand::ExtendedRegister:
    case Operand::Address: return "___";
    case Operand::FlagAddress: return "_ ___";
    case Operand::RegisterAddress: return "__ ___";
    case Operand::None:
    case Operand::Label: break;
  }
  return "";
}

// The counter a prompt arms.
int& CounterOf(PendingArgument& p, Operand o) {
  // The grouping has to agree with Shape: operands that share a counter take the same number of
  // digits, two for Register and Program, three for ExtendedRegister and Address.
  switch (o) {
    case Operand::Digit: return p.PendingDigitArg;
    case Operand::Register:
    case Operand::Program: return p.PendingRegisterArg;
    case Operand::ExtendedRegister:
    case Operand::Address: return p.PendingAddressArg;
    case Operand::FlagAddress: return p.PendingFlagAddressArg;
    case Operand::RegisterAddress: return p.PendingRegisterAddressArg;
    case Operand::None:
    case Operand::Label: break;
  }
  return p.PendingDigitArg;
}

// A reference to the live caption: writing through it changes the label at once, but the caller
// still has to touch View::Display.
std::string& Prompt(Korva& k) { return k.machine.display.Indicateur3.Caption; }

struct PromptOptions {
  bool endsEntry = true;
  bool invOff = false;
};

// The prompt of instruction `code`: its built-in mnemonic and the shape of its operand.
void OpenPrompt(Korva& k, int code, PromptOptions options = {}) {
  // Expects the other counters to be 0, because only the one for this operand is set here and
  // DigitKey takes the first armed counter in its own fixed order.
  const Instruction& i = InstructionOf(code);
  if (options.invOff) ClearInv(k);
  PendingArgument& p = k.instructions.pending;
  p.Waiting = {code, false};
  Prompt(k) = PendingName(p.Waiting) + " " + std::string(Shape(i.operand));
  CounterOf(p, i.operand) = 1;
  if (options.endsEntry) EndNumberEntry(k);
  k.changes.Touch(View::Display);
}

// IND has turned the instruction into its indirect form while its prompt keeps the direct
// name: "EQ  IND", "FIX IND", "SBR IND".
bool ShowsIndirectAfterName(const PendingInstruction& w) {
  // An empty instruction is ruled out before its table entry is read.
  if (w.Empty()) return false;
  const Family f = w.Entry().family;
  // Test and FixFlag keep their family under IND, so the indirect flag has to be checked too;
  // CallIndirect is a family of its own and needs no flag.
  return (w.indirect && (f == Family::Test || f == Family::FixFlag)) || f == Family::CallIndirect;
}


// n with `width` digits, leading zeros kept as keyed.
std::string Digits(int n, std::size_t width) {
  // Pads but never cuts: 7 with width 2 gives "07", while 123 with width 2 stays "123".
  std::string s = std::to_string(n);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s;
}

// Shows the completed instruction for TempoMs, then runs it.
void ShowThenExecute(Korva& k, const std::string& shown, int operand, bool emptyPrompt) {
  // The operand comes in by value, so events handled during the wait cannot alter it. An address
  // prompt is emptied before the instruction runs, so a text that the instruction itself puts
  // there is not wiped afterwards.
  Prompt(k) = shown;
  WaitShowing(k, k.shell.TempoMs);
  if (emptyPrompt) Prompt(k).clear();
  ExecuteOperandInstruction(k, operand);
  k.instructions.pending.ArgAccumulator = 0;
}

// One of the three digits of an address keyed after `prefix` ("GTO", "IFF 5", "DSZ 53"),
// `stage` 1..3 counting them. `counter`, the prompt's counter, moves on with them; the last
// digit clears every address counter and runs the completed instruction.
void AddressDigit(Korva& k, int& counter, int stage, const std::string& prefix, int digit) {
  // Keying 0, 4, 5 after GTO gives ArgAccumulator 0, 4, 45 and the prompts "GTO 0__", "GTO 04_",
  // "GTO 045".
  PendingArgument& p = k.instructions.pending;
  if (stage == 1) {
    p.ArgAccumulator = 10 * digit;
    Prompt(k) = prefix + " " + std::to_string(digit) + "__";
    ++counter;
    return;
  }
  if (stage == 2) {
    p.ArgAccumulator += digit;
    Prompt(k) = prefix + " " + Digits(p.ArgAccumulator, 2) + "_";
    ++counter;
    return;
  }
  p.ArgAccumulator = 10 * p.ArgAccumulator + digit;
  // Cleared before the wait, so that a digit key handled meanwhile is not taken for a further
  // digit of this address. All three go because an indirect IFF has two of them armed.
  p.PendingAddressArg = 0;
  p.PendingFlagAddressArg = 0;
  p.PendingRegisterAddressArg = 0;
  const int address = p.ArgAccumulator;
  ShowThenExecute(k, prefix + " " + Digits(address, 3), address, true);
}

}  // namespace

std::string PromptHead(const Korva& k) {
  const PendingInstruction& w = k.instructions.pending.Waiting;
  // The name is taken from the direct code with the indirect flag off, and the suffix is then
  // added by hand.
  if (ShowsIndirectAfterName(w)) return PendingName({DirectForm(w.code).code, false}) + " IND";
  return PendingName(w);
}

void CancelPendingPrompt(Korva& k) {
  ClearPendingArguments(k);
  // ArgAccumulator and ArgFirstPart may keep old values: the next prompt assigns them before it
  // reads them.
  k.instructions.pending.Waiting = {};
  Prompt(k).clear();
  k.changes.Touch(View::Display);
}

// The key only names its mnemonic. The operand kind in the instruction table picks the underscores
// and the counter, so these functions hold no digit rules of their own.
void PromptSto(Korva& k) { OpenPrompt(k, CodeOf("STO")); }
void PromptRcl(Korva& k) { OpenPrompt(k, CodeOf("RCL")); }
void PromptSum(Korva& k) { OpenPrompt(k, CodeOf("SUM")); }
void PromptPrd(Korva& k) { OpenPrompt(k, CodeOf("PRD")); }
void PromptExc(Korva& k) { OpenPrompt(k, CodeOf("EXC")); }
void PromptInc(Korva& k) { OpenPrompt(k, CodeOf("INC")); }
void PromptDec(Korva& k) { OpenPrompt(k, CodeOf("DEC")); }
void PromptHir(Korva& k) { OpenPrompt(k, CodeOf("HIR")); }
void PromptLib(Korva& k) { OpenPrompt(k, CodeOf("LIB")); }
void PromptPgm(Korva& k) { OpenPrompt(k, CodeOf("PGM"), {.invOff = true}); }
void PromptLpg(Korva& k) { OpenPrompt(k, CodeOf("LPG"), {.invOff = true}); }
void PromptLdp(Korva& k) { OpenPrompt(k, CodeOf("LDP"), {.invOff = true}); }
void PromptOp(Korva& k) { OpenPrompt(k, CodeOf("OP"), {.invOff = true}); }
void PromptOpIndirect(Korva& k) { OpenPrompt(k, CodeOf("OP*"), {.invOff = true}); }

void PromptStf(Korva& k) {
  OpenPrompt(k, CodeOf("STF"));
  // Done only in RPN; otherwise the field stays as OpenPrompt left it.
  if (RpnActive(k)) k.machine.ParenLevelOrNoLift = 1;
}

void PromptGto(Korva& k) { OpenPrompt(k, CodeOf("GTO")); }
void PromptSbr(Korva& k) { OpenPrompt(k, CodeOf("SBR"), {.endsEntry = false}); }
void PromptEq(Korva& k) { OpenPrompt(k, CodeOf("EQ")); }
void PromptGe(Korva& k) { OpenPrompt(k, CodeOf("GE")); }
void PromptLe(Korva& k) { OpenPrompt(k, CodeOf("LE")); }
void PromptGr(Korva& k) { OpenPrompt(k, CodeOf("GR")); }
void PromptLt(Korva& k) { OpenPrompt(k, CodeOf("LT")); }
void PromptNeq(Korva& k) { OpenPrompt(k, CodeOf("NEQ")); }
void PromptEzr(Korva& k) { OpenPrompt(k, CodeOf("EZR")); }
void PromptNzr(Korva& k) { OpenPrompt(k, CodeOf("NZR")); }
void PromptStx(Korva& k) { OpenPrompt(k, CodeOf("STX")); }
void PromptRcx(Korva& k) { OpenPrompt(k, CodeOf("RCX")); }
void PromptSmx(Korva& k) { OpenPrompt(k, CodeOf("SMX")); }
void PromptPdx(Korva& k) { OpenPrompt(k, CodeOf("PDX")); }
void PromptExx(Korva& k) { OpenPrompt(k, CodeOf("EXX")); }
void PromptIff(Korva& k) { OpenPrompt(k, CodeOf("IFF")); }
void PromptCaseIndirect(Korva& k) { OpenPrompt(k, CodeOf("CA*")); }
void PromptCas(Korva& k) { OpenPrompt(k, CodeOf("CAS")); }
void PromptDsz(Korva& k) { OpenPrompt(k, CodeOf("DSZ")); }

void IndirectKey(Korva& k) {
  PendingArgument& p = k.instructions.pending;
  // A copy, because p.Waiting is overwritten below while the direct form's operand kind still
  // decides the branch.
  const PendingInstruction w = p.Waiting;
  const PendingInstruction form = IndirectForm(w);
  if (form == w) return;
  const Instruction& i = w.Entry();
  // A one-digit or three-digit direct operand gives way to a two-digit register number, so its
  // counter must not stay armed.
  p.PendingDigitArg = 0;
  p.PendingAddressArg = 0;
  if (i.operand == Operand::RegisterAddress || i.operand == Operand::FlagAddress) {
    // CAS, DSZ, IFF. IFF keeps its flag-and-address counter; the register-and-address
    // counter, taken first, reads the register and the address.
    p.PendingRegisterArg = 0;
    p.PendingRegisterAddressArg = 1;
    p.Waiting = form;
    Prompt(k) = PendingName(form) + " __ ___";
  } else {
    // Starting again at 1 drops a digit already keyed: after "STO 1_", IND asks for both register
    // digits anew.
    p.PendingRegisterArg = 1;
    p.Waiting = form;
    // PromptHead reads p.Waiting, so the new form has to be stored first.
    Prompt(k) = PromptHead(k) + " __";
  }
  k.changes.Touch(View::Display);
}

void DigitKey(Korva& k, int digit) {
  PendingArgument& p = k.instructions.pending;
  if (p.PendingRegisterAddressArg == 0 && p.PendingFlagAddressArg == 0 && p.PendingAddressArg == 0 &&
      p.PendingRegisterArg == 0 && p.PendingDigitArg == 0) {
    // A digit of a number: no prompt to read or write.
    EnterDigit(k, digit);
    k.changes.Touch(View::Display);
    return;
  }
  const std::string d = std::to_string(digit);

  const std::string head = PromptHead(k);
  const std::string h3 = FixedText(head, 3);

  // Keys 5, 3, 1, 2, 3 after DSZ: stage 1 stores 50, stage 2 makes ArgFirstPart 53, and stages 3
  // to 5 become address stages 1 to 3, giving address 123. Only the address is passed as the
  // operand; 53 stays in ArgFirstPart.
  if (const int stage = p.PendingRegisterAddressArg; stage != 0) {
    if (stage == 1) {
      p.ArgAccumulator = 10 * digit;
      Prompt(k) = h3 + " " + d + "_ ___";
      p.PendingRegisterAddressArg = 2;
    } else if (stage == 2) {
      p.ArgFirstPart = p.ArgAccumulator + digit;
      Prompt(k) = h3 + " " + std::to_string(p.ArgFirstPart) + " ___";
      p.PendingRegisterAddressArg = 3;
    } else if (stage <= 5) {
      AddressDigit(k, p.PendingRegisterAddressArg, stage - 2, h3 + " " + std::to_string(p.ArgFirstPart), digit);
    }
  } else if (const int flagStage = p.PendingFlagAddressArg; flagStage != 0) {
    // The flag takes a single digit, so stages 2 to 4 map to address stages 1 to 3.
    if (flagStage == 1) {
      p.ArgFirstPart = digit;
      Prompt(k) = h3 + " " + d + " ___";
      p.PendingFlagAddressArg = 2;
    } else if (flagStage <= 4) {
      AddressDigit(k, p.PendingFlagAddressArg, flagStage - 1, h3 + " " + std::to_string(p.ArgFirstPart), digit);
    }
  } else if (const int addressStage = p.PendingAddressArg; addressStage != 0) {
    if (addressStage <= 3) AddressDigit(k, p.PendingAddressArg, addressStage, head, digit);
  } else if (p.PendingRegisterArg != 0) {
    switch (p.PendingRegisterArg) {
      case 1:
        p.ArgAccumulator = 10 * digit;
        Prompt(k) = head + " " + d + "_";
        p.PendingRegisterArg = 2;
        break;
      case 2: {
        // Disarmed before the pause, as with addresses. Keys 0 and 7 give 0 + 7 = 7, shown as
        // "07"; this prompt stays visible while the instruction runs.
        p.PendingRegisterArg = 0;
        const int reg = p.ArgAccumulator + digit;
        ShowThenExecute(k, head + " " + Digits(reg, 2), reg, false);
        break;
      }
      default:
        break;
    }
  } else if (p.PendingDigitArg != 0) {
    if (p.PendingDigitArg == 1) {
      p.PendingDigitArg = 0;
      ShowThenExecute(k, head + " " + d, digit, false);
    }
  }
  // Touched again because the instruction may have changed the display after the pause painted it.
  k.changes.Touch(View::Display);
}

void WaitShowing(Korva& k, int ms) {
  constexpr int kSliceMs = 10;
  // Painting and one round of events come before the loop, so the text appears even when ms is 0.
  k.changes.Touch(View::Display);
  k.host.ProcessEvents();
  // With ms 25 the sleeps are 10, 10 and 5. Time spent in event handlers is not deducted, so the
  // pause can last longer than ms.
  for (int left = ms; left > 0; left -= kSliceMs) {
    k.host.SleepMs(std::min(left, kSliceMs));
    k.host.ProcessEvents();
  }
}

}  // namespace korva
