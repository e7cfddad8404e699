#include "skins/face_design.h"

#include <string>

#include "core/korva.h"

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
  // The library-program label takes the run indicator's place, which shows only while
  // a program runs, when the label is hidden.
  Place(d.Indicateur0, 300, 560, 600, 480);
  Place(d.Indicateur1, 950, 1205, 600, 240);
  Place(d.Indicateur2, 1650, 1205, 600, 240);
  Place(d.Indicateur3, 2500, 1205, 2300, 240);
  Place(d.ChpSaisie, 2500, 1205, 2300, 240);
  d.ChpSaisie.Visible = false;
  Place(d.LabelRPN, 340, 1205, 560, 240);

  // The lamps stand in the wells that the built-in keyboard leaves for them in the gaps of
  // the key rows, left of their legends: ENG and FIX (with its digit) above row 4, the
  // angle units above the multiply, minus and plus keys.
  for (std::size_t i = 0; i < d.Lum.size(); ++i) {
    Place(d.Lum[i], 4085, 3710 + 680 * static_cast<int>(i), 90, 90);
  }
  d.LumEE.Left = 1490;
  d.LumEE.Width = 90;
  d.LumEE.Height = 90;
  Place(d.LumFix, 2345, kLumEeEngTop, 80, 90);
  Place(d.LabFix, 2440, 2990, 100, 170);
}

}  // namespace

void EnsureFaceDesign(Korva& k) {
  if (k.skins.FaceDesignPlaced) return;
  k.skins.FaceDesignPlaced = true;
  PlaceDisplay(k.machine.display);
  k.changes.Touch(View::Display);
}

}  // namespace korva
