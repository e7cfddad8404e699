// Reading the settings into the calculator at start-up and after the special parameters
// (config/save_configuration.h writes them back at exit).
#pragma once

#include <string>

namespace korva {

class Korva;

// Migrates older keys, then reads every setting of the main window and the calculator from
// one reading of the store, in a fixed order, each with its catalogue rule and default, and
// applies it at once to its variable or control. Nothing is reported. From the wallpaper
// on, a step that fails is skipped; a number too large for its variable keeps what the
// variable held there, while before it such a number takes the key's default. Run again,
// it applies every value again (an absent Mode keeps the mode in use).
void LoadConfiguration(Korva& k);

// The window's wallpaper: a stored name (resolved in the Wallpapers folder) or a full path;
// blank for none. A picture that is not there leaves the window's picture as it was.
void SetWallpaper(Korva& k, const std::string& name);

// The card drawer's open and save buttons, and its "with the data" box, by whether the
// data box is offered (k.skins.CardDataOffered).
void PlaceCardDrawerButtons(Korva& k);

}  // namespace korva
