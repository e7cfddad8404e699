// The handlers of the instruction table: one operation per key or program step.
//
// The instruction layer declares them; the subsystem that owns the work defines them
// (the folder is named with each group). A key's handler runs in calculator mode, a
// step's handler in a run; both take only the calculator.
#pragma once

namespace korva {

class Korva;

using Handler = void (*)(Korva&);

// --- machine: numbers, functions and modes (machine/)
void AbsoluteValueKey(Korva& k);
void ChangeSignKey(Korva& k);
void ClearEntryKey(Korva& k);
void ClearKey(Korva& k);
// CMs: every register of the partition := 0 (machine/registers.cpp).
void ClearMemoriesKey(Korva& k);
void CommonLogKey(Korva& k);
void CosineKey(Korva& k);
void DecimalPointKey(Korva& k);
void DegModeKey(Korva& k);
void DmsConversionKey(Korva& k);
void EngKey(Korva& k);
void ExchangeXTKey(Korva& k);
void ExponentEntryKey(Korva& k);
void FactorialInstruction(Korva& k);
void FixKey(Korva& k);
void GradModeKey(Korva& k);
void IntegerPartKey(Korva& k);
void NaturalLogKey(Korva& k);
// % of x and the pending operand: 200 * 10 % gives 20 with 200 * still pending.
void PercentKey(Korva& k);
void PiKey(Korva& k);
void PolarRectKey(Korva& k);
void RadModeKey(Korva& k);
void RandomNumberInstruction(Korva& k);
void ReciprocalKey(Korva& k);
// Statistics (machine/statistics.cpp): Σ+ and INV Σ+, x̄ and the deviations.
void SigmaPlusKey(Korva& k);
void MeanKey(Korva& k);
void SineKey(Korva& k);
void SquareKey(Korva& k);
void SquareRootKey(Korva& k);
// "2A" (RPN) and "2B" (ALG): RPN for 2A, or INV 2B; AOS otherwise, for the code being
// executed as the keyboard state holds it (KeyCode).
void SwitchRpnAlgInstruction(Korva& k);
void TangentKey(Korva& k);

// --- programs: memory, learn mode, runs (program/)
void ClearProgramFromKey(Korva& k);
void ClearProgramStep(Korva& k);
void FractionalPartStep(Korva& k);
void IntegerPartStep(Korva& k);
void LearnKey(Korva& k);
// PAU: holds the display for PauseMs without letting events run.
void PauseInstruction(Korva& k);
// RST: flags and return stack cleared, a library program left, the pointer to step 0.
void ResetKey(Korva& k);
// R/S: stops a printout, stops a run, or starts one from the pointer.
void RunStopKey(Korva& k);
// SST and BST outside learn mode: the pointer one step on or back within the area.
void SingleStepForwardKey(Korva& k);
void BackStepKey(Korva& k);
// INS and DEL: in learn mode open an empty step at the pointer or remove the pointer's step,
// with the branch addresses fixed up (program/step_insertion.cpp); outside it nothing.
void InsertStepKey(Korva& k);
void DeleteStepKey(Korva& k);
void SwitchToAlgStep(Korva& k);
void SwitchToRpnStep(Korva& k);

// --- the printer (printer/)
// LIST: the program listing from the pointer, with INV the data registers from |x|.
void ListProgramOrRegisters(Korva& k);
// ADV: an empty line on the paper and into the print file.
void PaperAdvanceKey(Korva& k);
// PRT: x on the paper and into the print file.
void PrintDisplayValue(Korva& k);

// --- the keyboard: prompts, layers and the keys that reach printer, files and skins (keyboard/)
void CutPaperInstruction(Korva& k);
void FunctionMaskInstruction(Korva& k);
void IndirectKey(Korva& k);
void InputInstruction(Korva& k);
void InvKeyToggle(Korva& k);
void KeyInstruction(Korva& k);
void NopInstruction(Korva& k);
void NowInstruction(Korva& k);
void PaperAdvanceFromKey(Korva& k);
void PromptCas(Korva& k);
void PromptCaseIndirect(Korva& k);
void PromptDec(Korva& k);
void PromptDsz(Korva& k);
void PromptEq(Korva& k);
void PromptExc(Korva& k);
void PromptExx(Korva& k);
void PromptEzr(Korva& k);
void PromptGe(Korva& k);
void PromptGr(Korva& k);
void PromptGto(Korva& k);
void PromptHir(Korva& k);
void PromptIff(Korva& k);
void PromptInc(Korva& k);
void PromptLdp(Korva& k);
void PromptLe(Korva& k);
void PromptLib(Korva& k);
void PromptLpg(Korva& k);
void PromptLt(Korva& k);
void PromptNeq(Korva& k);
void PromptNzr(Korva& k);
void PromptOp(Korva& k);
void PromptPdx(Korva& k);
void PromptPgm(Korva& k);
void PromptPrd(Korva& k);
void PromptRcl(Korva& k);
void PromptRcx(Korva& k);
void PromptSbr(Korva& k);
void PromptSmx(Korva& k);
void PromptStf(Korva& k);
void PromptSto(Korva& k);
void PromptStx(Korva& k);
void PromptSum(Korva& k);
void SecondKeyToggle(Korva& k);
void SoundInstruction(Korva& k);
void ThirdLayerSwitch(Korva& k);
void ThirdLayerToggle(Korva& k);
void WriteRegisterBankKey(Korva& k);

}  // namespace korva
