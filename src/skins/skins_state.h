// The state of the skins subsystem of one calculator: which skin is on the face, its
// colours, the key frame and key mask, and the controls of the face that the skin places,
// sizes and colours (pictures, covers, card reader, help icon, label strip, module slot).
//
// SkinsSaved is what the settings and the continuous memory keep; the rest is the face as
// shown, rebuilt from it by applying the skin. Each default is written once, here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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
  bool Selected = false;            // option buttons: the one chosen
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

// The classic colours of the label strip: grid (fill), strip (back), labels (fore).
inline constexpr std::uint32_t kClassicStripGrid = 2059721;
inline constexpr std::uint32_t kClassicStripBack = 1447446;
inline constexpr std::uint32_t kClassicStripLabels = 16576;

inline constexpr std::uint32_t kKeyboardBackColour = 1513239;  // &H171717
inline constexpr std::uint32_t kPanelColour = 4210752;         // &H404040: the classic panels
inline constexpr std::uint32_t kWhiteColour = 16777215;

// The design places of the face in the main window: the upper body, and the keyboard inside
// it (twips).
inline constexpr int kPicture1Left = 120;
inline constexpr int kPicture1Top = 120;
inline constexpr int kPicture1Width = 5305;
inline constexpr int kPicture1Height = 8640;
inline constexpr int kPicture1cLeft = 0;
inline constexpr int kPicture1cTop = 1980;
inline constexpr int kPicture1cWidth = 5305;
inline constexpr int kPicture1cHeight = 6600;

// The card drawer at rest in the reader, and pulled out.
inline constexpr int kCardDrawerInLeft = 140;
inline constexpr int kCardDrawerOutLeft = 4040;
inline constexpr int kCardDrawerWidth = 5571;
inline constexpr int kCardDrawerHeight = 1405;

// The card shown on the face: the magnetic card in the slot above the user keys, in twips
// of the upper body Picture1. The card picture has two bands of cells, A'..E' above A..E,
// in five columns; the labels shown on the face stand in those cells, 800 twips wide, a
// title across a row 4200, and the program's title above the bands.
inline constexpr int kFaceCardLeft = 240;
inline constexpr int kFaceCardTop = 1230;
inline constexpr int kFaceCardWidth = 6300;
inline constexpr int kFaceCardHeight = 1185;
// The cells in the card's own coordinates: the bands' tops and height, the columns' centres.
inline constexpr int kFaceCardUpperBandTop = 320;
inline constexpr int kFaceCardLowerBandTop = 660;
inline constexpr int kFaceCardBandHeight = 250;
inline constexpr std::array<int, 5> kFaceCardColumnCentres{470, 1420, 2380, 3335, 4292};
inline constexpr int kFaceLabelWidth = 800;
inline constexpr int kFaceTitleLabelWidth = 4200;
inline constexpr int kFaceCardTitleTop = 40;

// The label strip Etiq's cells (pixels): five columns of 81 under the title row, the
// second functions' row (labels 0..4) above the keys' row (labels 5..9).
inline constexpr std::array<int, 5> kStripLabelLefts{2, 87, 171, 255, 339};
inline constexpr int kStripLabelWidth = 81;

// The skin chooser strip's top, and the favourites button's Tag in the favourites view.
inline constexpr int kSkinStripTop = 540;
inline constexpr std::string_view kFavouritesView = "FAV";

inline constexpr int kKeyRows = 9;
inline constexpr int kKeyColumns = 5;

// Where a press in the top key row lands: on a skin with single key labels the user key
// (the keyboard's "X"); with double labels the lower label's key ("B") or the upper strip
// ("T"), which the hit test tells from the pointer.
enum class KeyHitZone : unsigned char { Single, DoubleKey, DoubleUpperStrip };

// How the card reader's tab carte2 looks: no tab, collapsed (narrow, drawer hidden), the
// skin's reader picture, plain in the drawer's colour, or plain with its outline drawn.
enum class ReaderTabLook : unsigned char { None, Collapsed, Picture, Plain, Outlined };

