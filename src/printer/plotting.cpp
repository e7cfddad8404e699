#include "printer/plotting.h"

#include <cmath>
#include <vector>

#include "base/number_rules.h"
#include "config/sounds.h"
#include "core/korva.h"
#include "instructions/op_handlers.h"
#include "machine/calculator_error.h"
#include "printer/paper.h"
#include "printer/printout.h"

namespace korva {

namespace {

// One dot to draw in the next row.
struct PendingDot {
  int Column;
  PlotColour Colour;
};

constexpr PlotColour kCurveColours[] = {PlotColour::Black, PlotColour::Red, PlotColour::Blue, PlotColour::Green,
                                        PlotColour::Magenta};

Control& Strip(Korva& k) { return k.shell.layout.Plotter; }

// The column Int(v)+1; a calculator error when its place on the strip (column × 27 twips)
// leaves the 16-bit range.
int StripColumn(std::optional<int> whole) {
  const int column = CheckedInteger(whole) + 1;
  const int place = column * kPlotGridTwips;
  if (place < -32768 || place > 32767) throw CalculatorError();
  return column;
}

// A hidden strip starts empty where each new row shows just above the printer, on a paper
// reset and centred.
void StartStripIfHidden(Korva& k) {
  if (Strip(k).Visible) return;
  CloseSidePanelsForPrinting(k);
  k.program.call.PrintStopFlag = false;
  ResetPaperTape(k);
  k.printer.paper.Tape.Alignment = PaperAlignment::Centred;
  Control& c = Strip(k);
  c.Top = PaperCutTop(k);
  c.Visible = true;
  PlotterStrip& s = k.printer.plotter.Strip;
  s.Dots.clear();
  s.RowCount = 0;
  s.PenWidth = k.printer.PlotterLineWidth + 1;
  k.changes.Touch(View::Paper);
}

// One row of the strip with these dots, drawn in order; the printer's sound before the dots
// or after them, or none.
enum class RowSound { Before, After, None };

void PlotRow(Korva& k, const std::vector<PendingDot>& dots, RowSound sound) {
  StartStripIfHidden(k);
  Control& c = Strip(k);
  if (c.Top + c.Height < PrinterTopForLayout(k)) {
    k.program.call.PrintStopFlag = true;
    throw CalculatorError();
  }
  PlotterStrip& s = k.printer.plotter.Strip;
  const int row = ++s.RowCount;
  // The strip grows upwards: its bottom stays, so the new row shows where the last one did.
  c.Height += kPlotGridTwips;
  c.Top -= kPlotGridTwips;
  if (sound == RowSound::Before) PlayEventSound(k, kSoundPrinter);
  for (const PendingDot& d : dots) s.Dots.push_back({row, d.Column, d.Colour});
  if (sound == RowSound::After) PlayEventSound(k, kSoundPrinter);
  k.changes.Touch(View::Paper);
  k.host.ProcessEvents();
  k.program.call.PrintStopFlag = true;
}

}  // namespace

std::optional<std::string> PlotPointLine(double x) {
  if (!(x >= 0 && x < kPlotLineColumns)) return std::nullopt;
  std::string line(kPlotLineColumns, ' ');
  line[static_cast<std::size_t>(std::floor(x))] = '*';
  return line;
}

int PlotPointCount(const Korva& k) { return k.printer.plotter.Strip.RowCount; }

std::uint32_t PlotColourRgb(PlotColour c) {
  switch (c) {
    case PlotColour::Black: return 0x000000;
    case PlotColour::Red: return 0x0000FF;
    case PlotColour::Blue: return 0xFF0000;
    case PlotColour::Green: return 0x3CC83C;
    case PlotColour::Magenta: return 0xFF00FF;
  }
  return 0x000000;
}

void HidePlotterStrip(Korva& k) {
  Control& c = Strip(k);
  if (!c.Visible) return;
  c.Visible = false;
  k.changes.Touch(View::Paper);
}

// OP 07: the line cannot be stopped; a column off the paper is an error once the printout
// has begun, and the printout still closes the printer channel.
void OpPlotPointOnPaper(Korva& k) {
  Printout p(k, PrintoutKind::Unstoppable);
  const std::optional<std::string> line = PlotPointLine(k.machine.XRegister);
  if (!line) throw CalculatorError();
  p.Line(*line, 500);
}

void OpSetCurveValue(Korva& k, int slot) {
  k.printer.plotter.CurveValues[static_cast<std::size_t>(slot)] = CheckedInteger(NearestEven16(k.machine.XRegister));
}

void OpPlotOneCurve(Korva& k) {
  const int x = StripColumn(WholePart16(k.machine.XRegister));
  PlotRow(k, {{x, PlotColour::Black}}, RowSound::Before);
}

void OpPlotTwoCurves(Korva& k) {
  const int x = StripColumn(WholePart16(k.machine.XRegister));
  const int t = StripColumn(WholePart16(k.machine.TRegister));
  PlotRow(k, {{x, PlotColour::Black}, {t, PlotColour::Red}}, RowSound::Before);
}

// OP 79: curve 5 first, curve 1 last, then the sound; a count outside 1 to 5 adds an empty
// row in silence.
void OpPlotColouredCurves(Korva& k) {
  const std::array<int, 6>& v = k.printer.plotter.CurveValues;
  std::vector<PendingDot> dots;
  const bool drawn = v[0] >= 1 && v[0] <= 5;
  if (drawn) {
    for (int curve = v[0]; curve >= 1; --curve)
      dots.push_back({StripColumn(v[static_cast<std::size_t>(curve)]), kCurveColours[curve - 1]});
  }
  PlotRow(k, dots, drawn ? RowSound::After : RowSound::None);
}

}  // namespace korva
