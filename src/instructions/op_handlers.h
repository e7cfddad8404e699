// The OP functions of the layers above the machine: printing, the print and alphanumeric
// registers, the plotter, sounds, the date, the user keys, the memory partition and the
// printed tables. The OP
// dispatch (machine/op_functions.h) and the keys call them through these declarations; the
// subsystem that does the work defines them (printer/op_functions.cpp,
// program/partition.cpp).
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// Print registers and printing (OP 00..08).
void OpClearPrintRegisters(Korva& k);
void OpLoadPrintRegister(Korva& k, int n);
void OpPrintPrintRegisters(Korva& k);
void OpPrintXWithRegister4(Korva& k);
void OpPlotPointOnPaper(Korva& k);
void OpPrintLabelList(Korva& k);

// Flag 7 by the printer (OP 40), the user keys (OP 43), the date (OP 50), the print
// registers on the display (OP 55, 56), a sound file (OP 57), the banner (OP 58) and the
// paper cut (OP 59).
void OpFlag7IfPrinter(Korva& k);
void OpShowHideUserKeys(Korva& k);
void OpDateTime(Korva& k);
void OpDisplayPrintRegistersAlpha(Korva& k);
void OpPlaySoundFile(Korva& k);
void OpPrint3DBanner(Korva& k);
void OpCutPaper(Korva& k);

// The library modules: OP 09 copies the library program into user memory, OP 69 plugs the
// module numbered x (files/module_programs.cpp, files/module_catalogue.cpp).
void OpCopyLibraryProgram(Korva& k);
void OpSelectLibraryModule(Korva& k);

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

// The memory partition (OP 16, OP 17: program/partition.cpp): x := the partition as
// last step and last register (239.29), and the partition or the model chosen by x.
void OpShowPartition(Korva& k);
void OpChangePartition(Korva& k);
// The table of the partitions of the current model, printed by OP 17 (nothing while a
// program runs).
void PrintPartitionTable(Korva& k);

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
