// The themes that come with the program: korva.img holds them under "Themes/", with the
// pictures they name under "Wallpapers/" and "Printers/". Each is put into the resource
// folder of its kind when that folder does not hold a file of its name yet, so a theme the
// user changed or replaced is never written over.
#pragma once

namespace korva {

class Korva;

// Copies the missing shipped themes and their pictures into the Themes, Wallpapers and
// Printers folders. Failures are silent: the program then goes without them.
void InstallOwnThemes(Korva& k);

}  // namespace korva
