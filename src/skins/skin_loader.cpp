/*
 * Puts a skin on the calculator's face and lists the skins there are to choose from. ApplySkin is
 * the main path: it checks the pictures of the skin named in SkinName, loads them, then takes
 * mode, colours and layout from the skin's settings file, and falls back to the built-in skin when
 * the name or a required picture fails. The work is done on shared state, the controls in k.skins
 * and k.machine.display, so the order matters: digit sizes come before the display is shifted, and
 * the card reader before whatever is placed from it. Colours are held twice, in force and
 * recorded, and the recorded ones stand in when a settings file leaves a colour out.
 * ResetSkinLayout gives the fixed layout that the built-in skin starts from.
 */
#include "skins/skin_loader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "config/paths.h"
#include "config/settings_store.h"
#include "machine/display_layout.h"
#include "machine/entry_mode.h"
#include "skins/led_glyphs.h"
#include "core/korva.h"
#include "skins/card_reader.h"
#include "skins/face_design.h"
#include "skins/picture_file.h"
#include "skins/skin_mask.h"
#include "skins/skin_values.h"

namespace korva {

// Shows the picture at path on the control; false (control unchanged) when the file is
// missing or is not a picture.
bool LoadPicture(FaceControl& c, const std::string& path) {
  // One read of the file gives its size and its scale.
  const PictureInfo info = ReadPictureInfo(path);
  if (!info.Valid()) return false;
  c.Picture = path;
  // These are the picture's own dimensions in twips; the control keeps its size until
  // SizeToPicture copies them.
  c.PictureWidth = PixelsToTwips(info.WidthPx, info.Scale);
  c.PictureHeight = PixelsToTwips(info.HeightPx, info.Scale);
  c.Drawing.clear();  // drawing on a picture box is lost when its picture is loaded
  return true;
}

namespace {

// LookInForce in the settings writer compares the caption with this same text to decide whether
// Reader/Text is written, so the two must stay equal.
constexpr const char* kReaderCaption = "Texas Instruments";
// A named skin's key covers are centred in cells this wide and stand on the line kCoverBottom, so
// covers of different sizes still line up.
constexpr int kCoverCellWidth = 705;
constexpr int kCoverBottom = 925;

// Needs LoadPicture to have run on the control; without a picture the present size is kept.
void SizeToPicture(FaceControl& c) {
  if (c.Picture.empty()) return;
  c.Width = c.PictureWidth;
  c.Height = c.PictureHeight;
}

bool IsRpn(const Korva& k) { return k.machine.CalcMode == EntryMode::Rpn; }

// The settings file of the current skin and the values read from it.
class SkinIni {
 public:
  // Keeps a reference to Korva, so an instance must not outlive it. Here each one lives only for
  // the call that applies the settings.
  SkinIni(Korva& k, std::string path) : k_(k), path_(std::move(path)) {}
  std::string Text(const char* section, const char* key) const {
    return ReadConfigValue(k_, path_, section, key);
  }
  std::optional<int> Integer(const char* section, const char* key) const {
    return ParseShortInteger(Text(section, key), k_.shell.DecimalSeparator);
  }
  std::optional<std::uint32_t> Colour(const char* section, const char* key) const {
    return ParseStoredColour(Text(section, key), k_.shell.DecimalSeparator);
  }
  // The fallback is used only when no integer comes out of the text; a stated 0 or negative number
  // is returned as it is, and callers that cannot use one check for it themselves.
  int IntegerOr(const char* section, const char* key, int fallback) const {
    return Integer(section, key).value_or(fallback);
  }

