#include "skins/face_design.h"

#include <string>

#include "shell/korva.h"

namespace korva {

namespace {

void Place(Control& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

// The display's cells, run indicator, minus and point are placed by the machine itself;
// the face adds the places of its labels and lamps.
void PlaceDisplay(DisplayControls& d) {
  for (auto& label : d.LblAffich) label.Height = 210;
  Place(d.Indicateur0, 4930, 540, 360, 480);
  Place(d.Indicateur1, 950, 1205, 600, 240);
  Place(d.Indicateur2, 1650, 1205, 600, 240);
  Place(d.Indicateur3, 2500, 1205, 2300, 240);
  Place(d.ChpSaisie, 2500, 1205, 2300, 240);
  d.ChpSaisie.Visible = false;
  Place(d.LabelRPN, 340, 1205, 560, 240);

  // The lamps stand on the keyboard in the gaps of the key rows: the angle units right of
  // the DEG, RAD and GRD labels, ENG and FIX beside their labels above row 4.
  constexpr int kLampSide = 105;
  for (std::size_t i = 0; i < d.Lum.size(); ++i) {
    Place(d.Lum[i], 4775, 3705 + 680 * static_cast<int>(i), kLampSide, kLampSide);
  }
  d.LumEE.Left = 2170;
  d.LumEE.Width = d.LumEE.Height = kLampSide;
  Place(d.LumFix, 2860, kLumEeEngTop, kLampSide, kLampSide);
  Place(d.LabFix, 2985, 2975, 195, 210);
}

}  // namespace

void EnsureFaceDesign(Korva& k) {
  if (k.skins.FaceDesignPlaced) return;
  k.skins.FaceDesignPlaced = true;
  PlaceDisplay(k.machine.display);
}

}  // namespace korva
