// Puts the texts of the chosen language file on the main window.
#pragma once

namespace korva {

class Korva;

// Reads the language file of LanguageCode and gives each line that names a caption of the
// main window to its control(s); a missing or unreadable file changes nothing. A language
// other than French also swaps the buttons whose pictures carry French words for the
// others. Run at start-up after the settings are loaded and when a language is chosen.
void ApplyLanguageFile(Korva& k);

// Puts the captions the language files gave (k.config.language) on the controls that show
// them; the controls the files gave nothing keep their built-in captions.
void ShowLanguageCaptions(Korva& k);

}  // namespace korva
