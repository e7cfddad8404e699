// The state of the themes subsystem of one calculator.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "skins/skins_state.h"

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

// The picture each picture button shows, as LoadButtonImages left it: a full path, empty
// while no picture could be loaded for it. Derived from ButtonImages and the built-in
// pictures; never read back as a setting.
struct ButtonPictures {
  std::string Module;    // the module slot Module
  std::string Config2;   // the module parameters button Config2
  std::string TIlogo;    // the logo
  std::string s_y;       // the speaker, sounds on
  std::string s_n;       // the speaker, sounds off
  std::string I_Cut;     // the printer's CUT
  std::string I_Stop;    // the printer's STOP
  std::string Config;    // the printer's trace settings button
  std::string I_On;      // the TRACE switch, on
  std::string I_Off;     // the TRACE switch, off
  std::string I_Adv;     // the printer's ADV

  bool operator==(const ButtonPictures&) const = default;
};

// A back and a fore colour (0x00BBGGRR) that a panel was painted in.
struct PanelPaint {
  std::uint32_t BackColor = kPanelColour;
  std::uint32_t ForeColor = kWhiteColour;

  bool operator==(const PanelPaint&) const = default;
};

// The panels painted in the theme's colours that keep no control of their own in the core;
// the others (the trace, register, listing, module and face controls) carry the colours
// in their own BackColor and ForeColor.
enum class ThemePanel : unsigned char {
  ParameterPages,   // Fenetre(0..3) with their frames, options and labels
  ParameterChecks,  // the check boxes ModAuto, LabAuto, SkAper, Check2 (fore: their text)
  RpnStack,         // the RPN stack panel Picture56 and its labels LblpRPN(0..4)
  SkinStrip,        // the skin chooser strip Picture35 and its label Lang(37)
  CardParameters,   // the card parameters panel Params3, its frames, labels and options
};
inline constexpr std::size_t kThemePanelCount = 5;

// What the theme's colouring routines painted, read by the views.
struct ThemeColours {
  std::array<PanelPaint, kThemePanelCount> Panels{};
  // The pull tab PicProg of the listing, 16 x 32 pixels: its shapes, drawn by
  // DrawProgramPanelTab after the listing placed it, and which way its arrow points.
  std::vector<DrawOp> ProgramTab;
  bool ProgramTabPointsRight = true;

  PanelPaint& Of(ThemePanel panel) { return Panels[static_cast<std::size_t>(panel)]; }
  const PanelPaint& Of(ThemePanel panel) const { return Panels[static_cast<std::size_t>(panel)]; }
  bool operator==(const ThemeColours&) const = default;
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
  // What the buttons show.
  ButtonPictures pictures;
  // The panels as last painted. The colour scheme itself is the fore and back colour of the
  // documentation text TexteHlp (k.skins.TexteHlp): the settings, the theme files and the
  // panel colour buttons set it there, and every routine reads it there when it paints.
  ThemeColours colours;
  // The mode its opener gave the themes chooser (view state, not saved).
  ThemesChooserMode ChooserMode = ThemesChooserMode::Pap;
};

}  // namespace korva
