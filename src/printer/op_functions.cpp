#include "instructions/op_handlers.h"

#include <string>

#include "machine/number_text.h"
#include "core/korva.h"

namespace korva {

// What the printer, the registers of the paper, the plotter and the printed tables do comes
// with them; until then each call is recorded as not built.
void OpClearPrintRegisters(Korva& k) { k.notBuilt.Record("OpClearPrintRegisters"); }
void OpLoadPrintRegister(Korva& k, int) { k.notBuilt.Record("OpLoadPrintRegister"); }
void OpPrintPrintRegisters(Korva& k) { k.notBuilt.Record("OpPrintPrintRegisters"); }
void OpPrintXWithRegister4(Korva& k) { k.notBuilt.Record("OpPrintXWithRegister4"); }
void OpPlotPointOnPaper(Korva& k) { k.notBuilt.Record("OpPlotPointOnPaper"); }
void OpPrintLabelList(Korva& k) { k.notBuilt.Record("OpPrintLabelList"); }
void OpFlag7IfPrinter(Korva& k) { k.notBuilt.Record("OpFlag7IfPrinter"); }
void OpShowHideUserKeys(Korva& k) { k.notBuilt.Record("OpShowHideUserKeys"); }
void OpDateTime(Korva& k) { k.notBuilt.Record("OpDateTime"); }
void OpDisplayPrintRegistersAlpha(Korva& k) { k.notBuilt.Record("OpDisplayPrintRegistersAlpha"); }
void OpPlaySoundFile(Korva& k) { k.notBuilt.Record("OpPlaySoundFile"); }
void OpPrint3DBanner(Korva& k) { k.notBuilt.Record("OpPrint3DBanner"); }
void OpCutPaper(Korva& k) { k.notBuilt.Record("OpCutPaper"); }
void OpSetCurveValue(Korva& k, int) { k.notBuilt.Record("OpSetCurveValue"); }
void OpPlotOneCurve(Korva& k) { k.notBuilt.Record("OpPlotOneCurve"); }
void OpPlotTwoCurves(Korva& k) { k.notBuilt.Record("OpPlotTwoCurves"); }
void OpPlotColouredCurves(Korva& k) { k.notBuilt.Record("OpPlotColouredCurves"); }
void OpClearAlphaRegister(Korva& k) { k.notBuilt.Record("OpClearAlphaRegister"); }
void AlphaToPrintRegisters(Korva& k, int) { k.notBuilt.Record("AlphaToPrintRegisters"); }
void OpDisplayAlphaRegister(Korva& k) { k.notBuilt.Record("OpDisplayAlphaRegister"); }
void OpPrintXWithAlpha(Korva& k) { k.notBuilt.Record("OpPrintXWithAlpha"); }
void OpPrintCrossReference(Korva& k) { k.notBuilt.Record("OpPrintCrossReference"); }
void OpRecallPrintRegister(Korva& k, int) { k.notBuilt.Record("OpRecallPrintRegister"); }
void OpPrintFlags(Korva& k) { k.notBuilt.Record("OpPrintFlags"); }
void OpPrintPrintRegisterValues(Korva& k) { k.notBuilt.Record("OpPrintPrintRegisterValues"); }
void OpPrintHirRegisters(Korva& k) { k.notBuilt.Record("OpPrintHirRegisters"); }
void OpPrintOp98Help(Korva& k) { k.notBuilt.Record("OpPrintOp98Help"); }
void OpPrintHelpIndex(Korva& k) { k.notBuilt.Record("OpPrintHelpIndex"); }
void OpPrintCharCodesTable(Korva& k) { k.notBuilt.Record("OpPrintCharCodesTable"); }
void OpPrintKeyCodesTable(Korva& k) { k.notBuilt.Record("OpPrintKeyCodesTable"); }
void OpPrintWriCodesTable(Korva& k) { k.notBuilt.Record("OpPrintWriCodesTable"); }
void OpPrintHirCodesTable(Korva& k) { k.notBuilt.Record("OpPrintHirCodesTable"); }
void OpPrintLetterCodesTable(Korva& k) { k.notBuilt.Record("OpPrintLetterCodesTable"); }
void OpPrintNumCodesTable(Korva& k) { k.notBuilt.Record("OpPrintNumCodesTable"); }
void OpPrintOpCodesTable(Korva& k) { k.notBuilt.Record("OpPrintOpCodesTable"); }
void OpPrintOp43Doc(Korva& k) { k.notBuilt.Record("OpPrintOp43Doc"); }
void OpPrintOp50Doc(Korva& k) { k.notBuilt.Record("OpPrintOp50Doc"); }
void OpPrintPortraitArt(Korva& k) { k.notBuilt.Record("OpPrintPortraitArt"); }
void OpPrint3DLogoArt(Korva& k) { k.notBuilt.Record("OpPrint3DLogoArt"); }
void OpPrintAprilFoolArt(Korva& k) { k.notBuilt.Record("OpPrintAprilFoolArt"); }
void OpPrintChristmasArt(Korva& k) { k.notBuilt.Record("OpPrintChristmasArt"); }
void PrintPartitionTable(Korva& k) { k.notBuilt.Record("PrintPartitionTable"); }

void PrintHierarchyRegisters(Korva& k, int) { k.notBuilt.Record("PrintHierarchyRegisters"); }

std::string FormatXForPrinter(Korva& k) {
  std::string t = NumberText(k, k.machine.XRegister).substr(0, 12);
  return std::string(12 - t.size(), ' ') + t;
}

}  // namespace korva