namespace skins_design {

inline FaceControl Coloured(FaceControl c, std::uint32_t back, std::uint32_t fore) {
  c.BackColor = back;
  c.ForeColor = fore;
  return c;
}

inline FaceControl KeyFrame() {
  FaceControl c = Placed<FaceControl>(600, 480, 645, 435, false);
  c.BorderWidth = 2;
  c.BorderVisible = true;
  c.BorderColor = kBuiltInKeyFrameColour;
  return c;
}

inline FaceControl Disabled(FaceControl c) {
  c.Enabled = false;
  return c;
}

inline FaceControl PixelBox(FaceControl c) {
  c.PixelUnits = true;
  return c;
}

inline FaceControl Font(FaceControl c, double size) {
  c.FontSize = size;
  return c;
}

inline FaceControl Hidden() { return Placed<FaceControl>(0, 0, 0, 0, false); }
// A caption drawn as a button's: centred and bold.
inline FaceControl ButtonCaption(FaceControl c) {
  c.Alignment = 2;
  c.FontBold = true;
  return c;
}

// The user-key labels at their design places: 0..4 and 5..9 on the label strip (shown
// while the strip is), 10..14 and 15..19 in the cells of the card on the face (shown only
// while the labels are on the face).
inline std::array<FaceControl, 20> UserKeyLabels() {
  std::array<FaceControl, 20> labels{};
  for (std::size_t i = 0; i < 5; ++i) {
    FaceControl& second = labels[i];
    FaceControl& primary = labels[i + 5];
    second = Placed<FaceControl>(kStripLabelLefts[i], 29, kStripLabelWidth, 24);
    primary = Placed<FaceControl>(kStripLabelLefts[i], 55, kStripLabelWidth, 23);
    const int left = kFaceCardLeft + kFaceCardColumnCentres[i] - kFaceLabelWidth / 2;
    FaceControl& faceSecond = labels[i + 10];
    FaceControl& facePrimary = labels[i + 15];
    faceSecond = Placed<FaceControl>(left, kFaceCardTop + kFaceCardUpperBandTop, kFaceLabelWidth, kFaceCardBandHeight, false);
    facePrimary = Placed<FaceControl>(left, kFaceCardTop + kFaceCardLowerBandTop, kFaceLabelWidth, kFaceCardBandHeight, false);
    for (FaceControl* face : {&faceSecond, &facePrimary}) {
      face->ForeColor = kBuiltInUserKeyLabelColour;
      face->Alignment = 2;
      face->FontBold = true;
      face->FontName = "Arial";
    }
    for (FaceControl* strip : {&second, &primary}) strip->Alignment = 2;
  }
  return labels;
}

// The program's title on the face, above the card's bands, across its five columns.
inline FaceControl FaceTitleLabel() {
  const int left = kFaceCardLeft + kFaceCardColumnCentres[0] - kFaceLabelWidth / 2;
  const int right = kFaceCardLeft + kFaceCardColumnCentres[4] + kFaceLabelWidth / 2;
  FaceControl c = Placed<FaceControl>(left, kFaceCardTop + kFaceCardTitleTop, right - left, kFaceCardBandHeight, false);
  c.ForeColor = kBuiltInUserKeyLabelColour;
  c.Alignment = 2;
  c.FontBold = true;
  c.FontName = "Arial";
  c.FontSize = 9.0;
  return c;
}

inline FaceControl Option(const char* caption, bool selected) {
  FaceControl c;
  c.Caption = caption;
  c.Selected = selected;
  return c;
}

}  // namespace skins_design

// What the settings and the continuous memory keep of the skins.
struct SkinsSaved {
  // [Apparence] Skin: base name of the skin on the face, empty for the built-in skin.
  std::string SkinName;
  bool ModeAuto = false;        // a skin's own entry mode is applied
  bool ColoursFromIni = false;  // the configured colours win over a skin's own
  bool PreviewSkins = true;     // [Parametres] PreviewSkins