 private:
  Korva& k_;
  std::string path_;
};

}  // namespace

bool IsTrueWord(const std::string& value) {
  const std::string v = UpperAscii(value);
  return v.size() > 3 && (v == "TRUE" || v == "VRAI");
}

// Gives the digit set's name with a capital first and the rest small, so "BLUE" and "blue" both
// become "Blue". An empty value stays empty.
std::string DigitSetFromSkin(const std::string& value) {
  const std::string upper = UpperAscii(value);
  if (upper == "RED") return "Red";
  if (upper == "GREEN") return "Green";
  if (upper == "GREY") return "Grey";
  if (value.empty()) return {};
  std::string name = value;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // std::toupper and std::tolower are undefined for negative values, which a plain char can hold
    // for accented letters, hence the unsigned char.
    const unsigned char c = static_cast<unsigned char>(name[i]);
    name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return name;
}

namespace {

// Sets the recorded colours along with those in force, so a skin applied later that states no
// colour of its own falls back to the built-in ones and not to an earlier skin's.
void SetBuiltInColours(SkinsState& s) {
  s.KeyFrameColour = s.IniKeyFrameColour = kBuiltInKeyFrameColour;
  s.UserKeyLabelColour = s.IniUserKeyLabelColour = kBuiltInUserKeyLabelColour;
  s.IndicatorColour = s.IniIndicatorColour = kBuiltInIndicatorColour;
  s.KeyCodeColour = s.IniKeyCodeColour = kBuiltInKeyCodeColour;
}

// The colours without a skin settings file: the recorded ones for a named skin, the built-in
// ones for the built-in skin.
void ApplyColoursOnly(Korva& k, bool namedSkin) {
  SkinsState& s = k.skins;
  LedGlyphState& g = k.skins.glyphs;
  if (namedSkin) {
    s.KeyFrameColour = s.IniKeyFrameColour;
    s.UserKeyLabelColour = s.IniUserKeyLabelColour;
    s.IndicatorColour = s.IniIndicatorColour;
    s.KeyCodeColour = s.IniKeyCodeColour;
    g.DigitSetName = g.IniDigitSetName;
  } else {
    SetBuiltInColours(s);
    g.DigitSetName = g.IniDigitSetName = "Red";
  }
  // Until this call the new values are only stored; it carries them to the controls and loads the
  // digit set.
  ApplySkinIndicatorColours(k);
}

// The order is top, height, left, width, as in the Cadre section. All are plain ints, so swapped
// arguments would still compile.
void PlaceKeyFrame(SkinsState& s, int top, int height, int left, int width, int thick, bool drawn) {
  FaceControl& f = s.carrebase;
  f.Top = top;
  f.Height = height;
  f.Left = left;
  f.Width = width;
  f.BorderWidth = thick;
  f.BorderVisible = drawn;
}

bool DrawerMayShow(const Korva& k) {
  return k.shell.WidthMode != WindowWidth::CalculatorOnly && k.skins.carte.Enabled;
}

void ShowLogoPicture(Korva& k) {
  // The logo is loaded once and then kept; without a temp folder there is nowhere to unpack it.
  if (!k.skins.Image3.Picture.empty() || k.config.TempFolder.empty()) return;
  ExtractPackagedResources(k, "tilogo.ico");
  LoadPicture(k.skins.Image3, k.config.TempFolder + "/tilogo.ico");
}

void ApplyBuiltInSkin(Korva& k) {
  SkinsState& s = k.skins;
  // Cleared before SkinBaseName is asked, because this is also reached from a named skin whose
  // pictures are incomplete; with the name still set, the base would be that skin's instead of
  // ti58 or ti58rpn.
  s.SkinName.clear();
  const std::string base = SkinBaseName(k);
  auto load = [&](FaceControl& c, const std::string& member) {
    ExtractPackagedResources(k, member);
    LoadPicture(c, k.config.TempFolder + "/" + member);
  };
  load(s.Picture1, base + "1.bmp");
  load(s.Picture1c, base + "2.bmp");
  for (auto& cover : s.CacheFonc) load(cover, base + "3.bmp");
  load(s.Picture4, base + "4.bmp");
  for (std::size_t i = 0; i < s.CacheFonc.size(); ++i) {
    FaceControl& cover = s.CacheFonc[i];
    SizeToPicture(cover);
    cover.Top = 220;
    // Covers stand 860 twips apart: the third, i = 2, is at 580 + 1720 = 2300.
    cover.Left = 580 + 860 * static_cast<int>(i);
  }
  PlaceKeyFrame(s, 480, 435, 600, 645, 2, true);
  ResetSkinLayout(k);
  // ResetSkinLayout sizes the digits but does not set their Top, so the display is moved here by
  // whatever distance brings D[0] to 420.
  ShiftDisplayLayout(k, 420 - k.machine.display.D[0].Top);
  MarkAllKeysOperable(k);
  // ResetSkinLayout has already put the built-in colours in force; what this adds is the Red digit
  // set, unless ColoursFromIni is set.
  if (!s.ColoursFromIni) ApplyColoursOnly(k, false);
  ApplySkinMask(k);
  k.changes.Touch(View::Display);
}

// Sizes the digits from the Display section, then moves and lays out the display. D[11] is the
// reference cell: its height sets the others, and each width is half the height.
void ApplyDisplayGeometry(Korva& k, const SkinIni& ini) {
  DisplayControls& d = k.machine.display;
  const std::optional<int> top = ini.Integer("Display", "Top");
  d.IndicEXE.Left = ini.IntegerOr("Display", "Left", 340);
  int height = ini.IntegerOr("Display", "Height", 720);
  if (height <= 0) height = 720;  // a digit needs a size
  d.D[11].Height = height;
  d.D[11].Width = height / 2;
  for (int i = 0; i <= 10; ++i) {
    d.D[static_cast<std::size_t>(i)].Height = d.D[11].Height;
    d.D[static_cast<std::size_t>(i)].Width = d.D[11].Height / 2;
  }
  const double h = d.D[11].Height;
  const double w = d.D[11].Width;
  // The other parts scale with a 720 by 360 digit. For a height of 360, IndicEXE becomes 300 by
  // 165, and the point would be 30 but is raised to 40, its smallest size.
  d.IndicEXE.Height = static_cast<int>(std::lround(h / 720.0 * 600.0));
  d.IndicEXE.Width = static_cast<int>(std::lround(w / 360.0 * 330.0));
  d.moins.Height = d.D[11].Height;
  d.moins.Width = d.D[11].Height / 2;
  int point = static_cast<int>(std::lround(h / 720.0 * 60.0));
  if (point < 40) point = 40;
  d.Virgule.Height = d.Virgule.Width = point;
  d.Virgule.Top = d.D[11].Top + d.D[11].Height -
                  (d.Virgule.Height + static_cast<int>(std::lround(130.0 * d.D[0].Width / 360.0)));

  // The shift is relative to where D[0] stands now, so applying the same file twice moves nothing
  // the second time. It follows the sizing because ShiftDisplayLayout reads the digits' height and
  // width.
  const int dy = (top ? *top : 420) - d.D[0].Top;
  ShiftDisplayLayout(k, dy);
  LayoutDisplayDigits(k);
  if (k.machine.EeMode != 0) {
    PositionMinusSign(k, 7);
    PlaceDecimalPoint(k, 1, k.machine.shown.DecimalPointPosition());
  } else {
    PositionMinusSign(k, 9);
    // Outside EE mode a position of 99 is stored as 9 before the point is placed; with EeMode on,
    // the position is used as it is.
    if (k.machine.shown.DecimalPointPosition() == 99) k.machine.shown.SetDecimalPointPosition(9);
    PlaceDecimalPoint(k, 1, k.machine.shown.DecimalPointPosition());
  }
}

// Places the drawer, its tab, the caption and the help icon from the Reader and Help sections. The
// tab exists only when Left is 1 or more; the Module control then moves from 4650 to 5440.
void ApplyCardReader(Korva& k, const SkinIni& ini) {
  SkinsState& s = k.skins;
  FaceControl& drawer = s.carte;
  FaceControl& tab = s.carte2;
  const std::optional<int> tabLeft = ini.Integer("Reader", "Left");
  if (tabLeft && *tabLeft >= 1) {
    tab.Left = *tabLeft;
    LayoutCardReaderSlot(k);
    tab.Visible = DrawerMayShow(k);
    tab.Enabled = true;
    s.Module.Left = 5440;
  } else {
    s.ReaderTab = ReaderTabLook::None;
    tab.Left = 0;
    tab.Visible = false;
    tab.Enabled = false;
    drawer.Visible = DrawerMayShow(k);
    s.Module.Left = 4650;
  }
  drawer.Top = ini.IntegerOr("Reader", "Top", 1350);
  // The tab stands 130 above the drawer: the unstated 1350 gives 1220, the same pair that
  // ResetSkinLayout sets.
  tab.Top = drawer.Top - 130;

  if (const auto own = ini.Colour("Reader", "Color")) {
    drawer.ForeColor = *own;
    // A colour equal to the panel's does not count as the reader's own, so for a later skin
    // without a settings file ApplySkin lets the reader follow the panel.
    s.ReaderOwnColour = *own != s.Panneau.ForeColor;
  } else {
    drawer.ForeColor = s.Panneau.ForeColor;
    s.ReaderOwnColour = false;
  }
  // Laid out again because the drawer's Top was set after the first call, and drawn only once its
  // colour is known.
  LayoutCardReaderSlot(k);
  DrawCardReader(k, drawer.ForeColor);

  FaceControl& caption = s.Label12;
  const std::string text = ini.Text("Reader", "Text");
  if (!text.empty()) {
    caption.Caption = text;
    s.Image3.Visible = false;
    caption.Left = 1800;
    caption.Width = 3350;
    caption.Alignment = 2;
  } else {
    // Without a stated text, a skin that has its own reader picture gets neither caption nor logo
    // over it; otherwise both are shown.
    const bool readerPicture = !SkinReaderPicture(k).empty();
    caption.Caption = readerPicture ? "" : kReaderCaption;
    s.Image3.Visible = !readerPicture;
    caption.Left = 2500;
    caption.Width = 2430;
    caption.Alignment = 0;
  }
  caption.ForeColor = ini.Colour("Reader", "Text_Color").value_or(s.TexteHlp.ForeColor);
  const std::string font = ini.Text("Reader", "Font");
  caption.FontName = font.empty() ? "Times New Roman" : font;
  caption.FontBold = IsTrueWord(ini.Text("Reader", "Bold"));
  caption.FontItalic = IsTrueWord(ini.Text("Reader", "Italic"));
  const auto size = ParseLocaleNumber(ini.Text("Reader", "Size"), k.shell.DecimalSeparator);
  // Sizes outside 0 to 200, both ends excluded, and text that is not a number give 16.
  caption.FontSize = size && *size > 0 && *size < 200 ? *size : 16.0;

  FaceControl& help = s.Picture20;
  const std::optional<int> helpLeft = ini.Integer("Help", "Left");
  // The unstated places are worked out from the tab and the drawer, so this must stay after both
  // have been set above.
  help.Left = helpLeft && *helpLeft >= 1 ? *helpLeft : UnstatedHelpLeft(s);
  const std::optional<int> helpTop = ini.Integer("Help", "Top");
  if (helpTop) {
    // A stated Top below 1 gives the fixed 1890, while an unstated one follows the drawer. The two
    // agree when the drawer is at 1350, as 1350 + 540 = 1890.
    help.Top = *helpTop >= 1 ? *helpTop : 1890;
  } else {
    help.Top = UnstatedHelpTop(s);
  }
}

// Declared ahead because ApplySkinSettings calls it before its definition, which stands in the
// same unnamed namespace further down.
void ApplySkinLayout(Korva& k, const SkinIni& ini);

// Steps 7 to 13 of a named skin with a settings file.
void ApplySkinSettings(Korva& k, const SkinIni& ini) {
  SkinsState& s = k.skins;
  LedGlyphState& g = k.skins.glyphs;
  // With ColoursFromIni set, the mode, the colours and the digit set all stay as they are, and
  // only the layout is read from the file.
  if (!s.ColoursFromIni) {
    if (s.ModeAuto) {
      // Only the first three letters count, in any case. AOS and RPN call ApplyEntryMode only when
      // they change the mode; any other text, or none, sets AOS and calls it regardless.
      const std::string mode = UpperAscii(ini.Text("Parametres", "Mode").substr(0, 3));
      EntryMode& calcMode = k.machine.CalcMode;
      if (mode == "AOS") {
        if (calcMode == EntryMode::Rpn) {
          calcMode = EntryMode::Aos;
          ApplyEntryMode(k);
        }
      } else if (mode == "RPN") {
        if (calcMode == EntryMode::Aos) {
          calcMode = EntryMode::Rpn;
          ApplyEntryMode(k);
        }
      } else {
        calcMode = EntryMode::Aos;
        ApplyEntryMode(k);
      }
    }
    struct ColourKey {
      const char* key;
      std::uint32_t* inForce;
      std::uint32_t* recorded;
    };
    const ColourKey keys[] = {
        {"Couleur1", &s.KeyFrameColour, &s.IniKeyFrameColour},
        {"Couleur2", &s.UserKeyLabelColour, &s.IniUserKeyLabelColour},
        {"Couleur3", &s.IndicatorColour, &s.IniIndicatorColour},
        {"Couleur4", &s.KeyCodeColour, &s.IniKeyCodeColour},
    };
    for (const ColourKey& c : keys) {
      // A stated colour is put in force and recorded; one that is left out or unreadable brings
      // back the recorded colour.
      if (const auto v = ini.Colour("Parametres", c.key)) {
        *c.inForce = *c.recorded = *v;
      } else {
        *c.inForce = *c.recorded;
      }
    }
    // The set is loaded again only when the name changes (LoadDisplayDigitSet compares
    // it with the set really loaded).
    g.DigitSetName = DigitSetFromSkin(ini.Text("Parametres", "Diodes"));
    g.IniDigitSetName = g.DigitSetName;
    ApplySkinIndicatorColours(k);
  }

  ApplySkinLayout(k, ini);
}

}  // namespace

// Puts the layout back from the current skin's file without touching its mode, colours or
// pictures; does nothing when the skin has no settings path.
void ApplySkinIniLayout(Korva& k) {
  const std::string ini = SkinIniPath(k);
  if (ini.empty()) return;
  ApplySkinLayout(k, SkinIni(k, ini));
}

namespace {

// Step 10 onward of a named skin with a settings file: everything but its colours and mode.
void ApplySkinLayout(Korva& k, const SkinIni& ini) {
  SkinsState& s = k.skins;
  PlaceKeyFrame(s, ini.IntegerOr("Cadre", "Top", 480), ini.IntegerOr("Cadre", "Height", 435),
                ini.IntegerOr("Cadre", "Left", 600), ini.IntegerOr("Cadre", "Width", 645),
                ini.IntegerOr("Cadre", "Thick", 2), !IsNoValue(ini.Text("Cadre", "Visible")));
  const std::string label = UpperAscii(ini.Text("Cadre", "Label"));
  // Any label that begins with DOUBLE, in any case, widens the hit zone to two keys; everything
  // else gives the single key.
  s.HitZone = label.size() > 5 && label.compare(0, 6, "DOUBLE") == 0 ? KeyHitZone::DoubleKey : KeyHitZone::Single;

  ApplyDisplayGeometry(k, ini);
  s.CardLabelsOnCalculator = !IsNoValue(ini.Text("Card", "Present"));
  ApplyCardReader(k, ini);
  // Must follow ApplyCardReader, which sets the Module.Left that this centres on.
  CentreConfigOnModule(s);
  CallHook(k.hooks.ShowCardLabelsOnCalculator, k, s.CardLabelsOnCalculator);
}

}  // namespace

void CentreConfigOnModule(SkinsState& s) {
  s.Config2.Left = s.Module.Left + (s.Module.Width - s.Config2.Width) / 2;
  s.Config2.Top = s.Module.Top + (s.Module.Height - s.Config2.Height) / 2;
  s.Label10.Left = s.Module.Left + 760;
  // The module's label stands beside the slot wherever the layout puts it.
  s.Label10.Top = s.Module.Top + 90;
}


// A collapsed tab carries the icon near its right end: a tab at 100 that is 500 wide gives 100 +
// 500 - 385 = 215. LookInForce compares with this same value, so changing the rule here also
// changes what is saved.
int UnstatedHelpLeft(const SkinsState& s) {
  if (s.ReaderTab == ReaderTabLook::Collapsed) return s.carte2.Left + s.carte2.Width - 385;
  return 5220;
}

int UnstatedHelpTop(const SkinsState& s) { return s.carte.Top + 540; }

// For a skin "blue" and suffix "a" this gives blue3a.bmp if it exists, else the shared blue3.bmp.
// The shared file is not checked here, so the caller must test it, as ApplySkin does. A name or
// suffix that is not a plain file name gives an empty path.
std::string SkinKeyCoverPath(Korva& k, const std::string& suffix) {
  const std::string& name = k.skins.SkinName;
  if (!IsPlainFileName(name) || !IsPlainFileName(suffix)) return {};
  const std::string variant = SkinFilePath(k, name + "3" + suffix + ".bmp");
  if (FileExists(variant)) return variant;
  return SkinFilePath(k, name + "3.bmp");
}

bool SkinHasThirdFunctionImage(Korva& k, const std::string& name) {
  if (Trim(name).empty() || !IsPlainFileName(name)) return false;
  return FileExists(SkinFilePath(k, name + "4.bmp"));
}

std::string SkinBaseName(const Korva& k) {
  if (!k.skins.SkinName.empty()) return k.skins.SkinName;
  return IsRpn(k) ? "ti58rpn" : "ti58";
}

void MarkAllKeysOperable(Korva& k) {
  for (auto& row : k.skins.KeyOperable) row.fill(true);
}

// Carries the colours in force from SkinsState to the controls. Anything that changes those
// colours or DigitSetName has to call this for it to show.
void ApplySkinIndicatorColours(Korva& k) {
  SkinsState& s = k.skins;
  DisplayControls& d = k.machine.display;
  s.carre.BorderColor = s.KeyFrameColour;
  s.LabelPrg2.ForeColor = s.UserKeyLabelColour;
  for (std::size_t i = 10; i < 20; ++i) s.LabelEti[i].ForeColor = s.UserKeyLabelColour;
  for (Control* c : {&d.ChpSaisie, &d.Indicateur0, &d.Indicateur1, &d.Indicateur2, &d.Indicateur3}) {
    c->ForeColor = s.IndicatorColour;
  }
  LoadDisplayDigitSet(k);
  for (auto& label : d.LblAffich) label.ForeColor = s.IndicatorColour;
  for (auto& lamp : d.Lum) lamp.BackColor = s.IndicatorColour;
  d.LumEE.BackColor = s.IndicatorColour;
  d.LumFix.BackColor = s.IndicatorColour;
  d.LabFix.ForeColor = s.IndicatorColour;
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Display);
  // The host may handle events here, before the caller has finished its layout, so the state must
  // already be usable when this function is called.
  k.host.ProcessEvents();
}

