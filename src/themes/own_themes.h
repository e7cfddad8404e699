// The themes and skins that come with the program: korva.img holds them under "Themes/",
// with the pictures they name under "Wallpapers/" and "Printers/", and our own skins (their
// pictures and settings files) under "Skins/". Each file is put into the resource folder of
// its kind when that folder does not hold a file of its name yet, so a theme or skin file
// the user changed or replaced is never written over.
#pragma once

namespace korva {

class Korva;

// Copies the missing shipped themes, their pictures and our own skins into the Themes,
// Wallpapers, Printers and Skins folders. Failures are silent: the program then goes without them.
void InstallOwnThemes(Korva& k);

}  // namespace korva
