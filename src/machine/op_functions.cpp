#include "machine/op_functions.h"

#include <cmath>

#include "base/number_rules.h"

#include "instructions/op_handlers.h"
#include "machine/calculator_error.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "core/korva.h"

namespace korva {

namespace {

// CInt: to the nearest whole number, halves to even, as a 16-bit integer.
int ToInteger16(double v) { return CheckedInteger(NearestEven16(v)); }

// The linear regression of y (x) on x (t) from registers 1..6.
struct Regression {
  double slope;
  double intercept;
};

Regression LinearRegression(const Korva& k) {
  const double r1 = ReadRegister(k, 1), r3 = ReadRegister(k, 3), r4 = ReadRegister(k, 4), r5 = ReadRegister(k, 5), r6 = ReadRegister(k, 6);
  const double slope = CheckedQuotient(Checked(r6 - CheckedQuotient(r4 * r1, r3)),
                                       Checked(r5 - CheckedQuotient(r4 * r4, r3)));
  const double intercept = CheckedQuotient(Checked(r1 - slope * r4), r3);
  return {slope, intercept};
}

}  // namespace

void ExecuteOpFunction(Korva& k, int n) {
  MachineState& m = k.machine;
  const double x = m.XRegister;
  switch (n) {
    case 0: OpClearPrintRegisters(k); break;
    case 1: case 2: case 3: case 4: OpLoadPrintRegister(k, n); break;
    case 5: OpPrintPrintRegisters(k); break;
    case 6: OpPrintXWithRegister4(k); break;
    case 7: OpPlotPointOnPaper(k); break;
    case 8: OpPrintLabelList(k); break;
    case 9: k.notBuilt.Record("OpCopyLibraryProgram"); break;  // the library modules bring it
    case 10: OpSignum(k); break;
    case 11: OpVariance(k); break;
    case 12: OpSlopeIntercept(k); break;
    case 13: OpCorrelation(k); break;
    case 14: OpEstimateY(k); break;
    case 15: OpEstimateX(k); break;
    case 16: OpShowPartition(k); break;
    case 17: OpChangePartition(k); break;
    case 18: OpFlag7IfNoError(k); break;
    case 19: OpFlag7IfError(k); break;
    case 40: OpFlag7IfPrinter(k); break;
    case 41: OpShowColumnIndicators(k); break;
    case 42: OpHideColumnIndicators(k); break;
    case 43: OpShowHideUserKeys(k); break;
    case 50: OpDateTime(k); break;
    case 51: OpRandomNumber(k); break;
    case 52: OpShowRegisterOffset(k); break;
    case 53: OpSetRegisterOffset(k); break;
    case 55: case 56:
      m.LedTextHeld = true;
      OpDisplayPrintRegistersAlpha(k);
      break;
    case 57: OpPlaySoundFile(k); break;
    case 58: OpPrint3DBanner(k); break;
    case 59: OpCutPaper(k); break;
    case 69: k.notBuilt.Record("OpChooseLibraryModule"); break;  // the library modules bring it
    case 70: case 71: case 72: case 73: case 74: case 75: OpSetCurveValue(k, n - 70); break;
    case 77: OpPlotOneCurve(k); break;
    case 78: OpPlotTwoCurves(k); break;
    case 79: OpPlotColouredCurves(k); break;
    case 80: OpClearAlphaRegister(k); break;
    case 81: case 82: case 83: case 84: AlphaToPrintRegisters(k, n - 80); break;
    case 85:
      m.LedTextHeld = true;
      OpDisplayAlphaRegister(k);
      break;
    case 86: OpPrintXWithAlpha(k); break;
    case 88: OpPrintCrossReference(k); break;
    case 91: case 92: case 93: case 94: OpRecallPrintRegister(k, n - 90); break;
    case 98:
      // x chooses the printout, compared exactly.
      if (x == 0) {
        OpPrintFlags(k);
      } else if (x == 1) {
        OpPrintPrintRegisterValues(k);
      } else if (x == 2) {
        OpPrintHirRegisters(k);
      } else {
        OpPrintOp98Help(k);
      }
      break;
    case 99:
      if (x == 99) OpPrintHelpIndex(k);
      else if (x == 0) OpPrintCharCodesTable(k);
      else if (x == 1) OpPrintKeyCodesTable(k);
      else if (x == 2) OpPrintWriCodesTable(k);
      else if (x == 3) OpPrintHirCodesTable(k);
      else if (x == 8) OpPrintLetterCodesTable(k);
      else if (x == 9) OpPrintNumCodesTable(k);
      else if (x >= 10 && x <= 19 && x == std::floor(x)) OpPrintOpCodesTable(k);
      else if (x == 43) OpPrintOp43Doc(k);
      else if (x == 50) OpPrintOp50Doc(k);
      else if (x == 58) OpPrintPortraitArt(k);
      else if (x == 59) OpPrint3DLogoArt(k);
      else if (x == 104) OpPrintAprilFoolArt(k);
      else if (x == 2512) OpPrintChristmasArt(k);
      break;
    default:
      if (n >= 20 && n <= 29) OpIncrementRegister(k, n - 20);
      if (n >= 30 && n <= 39) OpDecrementRegister(k, n - 30);
      break;
  }
}

void OpSignum(Korva& k) {
  MachineState& m = k.machine;
  for (std::size_t i = 0; i <= 9; ++i) m.display.D[i].Glyph = kBlankDigitGlyph;
  m.display.Virgule.Visible = false;
  k.changes.Touch(View::Display);
  k.host.SleepMs(k.shell.TempoMs / 2);
  m.XRegister = m.XRegister > 0 ? 1 : m.XRegister < 0 ? -1 : 0;
}

void OpVariance(Korva& k) {
  MachineState& m = k.machine;
  const double r3 = ReadRegister(k, 3);
  const double meanX = CheckedQuotient(ReadRegister(k, 4), r3), meanY = CheckedQuotient(ReadRegister(k, 1), r3);
  m.TRegister = NormalizedResult(k, CheckedQuotient(ReadRegister(k, 5), r3) - meanX * meanX);
  m.XRegister = NormalizedResult(k, CheckedQuotient(ReadRegister(k, 2), r3) - meanY * meanY);
}

void OpSlopeIntercept(Korva& k) {
  const Regression r = LinearRegression(k);
  k.machine.TRegister = NormalizedResult(k, r.slope);
  k.machine.XRegister = NormalizedResult(k, r.intercept);
}

void OpCorrelation(Korva& k) {
  const double r1 = ReadRegister(k, 1), r2 = ReadRegister(k, 2), r3 = ReadRegister(k, 3), r4 = ReadRegister(k, 4), r5 = ReadRegister(k, 5), r6 = ReadRegister(k, 6);
  const double sxy = Checked(r6 - CheckedQuotient(r4 * r1, r3));
  const double sxx = Checked(r5 - CheckedQuotient(r4 * r4, r3));
  const double syy = Checked(r2 - CheckedQuotient(r1 * r1, r3));
  k.machine.XRegister = NormalizedResult(k, CheckedQuotient(sxy, Checked(std::sqrt(Checked(sxx * syy)))));
}

void OpEstimateY(Korva& k) {
  const Regression r = LinearRegression(k);
  k.machine.XRegister = NormalizedResult(k, r.slope * k.machine.XRegister + r.intercept);
}

void OpEstimateX(Korva& k) {
  const Regression r = LinearRegression(k);
  k.machine.XRegister = NormalizedResult(k, CheckedQuotient(k.machine.XRegister - r.intercept, r.slope));
}

void OpFlag7IfNoError(Korva& k) {
  if (!k.machine.RunErrorPending) k.program.CalculatorFlags[7] = 1;
}

void OpFlag7IfError(Korva& k) {
  if (k.machine.RunErrorPending) k.program.CalculatorFlags[7] = 1;
}

void OpIncrementRegister(Korva& k, int r) {
  const int i = MapRegisterIndex(k, r);
  WriteDataRegister(k, i, Checked(ReadDataRegister(k, i) + 1));
}

void OpDecrementRegister(Korva& k, int r) {
  const int i = MapRegisterIndex(k, r);
  WriteDataRegister(k, i, Checked(ReadDataRegister(k, i) - 1));
}

void OpShowColumnIndicators(Korva& k) {
  const int top = ToInteger16(k.machine.XRegister);
  auto& labels = k.machine.display.LblAffich;
  for (int i = 0; i <= 9; ++i) {
    Control& label = labels[static_cast<std::size_t>(i)];
    label.Caption = std::to_string(top - (9 - i));
    label.Visible = true;
  }
  k.changes.Touch(View::Display);
}

void OpHideColumnIndicators(Korva& k) {
  for (Control& label : k.machine.display.LblAffich) label.Visible = false;
  k.changes.Touch(View::Display);
}

void OpRandomNumber(Korva& k) {
  const double r = k.host.Random();
  k.machine.XRegister = r >= 0 && r < 1 ? r : 0;
}

void OpShowRegisterOffset(Korva& k) { k.machine.XRegister = k.machine.RegisterOffset; }

void OpSetRegisterOffset(Korva& k) { k.machine.RegisterOffset = ToInteger16(k.machine.XRegister); }

}  // namespace korva