  // The colours as the configuration stores them.
  std::uint32_t IniKeyFrameColour = kBuiltInKeyFrameColour;
  std::uint32_t IniUserKeyLabelColour = kBuiltInUserKeyLabelColour;
  std::uint32_t IniIndicatorColour = kBuiltInIndicatorColour;
  std::uint32_t IniKeyCodeColour = kBuiltInKeyCodeColour;

  // [Carte] Calculatrice and the skin's [Card] Present: key labels shown on the face.
  bool CardLabelsOnCalculator = true;
  // The window's wallpaper picture, empty for none.
  std::string WallpaperFile;
  // The name of the favourite-skins list in use.
  std::string FavouritesListName;
  // [Parametres] AvecDatas: the card reader offers "with the data" (Check1 in Frame3).
  bool CardDataOffered = false;

  bool operator==(const SkinsSaved&) const = default;
};

// The face as shown, starting as the window's design has it, before any skin is applied.
struct SkinsState : SkinsSaved {
  // The LED glyph set of the display (skins/led_glyphs.h loads it).
  LedGlyphState glyphs;

  // Colours in force.
  std::uint32_t KeyFrameColour = kBuiltInKeyFrameColour;
  std::uint32_t UserKeyLabelColour = kBuiltInUserKeyLabelColour;
  std::uint32_t IndicatorColour = kBuiltInIndicatorColour;
  std::uint32_t KeyCodeColour = kBuiltInKeyCodeColour;

  KeyHitZone HitZone = KeyHitZone::Single;
  // The keys that can be framed and pressed; false under a keyboard cover.
  std::array<std::array<bool, kKeyColumns>, kKeyRows> KeyOperable = [] {
    std::array<std::array<bool, kKeyColumns>, kKeyRows> all{};
    for (auto& row : all) row.fill(true);
    return all;
  }();
  // The keyboard cover shown on Picture1c (skins/keyboard_cover.h): the file name it is
  // known by, such as <skin>5.bmp or <skin><program suffix>5.bmp; empty while the keyboard
  // shows its ordinary picture. Applying a skin empties it.
  std::string KeyboardCover;

