// The text generator Tavrond, a sibling tool beside the program (ALT G and the menus).
#pragma once

#include <string>

namespace korva {

class Korva;

// Where the text generator is: "Tavrond" in the program folder. The menus offer it only
// when that file is there.
std::string TextGeneratorPath(const Korva& k);

// ALT G: the error blink stops and the text generator starts without arguments, the
// calculator going on at once. A generator that cannot start is passed over in silence.
// Nothing in learn mode.
void LaunchTextGenerator(Korva& k);

}  // namespace korva
