#include "instructions/op_handlers.h"

#include <string>

#include "machine/number_text.h"
#include "core/korva.h"

namespace korva {

// What the printer, the registers of the paper, the plotter and the printed tables do comes
// with them.
void OpClearPrintRegisters(Korva&) {}
void OpLoadPrintRegister(Korva&, int) {}
void OpPrintPrintRegisters(Korva&) {}
void OpPrintXWithRegister4(Korva&) {}
void OpPlotPointOnPaper(Korva&) {}
void OpPrintLabelList(Korva&) {}
void OpFlag7IfPrinter(Korva&) {}
void OpShowHideUserKeys(Korva&) {}
void OpDateTime(Korva&) {}
void OpDisplayPrintRegistersAlpha(Korva&) {}
void OpPlaySoundFile(Korva&) {}
void OpPrint3DBanner(Korva&) {}
void OpCutPaper(Korva&) {}
void OpSetCurveValue(Korva&, int) {}
void OpPlotOneCurve(Korva&) {}
void OpPlotTwoCurves(Korva&) {}
void OpPlotColouredCurves(Korva&) {}
void OpClearAlphaRegister(Korva&) {}
void AlphaToPrintRegisters(Korva&, int) {}
void OpDisplayAlphaRegister(Korva&) {}
void OpPrintXWithAlpha(Korva&) {}
void OpPrintCrossReference(Korva&) {}
void OpRecallPrintRegister(Korva&, int) {}
void OpPrintFlags(Korva&) {}
void OpPrintPrintRegisterValues(Korva&) {}
void OpPrintHirRegisters(Korva&) {}
void OpPrintOp98Help(Korva&) {}
void OpPrintHelpIndex(Korva&) {}
void OpPrintCharCodesTable(Korva&) {}
void OpPrintKeyCodesTable(Korva&) {}
void OpPrintWriCodesTable(Korva&) {}
void OpPrintHirCodesTable(Korva&) {}
void OpPrintLetterCodesTable(Korva&) {}
void OpPrintNumCodesTable(Korva&) {}
void OpPrintOpCodesTable(Korva&) {}
void OpPrintOp43Doc(Korva&) {}
void OpPrintOp50Doc(Korva&) {}
void OpPrintPortraitArt(Korva&) {}
void OpPrint3DLogoArt(Korva&) {}
void OpPrintAprilFoolArt(Korva&) {}
void OpPrintChristmasArt(Korva&) {}

void PrintHierarchyRegisters(Korva&, int) {}
void PrintPaperLine(Korva&, std::string_view) {}

std::string FormatXForPrinter(Korva& k) {
  std::string t = NumberText(k, k.machine.XRegister).substr(0, 12);
  return std::string(12 - t.size(), ' ') + t;
}

}  // namespace korva
