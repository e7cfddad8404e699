// The state of the skins subsystem of one calculator: which skin is on the face, its
// colours, the key frame and key mask, and the controls of the face that the skin places,
// sizes and colours (pictures, covers, card reader, help icon, label strip, module slot).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/control.h"
#include "skins/led_glyph_state.h"

namespace korva {

// One shape drawn on a face control and kept across repaints. Coordinates are in the
// control's own units: twips for most controls, pixels for those marked PixelUnits.
enum class DrawKind {
  FilledBox,     // (X1, Y1)-(X2, Y2), both corners inside
  Line,          // from (X1, Y1) to (X2, Y2)
  FilledCircle,  // centre (X1, Y1), Radius
  Arc,           // centre (X1, Y1), Radius, counter-clockwise from StartTurn to EndTurn
};

struct DrawOp {
  DrawKind Kind = DrawKind::FilledBox;
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
  int Radius = 0;
  // Angles in turns (0.25 = a quarter turn), counter-clockwise from the positive x axis.
  double StartTurn = 0.0;
  double EndTurn = 0.0;
  std::uint32_t Color = 0;  // 0x00BBGGRR
  bool Mask = false;        // painted by the skin mask, replaced by each mask pass

  bool operator==(const DrawOp&) const = default;
};

// A control of the face: the common control state plus what pictures, shapes and labels
// of the face carry.
struct FaceControl : Control {
  bool Enabled = true;
  std::uint32_t FillColor = 0;      // 0x00BBGGRR
  int BorderWidth = 1;              // shapes: pen width in pixels
  bool BorderVisible = true;        // shapes: the border is drawn
  std::uint32_t BorderColor = 0;    // shapes: 0x00BBGGRR
  int PictureWidth = 0;             // twips size of the picture shown (0: none)
  int PictureHeight = 0;
  bool PixelUnits = false;          // drawing coordinates are pixels instead of twips
  std::vector<DrawOp> Drawing;      // shapes kept across repaints, painted over the picture
  int Value = 0;                    // option buttons: -1 selected
  // Labels.
  std::string FontName = "Times New Roman";
  double FontSize = 8.0;
  bool FontBold = false;
  bool FontItalic = false;
  int Alignment = 0;  // 0 left, 1 right, 2 centred

  bool operator==(const FaceControl&) const = default;
};

// The built-in colours of the face.
inline constexpr std::uint32_t kBuiltInKeyFrameColour = 65535;       // yellow
inline constexpr std::uint32_t kBuiltInUserKeyLabelColour = 16576;   // &H40C0
inline constexpr std::uint32_t kBuiltInIndicatorColour = 255;        // red
inline constexpr std::uint32_t kBuiltInKeyCodeColour = 16111486;     // &HF5D77E

inline constexpr int kKeyRows = 9;
inline constexpr int kKeyColumns = 5;

struct SkinsState {
  // The face as the window's design has it, before any skin is applied.
  SkinsState();

  // The LED glyph set of the display (skins/led_glyphs.h loads it).
  LedGlyphState glyphs;

  // [Apparence] Skin: base name of the skin on the face, empty for the built-in skin.
  std::string SkinName;
  int ModeAuto = 0;        // -1: a skin's own entry mode is applied
  int ColoursFromIni = 0;  // -1: the configured colours win over a skin's own
  int PreviewSkins = -1;   // [Parametres] PreviewSkins

  // Colours in force and the recorded copies that the configuration stores.
  std::uint32_t KeyFrameColour = kBuiltInKeyFrameColour;
  std::uint32_t UserKeyLabelColour = kBuiltInUserKeyLabelColour;
  std::uint32_t IndicatorColour = kBuiltInIndicatorColour;
  std::uint32_t KeyCodeColour = kBuiltInKeyCodeColour;
  std::uint32_t IniKeyFrameColour = kBuiltInKeyFrameColour;
  std::uint32_t IniUserKeyLabelColour = kBuiltInUserKeyLabelColour;
  std::uint32_t IniIndicatorColour = kBuiltInIndicatorColour;
  std::uint32_t IniKeyCodeColour = kBuiltInKeyCodeColour;

  // "X" single key labels, "B" double labels (the keyboard also writes "T").
  std::string KeyHitZone = "X";
  // -1 the key can be framed and pressed, 0 inoperative under a keyboard cover.
  std::array<std::array<int, kKeyColumns>, kKeyRows> KeyOperable = [] {
    std::array<std::array<int, kKeyColumns>, kKeyRows> all{};
    for (auto& row : all) row.fill(-1);
    return all;
  }();

  // [Carte] Calculatrice and the skin's [Card] Present: key labels shown on the face.
  int CardLabelsOnCalculator = -1;
  // The window's wallpaper picture, empty for none.
  std::string WallpaperFile;

  // The face. Picture1c's tag holds the keyboard cover in use (empty: none).
  FaceControl Picture1;     // upper body with the display area
  FaceControl Picture1c;    // keyboard, inside Picture1
  std::array<FaceControl, 5> CacheFonc{};  // covers over the labels of user keys A..E
  FaceControl Picture4;     // third-function overlay of the keyboard
  FaceControl carrebase;    // reference key frame over key row 0, column 0
  FaceControl carre;        // frame shown around the key under the pointer
  // Card reader: drawer (tag "1": own colour), its tab on Picture1 (tag: state of the tab),
  // caption and logo on the drawer, the help icon, and the check box with its frame.
  FaceControl carte;
  FaceControl carte2;
  FaceControl Label12;
  FaceControl Image3;
  FaceControl Picture20;
  FaceControl Check1;
  FaceControl Frame3;
  // Program label strip (pixels) with its title and the labels of the ten user keys;
  // LabelEti(10..19) and LabelPrg2 are the same labels shown on the face.
  FaceControl Etiq;
  FaceControl LabelPrg;
  FaceControl LabelPrg2;
  std::array<FaceControl, 20> LabelEti{};
  // Library module slot.
  FaceControl Module;
  FaceControl Config2;
  FaceControl Label10;
  // Skin chooser: AOS and RPN options, the names listed, the favourites button.
  std::array<FaceControl, 2> Qsk{};
  FaceControl Combo6;
  std::vector<std::string> Combo6Items;
  FaceControl Picture3;
  // Colours of the look that the theme owns: the parameters panel (its fore colour is the
  // reader's default colour), the panel colour scheme, and the window background.
  FaceControl Panneau;
  FaceControl TexteHlp;
  FaceControl ImgFond;

  // Whether the design places of the display's labels and lamps have been put in place.
  bool FaceDesignPlaced = false;

  bool operator==(const SkinsState&) const = default;
};

}  // namespace korva