  // The face.
  FaceControl Picture1 = skins_design::Coloured(
      Placed<FaceControl>(kPicture1Left, kPicture1Top, kPicture1Width, kPicture1Height), kKeyboardBackColour, 0);
  // The keyboard, inside Picture1; equal colours: no overlay labels printed.
  FaceControl Picture1c = skins_design::Coloured(
      Placed<FaceControl>(kPicture1cLeft, kPicture1cTop, kPicture1cWidth, kPicture1cHeight), kKeyboardBackColour,
      kKeyboardBackColour);
  // Covers over the labels of user keys A..E.
  std::array<FaceControl, 5> CacheFonc = [] {
    std::array<FaceControl, 5> covers{};
    for (std::size_t i = 0; i < covers.size(); ++i) {
      covers[i] = Placed<FaceControl>(580 + 860 * static_cast<int>(i), 220, 705, 260, false);
    }
    return covers;
  }();
  // The third-function overlay: the 3rd key, left of row 1, shown by skins with a third
  // layer.
  FaceControl Picture4 = Placed<FaceControl>(127, 1160, 405, 435, false);
  FaceControl carrebase = skins_design::KeyFrame();  // reference key frame over key row 0, column 0
  FaceControl carre = skins_design::KeyFrame();      // frame shown around the key under the pointer
  // Card reader: the drawer, its tab on Picture1, caption and logo on the drawer, the help
  // icon (shown with a program's documentation), and the check box with its frame.
  FaceControl carte = Placed<FaceControl>(kCardDrawerInLeft, 1350, kCardDrawerWidth, kCardDrawerHeight);
  // The drawer has its own colour, not the panel colour.
  bool ReaderOwnColour = false;
  FaceControl carte2 = skins_design::Disabled(Placed<FaceControl>(0, 1220, 300, kCardDrawerHeight, false));
  ReaderTabLook ReaderTab = ReaderTabLook::None;
  // The drawer's mark and caption stand above its buttons.
  FaceControl Label12 = skins_design::Font(Placed<FaceControl>(2500, 100, 2430, 420, true, "Texas Instruments"), 16);
  FaceControl Image3 = Placed<FaceControl>(1980, 130, 360, 360);
  FaceControl Picture20 =
      skins_design::PixelBox(skins_design::Coloured(Placed<FaceControl>(5220, 1890, 360, 360, false), kWhiteColour, 0));
  // Under the two buttons, on the part of the drawer that comes out beside the calculator.
  FaceControl Check1 = Placed<FaceControl>(1960, 940, 2400, 300, true, "avec les données");
  FaceControl Frame3 = Placed<FaceControl>(1900, 880, 3100, 420);
  // The reader's open and save buttons: higher (Top 550) when Frame3 shows beside them.
  FaceControl Cde_Ouvrir = skins_design::ButtonCaption(skins_design::Font(Placed<FaceControl>(1900, 660, 1500, 300, true, "Ouvrir..."), 9));
  FaceControl Cde_Enreg = skins_design::ButtonCaption(skins_design::Font(Placed<FaceControl>(3500, 660, 1500, 300, true, "Enregistrer..."), 9));
  // Program label strip (pixels) with its title and the labels of the ten user keys;
  // LabelEti(10..19) and LabelPrg2 are the same labels shown on the face.
  FaceControl Etiq = [] {
    FaceControl c = skins_design::PixelBox(skins_design::Coloured(
        Placed<FaceControl>(5700, 140, 6300, 1185, false), kClassicStripBack, kClassicStripLabels));
    c.FillColor = kClassicStripGrid;
    return c;
  }();
  FaceControl LabelPrg = skins_design::Hidden();
  FaceControl LabelPrg2 = skins_design::FaceTitleLabel();
  std::array<FaceControl, 20> LabelEti = skins_design::UserKeyLabels();
  // Library module slot.
  FaceControl Module = Placed<FaceControl>(4650, 150, 480, 480);
  FaceControl Config2 = Placed<FaceControl>(4770, 270, 240, 240);
  FaceControl Label10 = Placed<FaceControl>(5410, 240, 900, 240);
  // Skin chooser: AOS and RPN options, the names listed, the favourites button.
  std::array<FaceControl, 2> Qsk{skins_design::Option("AOS", true), skins_design::Option("RPN", false)};
  FaceControl Combo6;
  std::vector<std::string> Combo6Items;
  // Its Tag is kFavouritesView while the list shows the favourites list, empty for all skins.
  FaceControl Picture3;
  // The skin chooser strip that holds them, across the top of the calculator while shown
  // (the skin command shows and hides it).
  FaceControl Picture35 = Placed<FaceControl>(kPicture1Left, kSkinStripTop, kPicture1Width, 420, false);
  // Colours of the look that the theme owns: the parameters panel (its fore colour is the
  // reader's default colour), the panel colour scheme, and the window background.
  FaceControl Panneau = skins_design::Coloured(FaceControl{}, Control{}.BackColor, kPanelColour);
  // The documentation text: hidden until a program's documentation is shown (the label
  // strip follows it when the layout changes).
  FaceControl TexteHlp = [] {
    FaceControl c = skins_design::Coloured(FaceControl{}, kPanelColour, kWhiteColour);
    c.Visible = false;
    return c;
  }();
  FaceControl ImgFond = skins_design::Coloured(FaceControl{}, 16761024, 0);  // &HFFC0C0

  // Whether the design places of the display's labels and lamps have been put in place.
  bool FaceDesignPlaced = false;

  bool operator==(const SkinsState&) const = default;
};

}  // namespace korva