// Moves the digits by dy, then places the point, the indicators and the column labels from D[11]
// and not by dy, so they fit the digits' present size. A dy of 0 therefore still realigns them.
void ShiftDisplayLayout(Korva& k, int dy) {
  DisplayControls& d = k.machine.display;
  for (auto& label : d.LblAffich) label.Top += dy;
  for (auto& cell : d.D) cell.Top += dy;
  d.IndicEXE.Top += dy;
  d.moins.Top += dy;
  const double scale = d.D[0].Width / 360.0;
  d.Virgule.Top = d.D[11].Top + d.D[11].Height - (d.Virgule.Height + static_cast<int>(std::lround(130.0 * scale)));
  d.Indicateur0.Top += dy;
  int g = 0;
  int h = 0;
  const std::string ini = SkinIniPath(k);
  if (!ini.empty() && FileExists(ini)) {
    const SkinIni values(k, ini);
    // The skin's file can nudge the indicator row and the column labels; both offsets are 0 when
    // there is no file.
    g = values.IntegerOr("Indicateur", "Top", 0);
    h = values.IntegerOr("Colonnes", "Top", 0);
  }
  // With D[11] at Top 420, 720 high and 360 wide, and no offset, this gives 420 + 720 + 65 = 1205,
  // the value ResetSkinLayout uses.
  const int indicatorTop = d.D[11].Top + d.D[11].Height + g + static_cast<int>(std::lround(65.0 * scale));
  for (Control* c : {&d.Indicateur1, &d.Indicateur2, &d.Indicateur3, &d.ChpSaisie}) c->Top = indicatorTop;
  for (auto& label : d.LblAffich) label.Top = d.D[11].Top - 225 + h;
  k.changes.Touch(View::Display);
}

