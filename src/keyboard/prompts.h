// The operand prompt being filled: an instruction key opens a prompt on Indicateur3 (the
// mnemonic and one underscore per missing digit) and arms one of five counters; the digit
// keys fill it, and the last digit shows the completed instruction for TempoMs before the
// operand executor runs it. IND turns a pending prompt into its indirect form.
#pragma once

#include <string>

#include "instructions/pending_argument.h"

namespace korva {

class Korva;



// Cancels the prompt so that nothing of it is left: the counters, PendingMnemonic and the
// prompt label Indicateur3.
void CancelPendingPrompt(Korva& k);

// The prompt keys. Each sets PendingMnemonic, shows its prompt, arms its counter and ends
// number entry (SBR leaves the number being keyed alone). PGM, LPG, LDP and OP switch INV
// off first.
void PromptSto(Korva& k);
void PromptRcl(Korva& k);
void PromptSum(Korva& k);
void PromptPrd(Korva& k);
void PromptExc(Korva& k);
void PromptInc(Korva& k);
void PromptDec(Korva& k);
void PromptHir(Korva& k);
void PromptLib(Korva& k);
void PromptPgm(Korva& k);
void PromptLpg(Korva& k);
void PromptLdp(Korva& k);
void PromptOp(Korva& k);
void PromptOpIndirect(Korva& k);
void PromptStf(Korva& k);
void PromptGto(Korva& k);
void PromptSbr(Korva& k);
void PromptEq(Korva& k);
void PromptGe(Korva& k);
void PromptLe(Korva& k);
void PromptGr(Korva& k);
void PromptLt(Korva& k);
void PromptNeq(Korva& k);
void PromptEzr(Korva& k);
void PromptNzr(Korva& k);
void PromptStx(Korva& k);
void PromptRcx(Korva& k);
void PromptSmx(Korva& k);
void PromptPdx(Korva& k);
void PromptExx(Korva& k);
void PromptIff(Korva& k);
void PromptCaseIndirect(Korva& k);
void PromptCas(Korva& k);
void PromptDsz(Korva& k);

// The IND key while a prompt is pending: the indirect form of the pending instruction.
// Nothing without a prompt or when the prompt is indirect already.
void IndirectKey(Korva& k);

// A digit key 0..9: fills the pending prompt (and runs the completed instruction), or,
// with no prompt, enters the digit into the number being keyed.
void DigitKey(Korva& k, int digit);

// Lets pending window events run and waits ms milliseconds in short slices, so that the
// window shows what was just put on it and stays alive meanwhile.
void WaitShowing(Korva& k, int ms);

}  // namespace korva
