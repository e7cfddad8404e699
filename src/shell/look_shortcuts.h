// The short ways of the main window to change its look without the settings pages:
//   - the skin command (ALT Z): the skin gallery, or the skin chooser strip when previews
//     are off or the window is narrowed (skins/skin_strip.h);
//   - the theme menu mnTh (ALT H, or a click on the logo): choose a theme, save the look as
//     a theme, choose the button pictures, through the themes chooser;
//   - SHIFT ALT D: the look on the window becomes the default look of the entry mode, which
//     the resets of the gallery and of the themes chooser go back to.
// The wallpaper button of the background toolbar is the themes chooser's own
// (WallpaperButtonClick).
#pragma once

#include <array>
#include <string>

namespace korva {

class Korva;

// The theme menu's built-in captions: items 0, 2 and 4 (1 and 3 are separators).
inline constexpr const char* kChooseThemeCaption = "Choisir un thème...";
inline constexpr const char* kSaveThemeCaption = "Enregistrer le thème...";
inline constexpr const char* kChooseButtonsCaption = "Choisir les boutons...";

// Where the theme menu pops up: ALT H at the window's right (its width less this), the logo
// beside the logo; both this far down (twips).
inline constexpr int kThemeMenuFromRight = 3780;
inline constexpr int kThemeMenuLogoLeft = 9600;
inline constexpr int kThemeMenuTop = 300;

// ALT Z: nothing in learn mode or when the Skins folder lists no skin. With previews on in
// the full width, the gallery: the skin chosen there goes on the face (closing it without a
// choice leaves the skin, and takes a keyboard cover off). Otherwise the strip is shown, or
// hidden when it is shown.
void ChooseSkin(Korva& k);

// ALT H: the theme menu at the top right, outside learn mode.
void PopupThemeMenu(Korva& k);
// TIlogo Click: the theme menu beside the logo, outside learn mode and only when the Themes
// folder holds a theme file.
void ThemeLogoClick(Korva& k);
// mTheme(index) Click: 0 the themes chooser on theme files, then the skin applied; 2 the
// look saved as a theme file; 4 the chooser on button pictures, then the pictures loaded.
// Separators and other indexes do nothing.
void ThemeMenuClick(Korva& k, int index);
// The menu's five captions (separators empty), from language lines 76, 77 and 86 when the
// language file gave them.
std::array<std::string, 5> ThemeMenuCaptions(const Korva& k);

// SHIFT ALT D: nothing in learn mode. A theme file in force with a named skin is kept as
// [Apparence] DefaultThm<mode>; a theme file with the built-in skin keeps "Classic" there;
// without a theme the skin (or "Classic") is kept as DefaultSkin<mode>.
void StoreDefaultLook(Korva& k);

}  // namespace korva
