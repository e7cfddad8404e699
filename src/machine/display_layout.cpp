/*
 * Works out where the display's cells, sign, point and labels stand, measuring from the run
 * indicator in steps of the width of D(11). The layout routines record their choice in
 * ScientificLayout, which PositionMinusSign reads for its fallback. The sign and the point take
 * their places from the cells, so the layout must come first, and for the sign the glyphs too.
 */
#include "machine/display_layout.h"

#include <algorithm>
#include <cmath>

#include "core/korva.h"

namespace korva {

namespace {

int Round(double twips) { return static_cast<int>(std::lround(twips)); }

void PlaceIndicatorLabels(DisplayControls& d) {
  if (d.D[0].Width < 300) {
    // Narrow digits: the labels follow the run indicator.
    d.Indicateur1.Left = std::min(d.IndicEXE.Left + d.IndicEXE.Width + 80, 2600);
    d.Indicateur2.Left = d.Indicateur1.Left + 600;
    d.Indicateur3.Left = d.Indicateur1.Left + 1050;
    d.Indicateur3.Width = 1500;
  } else {
    d.Indicateur1.Left = 950;
    d.Indicateur2.Left = 1650;
    d.Indicateur3.Left = 2500;
    d.Indicateur3.Width = 2300;
  }
}

// D(10) and D(11) sometimes stand on a digit cell (D(10) on D(7) in the normal layout,
// D(11) on D(7) in the scientific one); there they lie beneath it and are not seen. A cell
// beneath a digit is hidden, so that painting the cells in any order shows the digit.
void HideCellsUnderDigits(DisplayControls& d) {
  // Only equal left edges count as covered, and a cell that shares none becomes visible again, so
  // this must follow the last move of the cells.
  for (size_t extra : {size_t{10}, size_t{11}}) {
    bool under = false;
    for (size_t i = 0; i <= 9; ++i) under = under || d.D[i].Left == d.D[extra].Left;
    d.D[extra].Visible = !under;
  }
}

}  // namespace

int DisplayOrigin(const MachineState& m) {
  const Control& run = m.display.IndicEXE;
  return Round(run.Left + run.Width + 290.0 * run.Width / 330.0);
}

void LayoutDisplayDigits(MachineState& m) {
  DisplayControls& d = m.display;
  d.IndicEXE.Top = d.D[11].Top + d.D[11].Height - d.IndicEXE.Height;

  const int origin = DisplayOrigin(m);
  const int w = d.D[11].Width;
  for (int i = 0; i <= 9; ++i) d.D[static_cast<size_t>(i)].Left = origin + w * (i + 1);
  if (m.EeMode) {
    // Each cell takes its left neighbour's old place, so the loop runs downwards; upwards, all
    // would land on D(0). D(8) and D(9) stay at 9w and 10w, which leaves 8w free for D(10).
    for (size_t i = 7; i >= 1; --i) d.D[i].Left = d.D[i - 1].Left;
    d.D[0].Left -= w;
  }
  for (size_t i = 0; i <= 9; ++i) {
    d.LblAffich[i].Left = d.D[i].Left;
    d.LblAffich[i].Width = d.D[i].Width;
  }
  d.D[10].Left = d.D[8].Left - d.D[8].Width;
  d.D[11].Left = d.D[0].Left - d.D[0].Width;
  PlaceIndicatorLabels(d);
  HideCellsUnderDigits(d);
  m.ScientificLayout = m.EeMode;
}

void LayoutDisplayForMode(MachineState& m, const std::string& layout) {
  DisplayControls& d = m.display;
  const int origin = DisplayOrigin(m);
  const int w = d.D[11].Width;
  // D(8) to D(10) are not moved here: LayoutDisplayDigits gives them the same places in both
  // layouts.
  if (layout == "EE") {
    d.moins.Left = origin - w;
    d.D[11].Left = origin + 7 * w;
    for (int i = 0; i <= 7; ++i) {
      d.D[static_cast<size_t>(i)].Left = origin + w * i;
      d.LblAffich[static_cast<size_t>(i)].Left = origin + w * i;
    }
    HideCellsUnderDigits(d);
    m.ScientificLayout = true;
    return;
  }
  d.moins.Left = origin;
  d.D[11].Left = origin;
  // LayoutDisplayDigits chooses its layout by EeMode, so the mode is off during the call and
  // restored after it; ScientificLayout stays false.
  const bool eeMode = m.EeMode;
  m.EeMode = false;
  LayoutDisplayDigits(m);
  m.EeMode = eeMode;
}

void PositionMinusSign(MachineState& m, int cell) {
  DisplayControls& d = m.display;
  for (int i = std::min(cell, 11); i >= 0; --i) {
    if (d.D[static_cast<size_t>(i)].Glyph == kBlankDigitGlyph) {
      d.moins.Left = d.D[static_cast<size_t>(i)].Left;
      return;
    }
  }
  // With no blank cell the sign goes one width left of D(0), which stands at origin + w normally
  // and at the origin in the scientific layout.
  const int origin = DisplayOrigin(m);
  d.moins.Left = m.ScientificLayout ? origin - d.D[11].Width : origin;
}

void PlaceDecimalPoint(MachineState& m, int cell, int count) {
  DisplayControls& d = m.display;
  const int w = d.D[0].Width;
  const Control& from = d.D[static_cast<size_t>(std::clamp(cell, 0, 11))];
  // With w = 360, cell 1 and count 3 the point lands 1080 - 30 = 1050 right of D(1), just inside
  // the right edge of D(3).
  d.Virgule.Left = from.Left + Round(count * w - 30.0 * w / 360.0);
}

void LayoutDisplayDigits(Korva& k) { LayoutDisplayDigits(k.machine); }
void LayoutDisplayForMode(Korva& k, const std::string& layout) { LayoutDisplayForMode(k.machine, layout); }
void PositionMinusSign(Korva& k, int cell) { PositionMinusSign(k.machine, cell); }
void PlaceDecimalPoint(Korva& k, int cell, int count) { PlaceDecimalPoint(k.machine, cell, count); }

}  // namespace korva
