#include "machine/machine_state.h"

#include <string>

#include "machine/display_layout.h"

namespace korva {

MachineState::MachineState() {
  // The display of the built-in face until a skin sizes it: cells 360 x 720 twips, the
  // run indicator 330 x 600, the point 60 x 60, showing "0.".
  DisplayControls& d = display;
  for (LedCell& cell : d.D) {
    cell.Top = 420;
    cell.Width = 360;
    cell.Height = 720;
    cell.Glyph = kBlankDigitGlyph;
  }
  d.D[9].Glyph = 0;
  d.D[11].Glyph = LetterGlyph(0);
  d.IndicEXE.Left = 340;
  d.IndicEXE.Width = 330;
  d.IndicEXE.Height = 600;
  d.IndicEXE.Visible = false;
  d.moins.Top = 420;
  d.moins.Width = 360;
  d.moins.Height = 720;
  d.moins.Visible = false;
  d.Virgule.Top = 950;
  d.Virgule.Width = 60;
  d.Virgule.Height = 60;
  for (size_t i = 0; i < d.LblAffich.size(); ++i) {
    d.LblAffich[i].Caption = std::to_string(i + 1);
    d.LblAffich[i].Visible = false;
  }
  d.LumEE.Top = kLumEeParkedTop;
  d.LumEE.Visible = false;
  d.LumFix.Visible = false;
  d.LabFix.Visible = false;
  d.Lum[1].Visible = false;
  d.Lum[2].Visible = false;
  d.LabelRPN.Caption = "RPN";
  d.LabelRPN.Visible = false;

  LayoutDisplayForMode(*this, "NN");
  PlaceDecimalPoint(*this, 1, 9);
  PositionMinusSign(*this, 9);
}

}  // namespace korva
