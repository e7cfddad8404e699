#include "machine/op_functions.h"

#include <cmath>
#include <cstdint>
#include <exception>

#include "base/number_rules.h"

#include "instructions/op_handlers.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "machine/rpn_stack.h"
#include "core/korva.h"

namespace korva {

namespace {

// CInt: to the nearest whole number, halves to even, as a 16-bit integer.
int ToInteger16(double v) { return CheckedInteger(NearestEven16(v)); }

// The six statistics registers as Sigma+ fills them, each through the register offset.
struct StatisticsSums {
  double sumY, sumY2, n, sumX, sumX2, sumXY;
};

StatisticsSums ReadStatisticsSums(const Korva& k) {
  return {ReadRegister(k, 1), ReadRegister(k, 2), ReadRegister(k, 3),
          ReadRegister(k, 4), ReadRegister(k, 5), ReadRegister(k, 6)};
}

// The slope of the linear regression of y (the display values) on x (the t values), not
// normalised: the estimates take it as it comes out.
double RegressionSlope(const StatisticsSums& s) {
  return CheckedQuotient(Checked(s.sumXY - CheckedQuotient(s.sumX * s.sumY, s.n)),
                         Checked(s.sumX2 - CheckedQuotient(s.sumX * s.sumX, s.n)));
}

double RegressionIntercept(const StatisticsSums& s, double slope) {
  return CheckedQuotient(Checked(s.sumY - slope * s.sumX), s.n);
}

// The line of the estimates: its slope as it comes out, and the intercept from that slope.
struct RegressionLine {
  double slope;
  double intercept;
};

RegressionLine RegressionOf(const StatisticsSums& s) {
  const double slope = RegressionSlope(s);
  return {slope, RegressionIntercept(s, slope)};
}

// n times the population variance of the data whose sum and sum of squares are given:
// the sum of the squared deviations from the mean. Rounding can leave it below zero for
// data that are all nearly equal; it then has no root, which is a calculator error.
double SquaredDeviations(double n, double sum, double sumSquares) {
  const double d = Checked(sumSquares - CheckedQuotient(sum * sum, n));
  if (d < 0) throw CalculatorError();
  return d;
}

// x shown before the sign's blink, without touching the RPN stack: the display at the end
// of the OP is the one that lifts it (or not), as after any other OP.
void DisplayWithoutLift(Korva& k) {
  if (!RpnActive(k)) {
    DisplayNumber(k, k.machine.XRegister);
    return;
  }
  MachineState& m = k.machine;
  const auto stack = m.PileRPN;
  const double t = m.TRegister;
  const int noLift = m.ParenLevelOrNoLift;
  DisplayNumber(k, m.XRegister);
  m.PileRPN = stack;
  m.TRegister = t;
  m.ParenLevelOrNoLift = noLift;
}

// One step of the OP 51 generator (splitmix64): a full-period sequence of 64-bit values
// whose every step mixes all the bits of the state.
std::uint64_t NextRandomBits(MachineState::RandomGenerator& g) {
  std::uint64_t z = (g.state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The seed of the OP 51 generator: the host's random source mixed with its clock.
std::uint64_t RandomSeed(Korva& k) {
  double r = k.host.Random();
  if (!(r >= 0 && r < 1)) r = 0;
  const auto bits = static_cast<std::uint64_t>(std::ldexp(r, 53));
  return bits ^ (static_cast<std::uint64_t>(k.host.NowMs()) << 11);
}

void RunOpFunction(Korva& k, int n) {
  MachineState& m = k.machine;
  switch (n) {
    case 0: OpClearPrintRegisters(k); break;
    case 1: case 2: case 3: case 4: OpLoadPrintRegister(k, n); break;
    case 5: OpPrintPrintRegisters(k); break;
    case 6: OpPrintXWithRegister4(k); break;
    case 7: OpPlotPointOnPaper(k); break;
    case 8: OpPrintLabelList(k); break;
    case 9: OpCopyLibraryProgram(k); break;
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
    case 69: OpSelectLibraryModule(k); break;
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
    case 98: OpPrintState(k); break;
    case 99: OpPrintHelpTable(k); break;
    default:
      if (n >= 20 && n <= 29) OpIncrementRegister(k, n - 20);
      if (n >= 30 && n <= 39) OpDecrementRegister(k, n - 30);
      break;
  }
}

}  // namespace

void ExecuteOpFunction(Korva& k, int n) {
  try {
    RunOpFunction(k, n);
  } catch (const CalculatorError&) {
    throw;
  } catch (const std::exception&) {
    // Whatever else goes wrong inside an OP ends it as the calculator's error does, with
    // what it changed before left changed.
    throw CalculatorError();
  }
}

void OpSignum(Korva& k) {
  MachineState& m = k.machine;
  m.XRegister = m.XRegister > 0 ? 1 : m.XRegister < 0 ? -1 : 0;
  // The result blinks off once: shown, its digits and point dark for half a Tempo (the
  // minus sign stays as drawn), then shown again by the end of the OP.
  DisplayWithoutLift(k);
  if (DisplayRefreshAllowed(k)) {
    for (std::size_t i = 0; i <= 9; ++i) m.display.D[i].Glyph = kBlankDigitGlyph;
    m.display.Virgule.Visible = false;
    k.changes.Touch(View::Display);
  }
  // Painted before the wait, or the dark phase would never be seen.
  k.host.ProcessEvents();
  k.host.SleepMs(k.shell.TempoMs / 2);
}

void OpVariance(Korva& k) {
  const StatisticsSums s = ReadStatisticsSums(k);
  const double meanX = CheckedQuotient(s.sumX, s.n);
  k.machine.TRegister = NormalizedResult(k, CheckedQuotient(s.sumX2, s.n) - meanX * meanX);
  const double meanY = CheckedQuotient(s.sumY, s.n);
  k.machine.XRegister = NormalizedResult(k, CheckedQuotient(s.sumY2, s.n) - meanY * meanY);
}

void OpSlopeIntercept(Korva& k) {
  const StatisticsSums s = ReadStatisticsSums(k);
  k.machine.TRegister = NormalizedResult(k, RegressionSlope(s));
  // The intercept goes with the slope as t shows it, so that t x + b gives back y.
  k.machine.XRegister = NormalizedResult(k, RegressionIntercept(s, k.machine.TRegister));
}

void OpCorrelation(Korva& k) {
  const StatisticsSums s = ReadStatisticsSums(k);
  // From the sums of deviations rather than from the means, so that data on a straight
  // line give exactly 1 or -1.
  const double xx = SquaredDeviations(s.n, s.sumX, s.sumX2);
  const double yy = SquaredDeviations(s.n, s.sumY, s.sumY2);
  const double xy = Checked(s.sumXY - CheckedQuotient(s.sumX * s.sumY, s.n));
  k.machine.XRegister = NormalizedResult(k, CheckedQuotient(xy, std::sqrt(Checked(xx * yy))));
}

void OpEstimateY(Korva& k) {
  const RegressionLine line = RegressionOf(ReadStatisticsSums(k));
  k.machine.XRegister = NormalizedResult(k, line.slope * k.machine.XRegister + line.intercept);
}

void OpEstimateX(Korva& k) {
  const RegressionLine line = RegressionOf(ReadStatisticsSums(k));
  k.machine.XRegister = NormalizedResult(k, CheckedQuotient(k.machine.XRegister - line.intercept, line.slope));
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
  MachineState::RandomGenerator& g = k.machine.OpRandom;
  if (!g.seeded) {
    g.state = RandomSeed(k);
    g.seeded = true;
  }
  // The top 53 bits as a fraction: every value a multiple of 2^-53, below 1.
  k.machine.XRegister = std::ldexp(static_cast<double>(NextRandomBits(g) >> 11), -53);
}

void OpShowRegisterOffset(Korva& k) { k.machine.XRegister = k.machine.RegisterOffset; }

void OpSetRegisterOffset(Korva& k) {
  // The offset is kept within one turn of the partition's registers (its sign kept), so
  // that the single wrap of a register number always lands on a register of the partition.
  const int registers = k.program.partition.LastDataRegister + 1;
  k.machine.RegisterOffset = ToInteger16(k.machine.XRegister) % registers;
}

void OpPrintState(Korva& k) {
  const double x = k.machine.XRegister;
  if (x == 0) {
    OpPrintFlags(k);
  } else if (x == 1) {
    OpPrintPrintRegisterValues(k);
  } else if (x == 2) {
    OpPrintHirRegisters(k);
  } else {
    OpPrintOp98Help(k);
  }
}

void OpPrintHelpTable(Korva& k) {
  const double x = k.machine.XRegister;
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
}

}  // namespace korva
