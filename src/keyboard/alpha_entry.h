// The alphanumeric entry mode: the calculator keys type characters by their codes.
#pragma once

namespace korva {

class Korva;

// One key (KeyCode) in the alphanumeric mode.
void AlphaKeyEntry(Korva& k);

}  // namespace korva
