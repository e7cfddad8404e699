// The captions the language file gave the main window and its menus.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace korva {

// What the language files applied so far gave each caption of the main window, its pop-up
// menus and its hidden holder forms; nothing where no file gave a text, so the control keeps
// its built-in caption. A later file writes over what it gives and leaves the rest, so a
// line missing from the new language keeps the previous one's text. Controls show these
// texts; nothing reads them back as settings.
struct LanguageCaptions {
  using Text = std::optional<std::string>;

  // The labels Lang(0) .. Lang(65).
  std::array<Text, 66> Lang;
  // The command buttons Cde_Enreg (save), Cde_Ouvrir (open) and A_Enter.
  Text Cde_Enreg, Cde_Ouvrir, A_Enter;
  // The words of the nineteen yes/no pairs: option 0 (yes) and option 1 (no).
  Text Yes, No;
  // The check boxes Check1 ("with the data"), Check2 (load at start) and SkAper.
  Text Check1, Check2, SkAper;
  // The items of the main pop-up menu mnu(0..19), of the theme menu mTheme(0..4), of the
  // favourites menu mFav(0..2), of the tray menu mTray(0..4) and of the browser menu
  // mnB(0..3).
  std::array<Text, 20> mnu;
  std::array<Text, 5> mTheme;
  std::array<Text, 3> mFav;
  std::array<Text, 5> mTray;
  std::array<Text, 4> mnB;
  // The holder form of the SHIFT ALT menu: its labels Titre, titre2 and Avec, the sixteen
  // labels Label1 .. Label16 (index 0 unused) from which the menu items are made, and the
  // item mnuSP(11).
  Text SkTitre, SkTitre2, SkAvec;
  std::array<Text, 17> SkLabel;
  Text mnuSP11;

  // The buttons whose built-in pictures carry French words (Picture28, Picture29, Picture6,
  // Picture15, Picture7, Picture8) show the other pictures: set once a language other than
  // French has been applied, and kept for the rest of the run.
  bool OtherLanguagePictures = false;

  bool operator==(const LanguageCaptions&) const = default;
};

}  // namespace korva