void ResetSkinLayout(Korva& k) {
  EnsureFaceDesign(k);
  SkinsState& s = k.skins;
  DisplayControls& d = k.machine.display;
  PlaceKeyFrame(s, 480, 435, 600, 645, 2, true);
  s.carrebase.BorderColor = kBuiltInKeyFrameColour;
  s.HitZone = KeyHitZone::Single;
  SetBuiltInColours(s);
  ApplySkinIndicatorColours(k);
  CallHook(k.hooks.ShowCardLabelsOnCalculator, k, s.CardLabelsOnCalculator);
  const bool rpn = IsRpn(k);
  // The mode options follow the calculator's mode; ListSkins reads them to decide which skins to
  // list.
  s.Qsk[0].Selected = !rpn;
  s.Qsk[1].Selected = rpn;
  d.IndicEXE.Height = 600;
  d.IndicEXE.Width = 330;
  d.IndicEXE.Left = 340;
  for (auto& cell : d.D) {
    cell.Height = 720;
    cell.Width = 360;
  }
  d.moins.Height = 720;
  d.moins.Width = 360;
  d.Virgule.Height = 60;
  d.Virgule.Width = 60;
  d.Virgule.Top = 950;
  LayoutDisplayDigits(k);
  d.Indicateur0.Top = 540;
  for (Control* c : {&d.Indicateur1, &d.Indicateur2, &d.Indicateur3, &d.ChpSaisie}) c->Top = 1205;
  s.Picture20.Left = 5220;
  s.Picture20.Top = 1890;
  s.carte2.Left = 0;
  s.carte2.Visible = false;
  s.carte2.Enabled = false;
  s.ReaderTab = ReaderTabLook::None;
  // In the wider window modes a drawer that is not enabled keeps the visibility it had.
  if (k.shell.WidthMode == WindowWidth::CalculatorOnly) {
    s.carte.Visible = false;
  } else if (s.carte.Enabled) {
    s.carte.Visible = true;
  }
  s.carte.Top = 1350;
  s.carte2.Top = 1220;
  s.carte.ForeColor = s.Panneau.ForeColor;
  s.ReaderOwnColour = false;
  DrawCardReader(k, s.carte.ForeColor);
  FaceControl& caption = s.Label12;
  caption.Caption = kReaderCaption;
  caption.ForeColor = s.TexteHlp.ForeColor;
  caption.FontName = "Times New Roman";
  s.Image3.Visible = true;
  caption.Left = 2500;
  caption.Width = 2430;
  caption.Alignment = 0;
  s.Module.Left = 4650;
  // Comes after Module.Left is set, since Config2 and Label10 are placed from it.
  CentreConfigOnModule(s);
  d.Indicateur1.Left = 950;
  d.Indicateur2.Left = 1650;
  d.Indicateur3.Left = 2500;
  d.Indicateur3.Width = 2300;
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Display);
}

