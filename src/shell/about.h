// The About content: the parameters panel's About page Fenetre(0) and the About window
// that a narrow main window shows instead, both painted from one model.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korva {

class Korva;

// What the About page shows, derived from the calculator each time it is painted. Colours
// are 0x00BBGGRR.
struct AboutPageModel {
  std::string Lang12;           // the title (language line 12)
  std::string Label15;          // the program's name, large
  std::string Lang14;           // the subtitle (language line 14)
  std::string Label18;          // "Version " and the version date
  std::string CheckUpd;         // the update button's caption
  std::uint32_t BackColor = 0;  // Fenetre(0)
  std::uint32_t TextColor = 0;  // Lang(12), Lang(14), Label18
  std::uint32_t NameColor = 0;  // Label15

  bool operator==(const AboutPageModel&) const = default;
};

// The About page of the calculator now: its texts from the language file applied (built-in
// ones otherwise), its colours from the theme's panel colours, the name in red.
AboutPageModel AboutPage(const Korva& k);

// The pictures of the About page, members of the resource archive: Picture22 (720 x 720
// twips) and Picture32 (1260 x 1260 twips).
inline constexpr std::array<const char*, 2> kAboutPictures{"about_calc.bmp", "about_card.bmp"};

// ALT ?, the main menu's and the ALT menu's About: in a narrow window (widths 1 and 2) the
// About window; in the full width the panel's About button, which opens the parameters
// panel on its About page or closes the panel. Nothing in learn mode.
void ShowAbout(Korva& k);

// The About window itself (the tray's About when the window is minimised or narrow).
void ShowAboutWindow(Korva& k);

}  // namespace korva
