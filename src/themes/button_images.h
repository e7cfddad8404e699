// The pictures of the main window's picture buttons: the module slot, the module
// parameters button, the logo, the speaker (on and off), the printer's CUT, STOP, trace
// settings and ADV buttons, and the TRACE switch (on and off).
//
// Each button shows its built-in picture, unpacked from the resource archive, unless the
// look names a picture of its own (k.themes.buttons, full paths). An override that is
// missing or is no picture leaves the built-in one. The result is k.themes.pictures.
#pragma once

#include <string>

namespace korva {

class Korva;

// Sets every button's picture and the ADV button's side, then lets the window repaint.
// Calling it again after a setting was emptied restores that button's built-in picture.
void LoadButtonImages(Korva& k);

// The speaker's picture for the sound switch's state, and the TRACE switch's for TraceOn.
const std::string& SpeakerPicture(const Korva& k);
const std::string& TraceSwitchPicture(const Korva& k);

// Where ADV stands in the printer: the left well, or the right one (PositAdv "R").
inline constexpr int kAdvanceLeftWell = 330;
inline constexpr int kAdvanceRightWell = 4300;

}  // namespace korva
