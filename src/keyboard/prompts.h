// The operand prompt being filled: an instruction key opens a prompt on Indicateur3 (the
// mnemonic and one underscore per missing digit) and arms one of five counters; the digit
// keys fill it, and the last digit shows the completed instruction for TempoMs before the
// operand executor runs it. IND turns a pending prompt into its indirect form.
#pragma once

#include <string>

#include "instructions/pending_argument.h"

#include "instructions/handlers.h"

namespace korva {

class Korva;

// Cancels the prompt so that nothing of it is left: the counters, PendingMnemonic and the
// prompt label Indicateur3.
void CancelPendingPrompt(Korva& k);

// What stands before the digits of the prompt: the name of the waiting instruction, with
// " IND" after its direct name when IND followed it ("STO", "OP ", "SBR IND", "IF*").
std::string PromptHead(const Korva& k);

// The prompt keys (PromptSto ... PromptDsz, in instructions/handlers.h, and OP* here).
// Each sets PendingMnemonic, shows its prompt, arms its counter and ends number entry (SBR
// leaves the number being keyed alone). PGM, LPG, LDP and OP switch INV off first.
// IndirectKey: the IND key while a prompt is pending gives the indirect form of the
// pending instruction; nothing without a prompt or when the prompt is indirect already.
void PromptOpIndirect(Korva& k);

// A digit key 0..9: fills the pending prompt (and runs the completed instruction), or,
// with no prompt, enters the digit into the number being keyed.
void DigitKey(Korva& k, int digit);

// Lets pending window events run and waits ms milliseconds in short slices, so that the
// window shows what was just put on it and stays alive meanwhile.
void WaitShowing(Korva& k, int ms);

}  // namespace korva