// Entry point for putting the skin named in SkinName on the face. It can end with SkinName empty,
// when the built-in skin is used instead, so callers should read the name again afterwards.
void ApplySkin(Korva& k) {
  EnsureFaceDesign(k);
  ShowLogoPicture(k);
  SkinsState& s = k.skins;
  s.KeyboardCover.clear();  // no keyboard cover is on after a skin is applied
  if (s.SkinName.empty() || !IsPlainFileName(s.SkinName)) {
    ApplyBuiltInSkin(k);
    return;
  }

  // The pictures that make the face; any of them missing or not a picture gives the
  // built-in skin.
  const std::string& name = s.SkinName;
  std::vector<std::string> covers;
  for (const char* suffix : {"a", "b", "c", "d", "e"}) covers.push_back(SkinKeyCoverPath(k, suffix));
  const std::string body = SkinFilePath(k, name + "1.bmp");
  const std::string keyboard = SkinFilePath(k, name + "2.bmp");
  // All seven pictures are tested before the first one is loaded, so an incomplete skin does not
  // leave a mixture of two skins on the face.
  bool complete = IsPictureFile(body) && IsPictureFile(keyboard);
  for (const std::string& cover : covers) complete = complete && IsPictureFile(cover);
  if (!complete) {
    // This clears SkinName, to which name is a reference, so name must not be used after the call.
    ApplyBuiltInSkin(k);
    return;
  }
  LoadPicture(s.Picture1, body);
  LoadPicture(s.Picture1c, keyboard);
  for (std::size_t i = 0; i < s.CacheFonc.size(); ++i) LoadPicture(s.CacheFonc[i], covers[i]);

  // The fourth picture is optional: it is not part of the completeness test, and an icon file is
  // tried when the bitmap cannot be loaded.
  if (!LoadPicture(s.Picture4, SkinFilePath(k, name + "4.bmp"))) {
    LoadPicture(s.Picture4, SkinFilePath(k, name + "4.ico"));
  }
  for (std::size_t i = 0; i < s.CacheFonc.size(); ++i) {
    FaceControl& cover = s.CacheFonc[i];
    SizeToPicture(cover);
    // Covers share a bottom line and are centred in their cell. One 605 wide and 600 high gets Top
    // 925 - 600 = 325 and, as the first, Left 580 + (705 - 605) / 2 = 630.
    cover.Top = kCoverBottom - cover.Height;
    cover.Left = 580 + 860 * static_cast<int>(i) + (kCoverCellWidth - cover.Width) / 2;
  }
  MarkAllKeysOperable(k);
  k.host.ProcessEvents();

  const std::string ini = SkinIniPath(k);
  if (ini.empty() || !FileExists(ini)) {
    ApplyColoursOnly(k, true);
    // The reader keeps its place but is drawn for this skin: in its colour (the panel's
    // unless a skin gave it one), or as this skin's reader picture.
    if (!s.ReaderOwnColour) s.carte.ForeColor = s.Panneau.ForeColor;
    LayoutCardReaderSlot(k);
    DrawCardReader(k, s.carte.ForeColor);
  } else {
    ApplySkinSettings(k, SkinIni(k, ini));
  }
  ApplySkinMask(k);
  k.changes.Touch(View::Display);
}

