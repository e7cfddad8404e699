/*
 * Carries out the window's look commands: a chooser or menu opens, then the outcome goes on the
 * face. The theme menu works in two steps: the pop-up only asks the host to show it, and the item
 * picked comes back through ThemeMenuClick. In the gallery's path Combo6 carries the name picked
 * while SkinName still holds the one in force. StoreDefaultLook only writes the names in force to
 * the settings.
 */
#include "shell/look_shortcuts.h"

#include "base/text_codec.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "keyboard/keyboard_overlays.h"
#include "shell/popup_menus.h"
#include "shell/wait_window.h"
#include "skins/keyboard_cover.h"
#include "skins/skin_gallery.h"
#include "skins/skin_loader.h"
#include "skins/skin_mask.h"
#include "skins/skin_strip.h"
#include "themes/button_images.h"
#include "themes/theme_files.h"
#include "themes/themes_chooser.h"

namespace korva {
namespace {

constexpr const char* kClassicLook = "Classic";

// Keeps the place of the decimal point across a window that may put another skin on.
class KeepDecimalPoint {
 public:
  // Declare it before the window opens: the position is read here and written back when the scope
  // ends, after the skin calls made in that scope.
  explicit KeepDecimalPoint(Korva& k) : k_(k), position_(k.machine.shown.DecimalPointPosition()) {}
  ~KeepDecimalPoint() { k_.machine.shown.SetDecimalPointPosition(position_); }
  KeepDecimalPoint(const KeepDecimalPoint&) = delete;
  KeepDecimalPoint& operator=(const KeepDecimalPoint&) = delete;

 private:
  Korva& k_;
  int position_;
};

void ShowGallery(Korva& k) {
  SkinsState& s = k.skins;
  ClearEntryIndicators(k);
  const KeepDecimalPoint point(k);
  CallHook(k.hooks.CloseSidePanels, k, 0);
  s.carre.Visible = false;
  s.Combo6.Caption = s.SkinName;
  ShowWaitWindow(k);
  if (s.Picture4.Visible) ToggleThirdKeyLabels(k);
  const std::optional<std::string> chosen = ShowSkinGallery(k);
  // The gallery closes the wait window once it has loaded; one that could not open leaves it.
  CloseWaitWindow(k);
  if (chosen) s.Combo6.Caption = *chosen;

  s.Picture1c.BackColor = kKeyboardBackColour;
  ApplySkinMask(k);
  // Copied only after the mask step, so that it follows whatever back colour that step leaves.
  s.Picture1c.ForeColor = s.Picture1c.BackColor;
  // Picking the skin already in force leaves the two names equal, so it takes the same way as
  // closing the gallery without a choice.
  if (s.Combo6.Caption != s.SkinName) ChooseStripSkin(k);
  else if (!s.KeyboardCover.empty()) SwapKeyboardOverlay(k);
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Panels);
}

void PopupThemeMenuAt(Korva& k, int x, int y) {
  k.shell.PopupMenuOpen = true;
  k.host.ShowThemeMenu(x, y);
}

}  // namespace

void ChooseSkin(Korva& k) {
  if (k.keyboard.LrnMode) return;
  if (KeyboardPictureFiles(k).empty()) return;
  if (k.skins.PreviewSkins && k.shell.WidthMode == WindowWidth::Full) ShowGallery(k);
  else ToggleSkinStrip(k);
}

void PopupThemeMenu(Korva& k) {
  if (k.keyboard.LrnMode) return;
  // A window 15000 wide puts the menu at 15000 - 3780 = 11220.
  PopupThemeMenuAt(k, k.shell.layout.Width - kThemeMenuFromRight, kThemeMenuTop);
}

void ThemeLogoClick(Korva& k) {
  if (k.keyboard.LrnMode || !ThemeFilesExist(k)) return;
  PopupThemeMenuAt(k, kThemeMenuLogoLeft, kThemeMenuTop);
}

void ThemeMenuClick(Korva& k, int index) {
  switch (index) {
    case 0: {
      const KeepDecimalPoint point(k);
      ShowThemesChooser(k, ThemesChooserMode::Thm);
      ApplySkin(k);
      break;
    }
    case 2:
      CallHook(k.hooks.CloseSidePanels, k, 0);
      SaveThemeAsDialog(k);
      break;
    case 4:
      ShowThemesChooser(k, ThemesChooserMode::Bts);
      LoadButtonImages(k);
      break;
    // Returning instead of breaking skips the full redraw below, which an item that does nothing
    // has no need of.
    default: return;
  }
  k.changes.TouchAll();
  k.host.ProcessEvents();
}

std::array<std::string, 5> ThemeMenuCaptions(const Korva& k) {
  const auto& captions = k.config.language.mTheme;
  return {captions[0].value_or(kChooseThemeCaption), std::string(), captions[2].value_or(kSaveThemeCaption),
          std::string(), captions[4].value_or(kChooseButtonsCaption)};
}

void StoreDefaultLook(Korva& k) {
  if (k.keyboard.LrnMode) return;
  const std::string mode = EntryModeName(k.machine.CalcMode);
  // Trimmed here and compared in capitals below: " classic " becomes "CLASSIC", counts as no
  // theme, and the skin's name is what gets written.
  const std::string theme = Trim(k.themes.ThemeName);
  const std::string skin = Trim(k.skins.SkinName);
  const std::string store = GetConfigStore(k);
  // A theme counts as the look only while a named skin is on the face.
  if (!theme.empty() && UpperAscii(theme) != "CLASSIC")
    WriteConfigValue(k, "Apparence", "DefaultThm" + mode, skin.empty() ? kClassicLook : theme, store);
  else
    WriteConfigValue(k, "Apparence", "DefaultSkin" + mode, skin.empty() ? kClassicLook : skin, store);
}

}  // namespace korva
