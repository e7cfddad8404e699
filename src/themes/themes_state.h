// The state of the themes subsystem of one calculator.
#pragma once

#include <cstdint>
#include <string>

namespace korva {

// The pictures of the toolbar and printer buttons ([Boutons]): each a path, empty for the
// built-in picture.
struct ButtonImages {
  std::string ModuleButtonImage;   // the module icon Module
  std::string ConfigButtonImage;   // the module configuration icon Config2
  std::string LogoButtonImage;     // the logo icon TIlogo
  std::string SoundOnImage;        // the speaker icon, sounds on
  std::string SoundOffImage;       // the speaker icon, sounds off
  std::string CutButtonImage;      // I_Cut
  std::string StopButtonImage;     // I_Stop
  std::string TraceButtonImage;    // the trace settings button Config
  std::string AdvanceButtonImage;  // I_Adv
  std::string OnSwitchImage;       // the trace switch, on
  std::string OffSwitchImage;      // the trace switch, off

  bool operator==(const ButtonImages&) const = default;
};

// What the themes chooser shows when it opens (its hidden label QuelTrait): theme files,
// button pictures, the window's wallpaper, or the printer picture and paper colours.
enum class ThemesChooserMode : unsigned char { Thm, Bts, Pap, Prt };

struct ThemesState {
  // [Apparence] Theme: the theme's name or the path of its file.
  std::string ThemeName = "Classic";
  // [PC100] InstallFonts: a font a theme names is installed before use.
  bool InstallThemeFonts = false;
  ButtonImages buttons;
  // The panels' text and background colours (0x00BBGGRR), the classic theme's until themes
  // are loaded: white on dark grey.
  std::uint32_t PanelForeColor = 0xFFFFFF;
  std::uint32_t PanelBackColor = 0x404040;
  // The mode its opener gave the themes chooser (view state, not saved).
  ThemesChooserMode ChooserMode = ThemesChooserMode::Pap;
};

}  // namespace korva