// Returns only the SkinsSaved base part of the state. What SkinsState adds to it is not kept;
// RestoreSkinsState has ApplySkin rebuild the face from the saved part.
SkinsSaved SaveSkinsState(const Korva& k) { return k.skins; }

void RestoreSkinsState(Korva& k, const SkinsSaved& saved) {
  static_cast<SkinsSaved&>(k.skins) = saved;
  ApplySkin(k);
}

std::vector<std::string> KeyboardPictureFiles(Korva& k) {
  std::vector<std::string> files;
  std::error_code ec;
  const std::filesystem::path folder(SkinsFolder(k));
  // The error code forms do not throw: a folder that cannot be opened gives an empty list, and an
  // error on the way ends the list with what was found so far.
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const std::string file = it->path().filename().string();
    const std::string upper = UpperAscii(file);
    if (upper.size() >= 5 && upper.compare(upper.size() - 5, 5, "2.BMP") == 0) files.push_back(file);
  }
  // Directory order is unspecified, so the names are sorted, without regard to case.
  std::sort(files.begin(), files.end(),
            [](const std::string& a, const std::string& b) { return UpperAscii(a) < UpperAscii(b); });
  return files;
}

void ListSkins(Korva& k, const std::string& name) {
  SkinsState& s = k.skins;
  const std::vector<std::string> files = KeyboardPictureFiles(k);
  // The first entry is the empty name, which stands for the built-in skin.
  s.Combo6Items.assign(1, std::string());
  const bool aos = !s.Qsk[1].Selected;  // AOS unless the RPN option is chosen
  for (const std::string& file : files) {
    // The skin's name is what comes before "2.", so blue2.bmp gives "blue"; a file called just
    // 2.bmp has no name and is passed over.
    const std::size_t cut = file.find("2.");
    if (cut == std::string::npos || cut == 0) continue;
    const std::string skin = file.substr(0, cut);
    const std::string upper = UpperAscii(skin);
    const bool rpnSkin = upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "RPN") == 0;
    // Keeps the skins of the chosen mode: names ending in RPN when the RPN option is selected, the
    // others when it is not.
    if (rpnSkin != aos) s.Combo6Items.push_back(skin);
  }
  s.Combo6.Caption = name;
  s.Picture3.Tag.clear();
  k.changes.Touch(View::Panels);
}

}  // namespace korva
