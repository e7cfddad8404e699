// The OP functions 00..99: the one place where each OP's routine lives, and the dispatch
// that the operand executor calls for "OP n" and "OP* n". Each routine reads and writes x
// itself; the executor redisplays x afterwards (except after OP 55, 56 and 85, which leave
// letters on the display) and traps their errors.
//
// The routines of the printer, the print and alphanumeric registers, the plotter, sounds
// and the printed tables come with the paper; until then they do nothing. OP 09 and 69
// (library modules) and OP 16 and 17 (the partition) belong to the program files and the
// program memory.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// Runs OP n; a number without an OP does nothing.
void ExecuteOpFunction(Korva& k, int n);

// Print registers and printing (OP 00..08).
void OpClearPrintRegisters(Korva& k);
void OpLoadPrintRegister(Korva& k, int n);
void OpPrintPrintRegisters(Korva& k);
void OpPrintXWithRegister4(Korva& k);
void OpPlotPointOnPaper(Korva& k);
void OpPrintLabelList(Korva& k);

// x := 1, 0 or -1 by its sign, after the display has been dark for half a Tempo (OP 10).
void OpSignum(Korva& k);
// Statistics on registers 1..6 (OP 11..15): variances (t of x, x of y), slope m into t and
// intercept b into x, the correlation coefficient, and the estimates m x + b and (x - b)/m.
void OpVariance(Korva& k);
void OpSlopeIntercept(Korva& k);
void OpCorrelation(Korva& k);
void OpEstimateY(Korva& k);
void OpEstimateX(Korva& k);

// Flag 7 := 1 when no run error is latched (OP 18), when one is (OP 19); else unchanged.
void OpFlag7IfNoError(Korva& k);
void OpFlag7IfError(Korva& k);
// Register r (0..9, through the offset) += 1 (OP 2r) or -= 1 (OP 3r), not cleaned.
void OpIncrementRegister(Korva& k, int r);
void OpDecrementRegister(Korva& k, int r);
void OpFlag7IfPrinter(Korva& k);
// The digit-position labels above the display: CInt(x) over the last cell down to
// CInt(x) - 9 over the first (OP 41); hidden again (OP 42).
void OpShowColumnIndicators(Korva& k);
void OpHideColumnIndicators(Korva& k);
void OpShowHideUserKeys(Korva& k);

void OpDateTime(Korva& k);
// x := a pseudo-random number 0 <= x < 1 (OP 51).
void OpRandomNumber(Korva& k);
// x := RegisterOffset (OP 52); RegisterOffset := x to the nearest whole number, halves to
// even, a calculator error outside -32768..32767 (OP 53).
void OpShowRegisterOffset(Korva& k);
void OpSetRegisterOffset(Korva& k);
void OpDisplayPrintRegistersAlpha(Korva& k);
void OpPlaySoundFile(Korva& k);
void OpPrint3DBanner(Korva& k);
void OpCutPaper(Korva& k);

// The plotter (OP 70..79).
void OpSetCurveValue(Korva& k, int slot);
void OpPlotOneCurve(Korva& k);
void OpPlotTwoCurves(Korva& k);
void OpPlotColouredCurves(Korva& k);

// The alphanumeric register (OP 80..86).
void OpClearAlphaRegister(Korva& k);
void AlphaToPrintRegisters(Korva& k, int n);
void OpDisplayAlphaRegister(Korva& k);
void OpPrintXWithAlpha(Korva& k);
void OpPrintCrossReference(Korva& k);
void OpRecallPrintRegister(Korva& k, int n);

// The printouts of OP 98 and OP 99 (chosen by x).
void OpPrintFlags(Korva& k);
void OpPrintPrintRegisterValues(Korva& k);
void OpPrintHirRegisters(Korva& k);
void OpPrintOp98Help(Korva& k);
void OpPrintHelpIndex(Korva& k);
void OpPrintCharCodesTable(Korva& k);
void OpPrintKeyCodesTable(Korva& k);
void OpPrintWriCodesTable(Korva& k);
void OpPrintHirCodesTable(Korva& k);
void OpPrintLetterCodesTable(Korva& k);
void OpPrintNumCodesTable(Korva& k);
void OpPrintOpCodesTable(Korva& k);
void OpPrintOp43Doc(Korva& k);
void OpPrintOp50Doc(Korva& k);
void OpPrintPortraitArt(Korva& k);
void OpPrint3DLogoArt(Korva& k);
void OpPrintAprilFoolArt(Korva& k);
void OpPrintChristmasArt(Korva& k);

// Printer routines the calculator's operations call: the HIR registers first..9 (HIR 9k),
// one line of paper (characters 2 to 21 of text), and x as the printer writes it (12
// characters).
void PrintHierarchyRegisters(Korva& k, int first);
void PrintPaperLine(Korva& k, std::string_view text);
std::string FormatXForPrinter(Korva& k);

}  // namespace korva
