// Moving or copying a resource folder to the new name the user gave it, with the progress
// strip the special parameters form shows while the files go.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// What the form's options ask for a renamed folder: nothing, a copy, or a move ("replace
// old one").
enum class RelocationMode : unsigned char { None, Copy, Move };

// The progress strip: its caption and the left edge of its moving image (twips, -3000 at
// the start, 20 further each step, back at -3000 after 150 steps).
struct RelocationProgress {
  bool Visible = false;
  std::string Message;
  int ImageLeft = -3000;
};

// The folder a typed name means: an absolute path as it stands, anything else inside the
// data folder; blanks around it ignored.
std::string RelocationTarget(const Korva& k, std::string_view typed);

// Relocates resource folder `index` (1..10) to the typed name as `mode` says, advancing
// `progress` and letting the window repaint as it goes. False when the work stopped on a
// failure (the user is told; nothing that was not copied and verified is deleted); the
// caller then keeps the folder's old name.
bool UpdateDir(Korva& k, int index, std::string_view typed, RelocationMode mode,
               RelocationProgress& progress);

}  // namespace korva
