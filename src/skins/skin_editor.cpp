/*
 * Runs a skin settings editor without drawing it: one SkinEditor value holds the preview controls,
 * scroll bars, swatches and texts, and the functions here change it. Opening fills that value with
 * design defaults, then lays the values of <skin>.ini over them. The previews double as the edited
 * data, for saving reads positions, sizes and fonts back from the controls themselves. Setters on
 * the display page must size the digits first, then place them beside the run indicator, then
 * place the labels that hang on both. Confirming writes the file and, when the edited skin is the
 * one on the face, applies the result there.
 */
#include "skins/skin_editor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/language.h"
#include "config/panel_colours.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "machine/child_windows.h"
#include "machine/entry_mode.h"
#include "skins/card_reader.h"
#include "skins/draw_ops.h"
#include "skins/led_glyphs.h"
#include "skins/skin_loader.h"
#include "skins/skin_values.h"

namespace korva {

namespace {

// Added to the name of a custom digit set whose pictures are icons. It is for show: it must come
// off before the name serves as a folder or goes into the settings file.
constexpr std::string_view kMark = " (*)";
constexpr const char* kDefaultFont = "Times New Roman";

// The text must be longer than the mark, so a text that is just the mark is taken as a name and
// WithoutMark never strips a name down to nothing.
bool EndsWithMark(std::string_view text) {
  return text.size() > kMark.size() && text.substr(text.size() - kMark.size()) == kMark;
}

std::string WithoutMark(std::string text) {
  if (EndsWithMark(text)) text.resize(text.size() - kMark.size());
  return text;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// A rise tells that something may differ, not that it does: several setters count a refused or
// unchanged value too.
void Changed(SkinEditor& e) { ++e.changes; }

// A scroll bar refuses a value outside its range; the caller's preview may hold it all the
// same.
bool SetScroll(ScrollValue& s, int v) {
  // A refused value is not clamped; the bar keeps its old one. Callers use the result to decide
  // whether the preview follows.
  if (v < s.Min || v > s.Max) return false;
  s.Value = v;
  return true;
}

// The digits placed after the run indicator: the gap is 290/330 of its width.
void PlaceDigits(SkinEditor& e) {
  // D[3] is the sign position and D[4] to D[13] the ten digits. With the indicator at 340 and 330
  // wide and digits 360 wide, D[3] lands at 340 + 330 + 290 = 960 and D[13] at 960 + 3600 = 4560.
  // The indicator's place and both widths must be final before this runs.
  const double L = e.IndicEXE.Left;
  const double wI = e.IndicEXE.Width;
  const double w = e.D[3].Width;
  for (int i = 3; i <= 13; ++i) {
    e.D[static_cast<std::size_t>(i)].Left = Round(L + wI + wI * 290.0 / 330.0 + w * (i - 3));
  }
}

// Needs the final top and height of the digits: 420 + 720 - 600 puts the indicator at 540, the
// design place.
void BottomAlignIndicator(SkinEditor& e) {
  const FaceControl& last = e.D[13];
  e.IndicEXE.Top = last.Top + last.Height - e.IndicEXE.Height;
}

// Sizes follow from the height alone: 720 gives digits 360 wide and an indicator of 600 by 330.
// The left edges are not touched, so the caller must place the digits again afterwards.
void SizeDigits(SkinEditor& e, int h) {
  for (int i = 3; i <= 13; ++i) {
    e.D[static_cast<std::size_t>(i)].Height = h;
    e.D[static_cast<std::size_t>(i)].Width = h / 2;
  }
  e.IndicEXE.Height = Round(h * 600.0 / 720.0);
  e.IndicEXE.Width = Round((h / 2) * 330.0 / 360.0);
}

std::string CoverPath(const std::string& folder, const std::string& file) {
  return folder.empty() ? std::string() : FileInFolder(folder, file);
}

// The cover as the editor looks for it: in the current folder, else in the Skins folder.
bool FindCover(Korva& k, const std::string& skin, std::string& picture, std::string& ini) {
  // The outputs are written only when a cover is found; otherwise they keep what the caller had in
  // them.
  if (!IsPlainFileName(skin)) return false;
  for (const std::string& folder : {k.files.CurrentFolder, SkinsFolder(k)}) {
    const std::string p = CoverPath(folder, skin + "5.bmp");
    if (!p.empty() && FileExists(p)) {
      picture = p;
      // The path is given whether or not this file exists, so a reader has to check for it first.
      ini = CoverPath(folder, skin + "5.ini");
      return true;
    }
  }
  return false;
}

// An empty result means the skin has no reader picture of its own. The preview is then drawn from
// shapes, and a missing reader text becomes the usual caption.
std::string ReaderPicture(Korva& k, const SkinEditor& e) {
  if (!IsPlainFileName(e.skin)) return {};
  const std::string p = SkinFilePath(k, e.skin + "6.bmp");
  return FileExists(p) ? p : std::string();
}

const char* BuiltInLetter(DigitSetOption option) {
  switch (option) {
    case DigitSetOption::Green: return "V";
    case DigitSetOption::Grey: return "G";
    // Red and Custom share this answer.
    default: return "R";
  }
}

// The run indicator, the sign position's blank and the digits 1..9, 0 from one set; those
// of the archive (`packaged`) are asked for first.
void ShowDigitPictures(SkinEditor& e, const std::string& folder, const std::string& prefix,
                       const std::string& digitPrefix, const std::string& extension, Korva* packaged = nullptr) {
  // A missing picture gives an empty path, which clears whatever the control showed before.
  // Extraction comes before the existence check, since a packaged picture may not be in the folder
  // yet.
  auto file = [&](const std::string& name) {
    if (folder.empty()) return std::string();
    if (packaged) ExtractPackagedResources(*packaged, name + extension);
    const std::string p = FileInFolder(folder, name + extension);
    return FileExists(p) ? p : std::string();
  };
  e.IndicEXE.Picture = file(prefix + "exec");
  e.D[3].Picture = file(prefix + "0");
  // The digits run 1 to 9 and then 0, so D[4] takes digit 1, D[12] digit 9 and D[13] digit 0.
  for (int i = 4; i <= 12; ++i) e.D[static_cast<std::size_t>(i)].Picture = file(digitPrefix + std::to_string(i - 3));
  e.D[13].Picture = file(digitPrefix + "0");
}

void ShowBuiltInDigits(Korva& k, SkinEditor& e, DigitSetOption option) {
  const std::string letter = BuiltInLetter(option);
  ShowDigitPictures(e, k.config.TempFolder, letter, letter + "D", ".BMP", &k);
}

void ClearDigitPictures(SkinEditor& e) {
  e.IndicEXE.Picture.clear();
  for (auto& d : e.D) d.Picture.clear();
}

// Returns the field itself, so the same lookup serves for reading a colour and for setting it.
// Reader leaves the switch and is answered by the last line.
std::uint32_t& SwatchColour(SkinEditor& e, EditorSwatch swatch) {
  switch (swatch) {
    case EditorSwatch::KeyFrame: return e.frameColour;
    case EditorSwatch::UserKeyLabel: return e.labelColour;
    case EditorSwatch::Indicator: return e.indicatorColour;
    case EditorSwatch::KeyCode: return e.keyCodeColour;
    case EditorSwatch::Reader: break;
  }
  return e.readerColour;
}

// The previews that copy a swatch's colour.
void ColourPreviews(Korva& k, SkinEditor& e, EditorSwatch swatch) {
  // Reads the colour back from the swatch field, so the field must be set before the call. The key
  // code colour has no preview to update.
  switch (swatch) {
    case EditorSwatch::KeyFrame: e.carrebase.BorderColor = e.frameColour; break;
    case EditorSwatch::UserKeyLabel:
      for (auto& l : e.Lab) l.ForeColor = e.labelColour;
      break;
    case EditorSwatch::Indicator:
      e.Indicateur1.ForeColor = e.indicatorColour;
      for (auto& l : e.LblAffich) l.ForeColor = e.indicatorColour;
      break;
    case EditorSwatch::KeyCode: break;
    case EditorSwatch::Reader:
      e.Label1.BackColor = e.readerColour;
      DrawReaderPreview(k, e, e.readerColour);
      break;
  }
}

// ApplyToFace passes the saved name through the same function, so the editor and the face spell a
// set's name alike.
std::string Capitalised(const std::string& name) { return DigitSetFromSkin(name); }

}  // namespace

// An empty path stands for a name that cannot be used as a file name. Loading then does nothing,
// and confirming reports a failed write.
std::string SkinEditorIniPath(Korva& k, const SkinEditor& e) {
  if (!IsPlainFileName(e.skin)) return {};
  return SkinFilePath(k, e.skin + ".ini");
}

// --- opening, captions, colours -----------------------------------------------------------

void SkinEditorColours(Korva& k, SkinEditor& e) {
  e.panelBackColour = k.skins.TexteHlp.BackColor;
  e.panelForeColour = k.skins.TexteHlp.ForeColor;
  Changed(e);
}

void SkinEditorCaptionsFromLanguage(Korva& k, SkinEditor& e) {
  const std::optional<std::vector<std::string>> lines = ReadLanguageFile(k);
  // Without a language file the captions stay as they are.
  if (!lines) return;
  SkinEditorCaptions& c = e.captions;
  struct Line {
    int number;
    std::string* caption;
    const char* prefix;
    const char* suffix;
  };
  // Numbers count the lines of the language file from 1. One line may feed two captions, as 107
  // and 108 do, once with the colon and once without.
  const Line table[] = {
      {66, &c.frameColour, "", ""},      {67, &c.labelColour, "", ""},     {69, &c.indicatorColour, "", ""},
      {70, &c.digitColour, "", ""},      {71, &c.keyCodeColour, "", ""},   {104, &c.frame, "", ""},
      {105, &c.visible, "", " :"},       {106, &c.thickness, "", " :"},    {107, &c.positionColon, "", " :"},
      {107, &c.position, "", ""},        {108, &c.dimension, "", ""},      {108, &c.dimensionColon, "", " :"},
      {109, &c.labelsShown, "", " :"},   {114, &c.doubleLabels, "", " :"}, {115, &c.cover, "", ""},
      {116, &c.coverKeys, "", ""},       {146, &c.hint, "(*) ", ""},       {208, &c.font, "", "..."},
      {209, &c.colour, "", "..."},
  };
  for (const Line& l : table) {
    // A shorter language file leaves the captions beyond its end unchanged, so an older
    // translation still works for the rest.
    if (l.number > static_cast<int>(lines->size())) continue;
    *l.caption = l.prefix + (*lines)[static_cast<std::size_t>(l.number - 1)] + l.suffix;
  }
  Changed(e);
}

// The previews are completed before the settings file is read, because LoadSkinEditorIni returns
// at once when there is no file and the editor must then still show a whole design.
SkinEditor OpenSkinEditor(Korva& k, const std::string& skin, const std::string& upperPicture,
                          const std::string& lowerPicture) {
  SkinEditor e;
  e.skin = skin;
  e.upperPicture = upperPicture;
  e.lowerPicture = lowerPicture;
  // The design's previews: digits at 420, 720 x 360, the column numbers over them, the
  // label previews in their classic colour.
  for (int i = 3; i <= 13; ++i) e.D[static_cast<std::size_t>(i)] = Placed<FaceControl>(960 + 360 * (i - 3), 420, 360, 720);
  // Column labels 1 to 10 stand over D[4] to D[13]. Their left edge of 0 is provisional:
  // PlaceIndicatorRows lines them up with the digits.
  for (int i = 4; i <= 13; ++i) {
    FaceControl& l = e.LblAffich[static_cast<std::size_t>(i)];
    l = skins_design::Font(Placed<FaceControl>(0, 195, 360, 200, true, std::to_string(i - 3)), 8.25);
    l.FontBold = true;
    l.Alignment = 2;
  }
  // Label 0 is the wide bold one on its own row; the others fill rows of five. Label 7 gets row 2
  // and column 1, so it stands at 1200, 1560 + 600 = 2160.
  for (std::size_t i = 0; i < e.Lab.size(); ++i) {
    FaceControl& l = e.Lab[i];
    const int row = i == 0 ? 0 : (i <= 5 ? 1 : 2);
    const int col = i == 0 ? 0 : static_cast<int>((i - 1) % 5);
    l = Placed<FaceControl>(i == 0 ? 600 : 200 + 1000 * col, 1560 + 300 * row, i == 0 ? 4000 : 800, 240, true,
                            "xxxxxx");
    l.ForeColor = kBuiltInUserKeyLabelColour;
    l.FontBold = i == 0;
    l.FontSize = i == 0 ? 12 : 8.25;
    l.Alignment = 2;
  }
  e.Indicateur1.FontName = "Arial";
  e.Indicateur1.FontSize = 9.75;
  e.Indicateur1.FontBold = true;
  e.Indicateur1.ForeColor = kBuiltInIndicatorColour;
  // The panel's text colour is the reader's default, and saving stores that very colour as an
  // empty value.
  e.readerColour = k.skins.Panneau.ForeColor;
  e.Label1.BackColor = e.readerColour;
  e.Label1.ForeColor = k.skins.TexteHlp.ForeColor;
  e.Label1.FontName = kDefaultFont;

  SkinEditorColours(k, e);
  SkinEditorCaptionsFromLanguage(k, e);
  e.title = skin + ".ini";
  e.page = 1;
  e.pageCount = 3;

  // The fourth page exists only for a skin with a cover. ConfirmSkinEditor tests this page count
  // to decide whether the key list is written.
  if (FindCover(k, skin, e.coverPicture, e.coverIni)) {
    e.pageCount = 4;
    if (FileExists(e.coverIni)) {
      const std::string list = ReadConfigValue(k, e.coverIni, "Cadre", "Inoperant");
      if (!list.empty()) {
        // The added comma ends the last item as well. A list that already ends with one yields an
        // empty piece, which the length test drops.
        const std::string pieces = list + ",";
        std::size_t from = 0;
        for (std::size_t cut = pieces.find(','); cut != std::string::npos; from = cut + 1, cut = pieces.find(',', from)) {
          const std::string piece = pieces.substr(from, cut - from);
          if (piece.size() != 2 || !std::isdigit(static_cast<unsigned char>(piece[0])) ||
              !std::isdigit(static_cast<unsigned char>(piece[1]))) {
            continue;
          }
          const int column = piece[0] - '0';
          const int row = piece[1] - '0';
          // A box is numbered column times ten plus row, so "12,38" clears boxes 12 and 38, while
          // "52" is ignored because columns end at 4. False means that the key has no function
          // under the cover.
          if (column < kKeyColumns && row < kKeyRows) e.Check4[static_cast<std::size_t>(column * 10 + row)] = false;
        }
      }
    }
  }

  e.customSetItems = CustomDigitSetItems(k);
  // The hint explains the mark, so it is enabled only when some listed set carries one.
  e.hintEnabled = std::any_of(e.customSetItems.begin(), e.customSetItems.end(),
                              [](const std::string& item) { return EndsWithMark(item); });
  e.hintVisible = false;
  SelectEditorDigitSet(k, e, DigitSetOption::Red);
  ResetDisplayPosition(e);
  DrawReaderPreview(k, e, e.readerColour);
  // Comes last so that the file's values replace the defaults set above, including the digit set
  // and the display position.
  LoadSkinEditorIni(k, e);
  return e;
}

void ShowSkinEditor(Korva& k, const std::string& skin, const std::string& upperPicture,
                    const std::string& lowerPicture) {
  ShowChildWindow(k, ChildForm::ParmskOverSkins,
                  [&] { k.host.ShowSkinEditor(skin, upperPicture, lowerPicture); });
}

// --- reading and writing the settings file ------------------------------------------------

void LoadSkinEditorIni(Korva& k, SkinEditor& e) {
  const std::string ini = SkinEditorIniPath(k, e);
  // Without a file nothing in the editor changes, on a reload as well as on opening.
  if (ini.empty() || !FileExists(ini)) return;
  const char sep = k.shell.DecimalSeparator;
  auto text = [&](const char* section, const char* key) { return ReadConfigValue(k, ini, section, key); };
  // An empty optional stands for a value that is missing or cannot be read; most callers then
  // supply the design value.
  auto integer = [&](const char* section, const char* key) {
    return ParseShortInteger(text(section, key), sep);
  };
  auto colour = [&](const char* section, const char* key) { return ParseStoredColour(text(section, key), sep); };
  const SkinsState& s = k.skins;

  // Anything other than RPN, an empty value included, counts as AOS.
  e.mode = UpperAscii(text("Parametres", "Mode")) == "RPN" ? "RPN" : "AOS";
  // A colour the file lacks is taken from the stored colours of the skins state, not from the
  // built-in constants.
  SetSkinEditorColour(k, e, EditorSwatch::KeyFrame, colour("Parametres", "Couleur1").value_or(s.IniKeyFrameColour));
  SetSkinEditorColour(k, e, EditorSwatch::UserKeyLabel,
                      colour("Parametres", "Couleur2").value_or(s.IniUserKeyLabelColour));
  SetSkinEditorColour(k, e, EditorSwatch::Indicator, colour("Parametres", "Couleur3").value_or(s.IniIndicatorColour));
  SetSkinEditorColour(k, e, EditorSwatch::KeyCode, colour("Parametres", "Couleur4").value_or(s.IniKeyCodeColour));

  // The three built-in names match in any letter case and an empty value means red; any other text
  // is taken as the name of a custom set.
  const std::string diodes = UpperAscii(text("Parametres", "Diodes"));
  if (diodes.empty() || diodes == "RED") {
    SelectEditorDigitSet(k, e, DigitSetOption::Red);
  } else if (diodes == "GREEN") {
    SelectEditorDigitSet(k, e, DigitSetOption::Green);
  } else if (diodes == "GREY") {
    SelectEditorDigitSet(k, e, DigitSetOption::Grey);
  } else {
    SelectEditorDigitSet(k, e, DigitSetOption::Custom);
    // The name as the settings store will write it back (no control characters), so that
    // what the editor shows and what OK writes are one name.
    e.customSetText = Capitalised(IniValueOnOneLine(text("Parametres", "Diodes")));
    // Must follow the assignment of the name, from which it finds the folder and the pictures.
    EditorCustomSetChanged(k, e);
  }

  // The frame: the shape takes the value, the scroll bar follows when it can.
  FaceControl& f = e.carrebase;
  f.Top = integer("Cadre", "Top").value_or(480);
  // Saving reads the shape and not the bar, so a frame value outside the bar's range survives
  // loading and confirming unchanged.
  SetScroll(e.chtop, f.Top);
  f.Height = integer("Cadre", "Height").value_or(435);
  SetScroll(e.chheight, f.Height);
  f.Left = integer("Cadre", "Left").value_or(600);
  SetScroll(e.chleft, f.Left);
  f.Width = integer("Cadre", "Width").value_or(645);
  SetScroll(e.chwidth, f.Width);
  f.BorderWidth = integer("Cadre", "Thick").value_or(2);
  f.BorderVisible = !IsNoValue(text("Cadre", "Visible"));
  e.doubleLabels = UpperAscii(text("Cadre", "Label")) == "DOUBLE";

  // These two offsets live in their bars alone. A value out of range is therefore dropped and the
  // bar keeps the one it had.
  SetScroll(e.chaff4, integer("Indicateur", "Top").value_or(0));
  SetScroll(e.chaff5, integer("Colonnes", "Top").value_or(0));

  const int top = integer("Display", "Top").value_or(420);
  e.D[3].Top = top;
  SetScroll(e.chaff, top);
  for (int i = 4; i <= 13; ++i) e.D[static_cast<std::size_t>(i)].Top = e.chaff.Value;
  // 120 is what bottom alignment gives at the design size, 720 - 600. SetDigitHeight aligns the
  // indicator again for the height from the file.
  e.IndicEXE.Top = e.chaff.Value + 120;
  e.IndicEXE.Left = integer("Display", "Left").value_or(340);
  // KeepIndicatorInRange may have narrowed this limit for the digits shown before. It is widened
  // first so that a valid position from the file is not refused, and SetDigitHeight narrows it
  // again below.
  e.chaff2.Max = 5000;
  SetScroll(e.chaff2, e.IndicEXE.Left);
  PlaceDigits(e);
  const int height = integer("Display", "Height").value_or(720);
  e.D[3].Height = height;
  // Runs after the indicator and digits are placed, because it may pull them left when digits of
  // this height would not fit.
  if (SetScroll(e.chaff3, height)) SetDigitHeight(e, height);
  // Needed as well when the bar refused the height, since SetDigitHeight has then not placed the
  // labels.
  PlaceIndicatorRows(e);

  SetLabelsShown(e, !IsNoValue(text("Card", "Present")));

  const std::optional<int> readerLeft = integer("Reader", "Left");
  // The preview stands 80 to the right of the stored place: 500 in the file shows at 580 and is
  // saved as 500 again. Zero, a negative number or no value means the default place.
  e.carte2.Left = readerLeft && *readerLeft >= 1 ? *readerLeft + 80 : kReaderPreviewLeft;
  SetScroll(e.chcarte, e.carte2.Left);
  const std::optional<int> readerTop = integer("Reader", "Top");
  // The top has an offset of 200 and, unlike the left, takes any number, zero included; only a
  // missing or unreadable value means the default.
  e.carte2.Top = readerTop ? *readerTop + 200 : kReaderPreviewTop;
  SetScroll(e.chcarte2, e.carte2.Top);
  SetSkinEditorColour(k, e, EditorSwatch::Reader, colour("Reader", "Color").value_or(s.Panneau.ForeColor));
  const std::string auto_ = UpperAscii(text("Reader", "CoulAuto"));
  // Only the first letter counts, in either case, so both "O" and "Oui" switch it on.
  e.coulAuto = !auto_.empty() && auto_[0] == 'O';
  const std::string readerText = text("Reader", "Text");
  if (readerText.empty()) {
    e.readerText = ReaderPicture(k, e).empty() ? kTexasInstruments : "";
  } else {
    e.readerText = readerText;
  }
  e.Label1.ForeColor = colour("Reader", "Text_Color").value_or(s.TexteHlp.ForeColor);
  const std::string font = text("Reader", "Font");
  // The label shows the name of its own font. Its caption is also what gets saved as the font, so
  // the two must be set together.
  e.Label1.Caption = e.Label1.FontName = font.empty() ? kDefaultFont : font;
  e.Label1.FontBold = IsTrueWord(text("Reader", "Bold"));
  e.Label1.FontItalic = IsTrueWord(text("Reader", "Italic"));
  const std::string size = text("Reader", "Size");
  if (size.empty()) {
    e.Label1.FontSize = 16;
  } else if (const auto v = ParseLocaleNumber(size, sep); v && *v > 0 && *v < 1000) {
    e.Label1.FontSize = *v;
  }

  const std::optional<int> helpLeft = integer("Help", "Left");
  // The help icon's offset runs the other way from the reader's: 500 in the file shows at 420, and
  // saving adds the 80 back.
  e.Picture20.Left = helpLeft && *helpLeft >= 1 ? *helpLeft - 80 : kHelpPreviewLeft;
  SetScroll(e.chHelp, e.Picture20.Left);
  const std::optional<int> helpTop = integer("Help", "Top");
  e.Picture20.Top = helpTop ? *helpTop + 200 : kHelpPreviewTop;
  SetScroll(e.chHelp2, e.Picture20.Top);
  Changed(e);
}

// Reverses the conversions of LoadSkinEditorIni. An offset or default changed in one of the two
// has to change in the other, or values shift with each save.
std::vector<IniWrite> SkinEditorIniWrites(Korva& k, const SkinEditor& e) {
  const char sep = k.shell.DecimalSeparator;
  std::string diodes;
  switch (e.digitOption) {
    case DigitSetOption::Red: diodes = "RED"; break;
    case DigitSetOption::Green: diodes = "GREEN"; break;
    case DigitSetOption::Grey: diodes = "GREY"; break;
    // The mark belongs to the editor's display and must not become part of the stored name.
    case DigitSetOption::Custom: diodes = WithoutMark(e.customSetText); break;
  }
  auto yesNo = [](bool yes) { return std::string(yes ? "O" : "N"); };
  // The Booleans of the reader font are always the English words, which every reader of the
  // file takes whatever the language of the system that wrote it.
  auto trueFalse = [](bool yes) { return std::string(yes ? "True" : "False"); };
  const FaceControl& f = e.carrebase;
  // Values pair with kSkinIniKeys by position alone. A value left out would still compile: the
  // later ones would move up to the wrong keys and the last would be empty. ConfirmSkinEditor also
  // relies on the digit set being at index 5.
  const std::array<std::string, kSkinIniKeys.size()> values{
      std::string(Trim(e.mode)),  // Parametres Mode
      StoredColourText(e.frameColour),  // Parametres Couleur1
      StoredColourText(e.labelColour),  // Parametres Couleur2
      StoredColourText(e.indicatorColour),  // Parametres Couleur3
      StoredColourText(e.keyCodeColour),  // Parametres Couleur4
      diodes,  // Parametres Diodes
      IntegerText(f.Top),  // Cadre Top
      IntegerText(f.Height),  // Cadre Height
      IntegerText(f.Left),  // Cadre Left
      IntegerText(f.Width),  // Cadre Width
      IntegerText(f.BorderWidth),  // Cadre Thick
      yesNo(f.BorderVisible),  // Cadre Visible
      e.doubleLabels ? "Double" : "None",  // Cadre Label
      IntegerText(e.chaff4.Value),  // Indicateur Top
      IntegerText(e.chaff5.Value),  // Colonnes Top
      IntegerText(e.D[3].Top),  // Display Top
      IntegerText(e.IndicEXE.Left),  // Display Left
      IntegerText(e.D[3].Height),  // Display Height
      yesNo(e.labelsShown),  // Card Present
      e.carte2.Left == kReaderPreviewLeft ? "0" : IntegerText(e.carte2.Left - 80),  // Reader Left
      e.carte2.Top == kReaderPreviewTop ? "" : IntegerText(e.carte2.Top - 200),  // Reader Top
      e.readerColour == k.skins.Panneau.ForeColor ? "" : StoredColourText(e.readerColour),  // Reader Color
      e.coulAuto ? "Oui" : "Non",  // Reader CoulAuto
      e.readerText,  // Reader Text
      StoredColourText(e.Label1.ForeColor),  // Reader Text_Color
      e.Label1.Caption,  // Reader Font
      trueFalse(e.Label1.FontBold),  // Reader Bold
      trueFalse(e.Label1.FontItalic),  // Reader Italic
      LocaleNumberText(e.Label1.FontSize, sep),  // Reader Size
      e.Picture20.Left == kHelpPreviewLeft ? "0" : IntegerText(e.Picture20.Left + 80),  // Help Left
      e.Picture20.Top == kHelpPreviewTop ? "" : IntegerText(e.Picture20.Top - 200),  // Help Top
  };
  std::vector<IniWrite> writes;
  writes.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) writes.push_back({kSkinIniKeys[i].section, kSkinIniKeys[i].key, values[i]});
  return writes;
}

// Lists the cleared boxes column by column, each followed by a comma: boxes 12 and 38 give
// "12,38,". With every key operable the text is empty, which overwrites an earlier list.
std::string SkinEditorInoperantText(const SkinEditor& e) {
  std::string list;
  for (int column = 0; column < kKeyColumns; ++column) {
    for (int row = 0; row < kKeyRows; ++row) {
      if (!e.Check4[static_cast<std::size_t>(column * 10 + row)]) {
        list += static_cast<char>('0' + column);
        list += static_cast<char>('0' + row);
        list += ',';
      }
    }
  }
  return list;
}

namespace {

// The edited settings on the face of the skin shown, without loading its pictures again:
// the colours and mode as the editor has them, the layout as the file now says.
void ApplyToFace(Korva& k, const SkinEditor& e, const std::string& diodes) {
  SkinsState& s = k.skins;
  // The colour in use and its stored twin change together; LoadSkinEditorIni falls back on the
  // stored ones.
  s.KeyFrameColour = s.IniKeyFrameColour = e.frameColour;
  s.UserKeyLabelColour = s.IniUserKeyLabelColour = e.labelColour;
  s.IndicatorColour = s.IniIndicatorColour = e.indicatorColour;
  s.KeyCodeColour = s.IniKeyCodeColour = e.keyCodeColour;
  s.glyphs.DigitSetName = s.glyphs.IniDigitSetName = DigitSetFromSkin(diodes);

  s.CardLabelsOnCalculator = e.labelsShown;
  CallHook(k.hooks.ShowCardLabelsOnCalculator, k, e.labelsShown);

  const std::string mode(Trim(e.mode));
  // The entry mode is applied only when it differs, so confirming other settings does not run a
  // mode change.
  if (mode != EntryModeName(k.machine.CalcMode)) {
    k.machine.CalcMode = mode == "RPN" ? EntryMode::Rpn : EntryMode::Aos;
    ApplyEntryMode(k);
    const bool rpn = k.machine.CalcMode == EntryMode::Rpn;
    s.Qsk[0].Selected = !rpn;
    s.Qsk[1].Selected = rpn;
  }

  ApplySkinIndicatorColours(k);  // loads the digit set when its name changed
  // Takes the layout from the settings file, so the new values must already be written when this
  // runs.
  ApplySkinIniLayout(k);
  s.carrebase.BorderColor = e.frameColour;
  // The usual caption keeps the maker's logo beside it, unless the skin draws its own
  // reader, whose picture then carries the text alone.
  const std::string text(Trim(e.readerText));
  FaceControl& caption = s.Label12;
  // Blank text counts as the usual caption. Without the logo the caption's span widens from
  // 2500..4930 to 1800..5150.
  const bool usual = text.empty() || text == kTexasInstruments;
  const bool logo = usual && SkinReaderPicture(k).empty();
  caption.Caption = logo ? kTexasInstruments : text;
  s.Image3.Visible = logo;
  caption.Left = logo ? 2500 : 1800;
  caption.Width = logo ? 2430 : 3350;
  caption.Alignment = logo ? 0 : 2;
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Display);
  k.changes.Touch(View::Panels);
}

}  // namespace

void ConfirmSkinEditor(Korva& k, SkinEditor& e) {
  k.host.SetHourglassPointer(true);
  e.writeError.clear();
  const std::string ini = SkinEditorIniPath(k, e);
  const std::vector<IniWrite> writes = SkinEditorIniWrites(k, e);
  // An empty path skips the write and counts as a failure, reported below under the skin's name.
  bool written = !ini.empty() && WriteConfigValues(k, writes, ini);
  std::string failed = ini.empty() ? e.skin + ".ini" : ini;
  // The key list goes to the cover's own file, and only after the main file was written. If this
  // second write fails, the first one stays in place.
  if (written && e.pageCount == 4) {
    std::string picture, coverIni;
    // The cover is looked up again, as files may have changed while the editor was open. If it is
    // gone, the list is skipped and confirming still succeeds.
    if (FindCover(k, e.skin, picture, coverIni)) {
      written = WriteConfigValues(k, {{"Cadre", "Inoperant", SkinEditorInoperantText(e)}}, coverIni);
      if (!written) failed = coverIni;
    }
  }
  // The pointer goes back to normal before either way out, so the warning does not appear under an
  // hourglass.
  k.host.SetHourglassPointer(false);
  if (!written) {
    // The user's values stay in the editor, to try again or to cancel.
    e.writeError = failed + OurText(k, " : écriture impossible, les réglages n'ont pas été enregistrés !",
                                    ": cannot be written, the settings have not been written!");
    k.host.ShowWarning(e.writeError, "Korva");
    Changed(e);
    return;
  }
  // Another skin's settings are just saved; the face changes only when it shows the edited skin.
  if (e.skin == k.skins.SkinName) {
    // Index 5 is the digit set in the order of SkinEditorIniWrites, already without its mark.
    const std::string diodes = writes[5].value;
    ApplyToFace(k, e, diodes);
  }
  e.closed = true;
  Changed(e);
}

void CancelSkinEditor(SkinEditor& e) {
  e.closed = true;
  Changed(e);
}

void ReloadSkinEditor(Korva& k, SkinEditor& e) {
  HideSkinEditorPopups(e);
  LoadSkinEditorIni(k, e);
}

void NextSkinEditorPage(SkinEditor& e) {
  HideSkinEditorPopups(e);
  if (e.page < 1 || e.page > 4) return;
  // Pages wrap around: with three pages the order is 1, 2, 3, 1, so page 4 is not reached without
  // a cover.
  e.page = e.page >= e.pageCount ? 1 : e.page + 1;
  Changed(e);
}

void PreviousSkinEditorPage(SkinEditor& e) {
  HideSkinEditorPopups(e);
  if (e.page < 1 || e.page > 4) return;
  e.page = e.page <= 1 ? e.pageCount : e.page - 1;
  Changed(e);
}

bool SkinEditorKey(SkinEditor& e, int keyCode) {
  // 27 is the Escape key. The result tells the caller whether the key was used.
  if (keyCode != 27) return false;
  CancelSkinEditor(e);
  return true;
}

void HideSkinEditorPopups(SkinEditor& e) {
  e.indicatorPopup = e.columnsPopup = e.helpPopup = false;
  Changed(e);
}

// The indicator and column popups exclude each other; the help popup is independent of both.
void ToggleIndicatorPopup(SkinEditor& e) {
  e.columnsPopup = false;
  e.indicatorPopup = !e.indicatorPopup;
  Changed(e);
}

void ToggleColumnsPopup(SkinEditor& e) {
  e.indicatorPopup = false;
  e.columnsPopup = !e.columnsPopup;
  Changed(e);
}

void ToggleHelpPopup(SkinEditor& e) {
  e.helpPopup = !e.helpPopup;
  Changed(e);
}

// --- page 1 --------------------------------------------------------------------------------

void SetSkinEditorColour(Korva& k, SkinEditor& e, EditorSwatch swatch, std::uint32_t colour) {
  // Keeps the low 24 bits, so 0xFF123456 becomes 0x123456. The field is set first because the
  // previews copy from it.
  SwatchColour(e, swatch) = colour & 0xFFFFFFu;
  ColourPreviews(k, e, swatch);
  Changed(e);
}

void ChooseSkinEditorColour(Korva& k, SkinEditor& e, EditorSwatch swatch) {
  if (swatch == EditorSwatch::UserKeyLabel || swatch == EditorSwatch::Reader) HideSkinEditorPopups(e);
  // A cancelled dialog returns nothing and the colour stays.
  if (const std::optional<std::uint32_t> chosen = k.host.ChooseColour(SwatchColour(e, swatch))) {
    SetSkinEditorColour(k, e, swatch, *chosen);
  }
}

void ResetSkinEditorColour(Korva& k, SkinEditor& e, EditorSwatch swatch) {
  std::uint32_t colour = 0;
  switch (swatch) {
    case EditorSwatch::KeyFrame: colour = kBuiltInKeyFrameColour; break;
    case EditorSwatch::UserKeyLabel: colour = kBuiltInUserKeyLabelColour; break;
    case EditorSwatch::Indicator: colour = kBuiltInIndicatorColour; break;
    case EditorSwatch::KeyCode: colour = kBuiltInKeyCodeColour; break;
    // Not a constant: the reader's default follows the panel, and saving it leaves the stored
    // colour empty.
    case EditorSwatch::Reader: colour = k.skins.Panneau.ForeColor; break;
  }
  if (swatch == EditorSwatch::UserKeyLabel || swatch == EditorSwatch::Reader) HideSkinEditorPopups(e);
  SetSkinEditorColour(k, e, swatch, colour);
}

void SetFrameVisible(SkinEditor& e, bool visible) {
  e.carrebase.BorderVisible = visible;
  Changed(e);
}

namespace {

// A frame scroll bar and the side of the frame it moves.
void SetFrameValue(SkinEditor& e, ScrollValue& scroll, int FaceControl::*side, int v) {
  // The bar and the shape move together or not at all, so a refused value cannot pull them apart.
  if (SetScroll(scroll, v)) e.carrebase.*side = v;
  Changed(e);
}

}  // namespace

void SetFrameTop(SkinEditor& e, int v) { SetFrameValue(e, e.chtop, &FaceControl::Top, v); }
void SetFrameLeft(SkinEditor& e, int v) { SetFrameValue(e, e.chleft, &FaceControl::Left, v); }
void SetFrameHeight(SkinEditor& e, int v) { SetFrameValue(e, e.chheight, &FaceControl::Height, v); }
void SetFrameWidth(SkinEditor& e, int v) { SetFrameValue(e, e.chwidth, &FaceControl::Width, v); }
void SetFrameThickness(SkinEditor& e, int v) {
  // Clamped, not refused: 0 becomes 1 and 9 becomes 5.
  e.carrebase.BorderWidth = std::clamp(v, 1, 5);
  Changed(e);
}
// These are the values LoadSkinEditorIni uses when the file has none; keep both in step, as with
// the size below.
void ResetFramePosition(SkinEditor& e) {
  SetFrameTop(e, 480);
  SetFrameLeft(e, 600);
}
void ResetFrameSize(SkinEditor& e) {
  SetFrameHeight(e, 435);
  SetFrameWidth(e, 645);
}
void SetDoubleLabels(SkinEditor& e, bool on) {
  e.doubleLabels = on;
  Changed(e);
}
void SetSkinEditorMode(SkinEditor& e, const std::string& mode) {
  e.mode = mode == "RPN" ? "RPN" : "AOS";
  Changed(e);
}

// --- page 2: the display --------------------------------------------------------------------

void PlaceIndicatorRows(SkinEditor& e) {
  // Works out the labels purely from the digits, the indicator and the two offsets, so it must run
  // after any change to those. At the design values the indicator label's top is 420 + 720 + 0 +
  // 65 = 1205 and the column labels' is 420 - 225 = 195.
  const FaceControl& first = e.D[3];
  const int T = first.Top;
  const int h = first.Height;
  const int w = first.Width;
  const int L = e.IndicEXE.Left;
  const int wI = e.IndicEXE.Width;
  // With digits narrower than 300 the label follows the run indicator, up to 2600. Height 480
  // gives width 240 and an indicator 220 wide, so at 340 the label starts at 640.
  e.Indicateur1.Left = w < 300 ? std::min(L + wI + 80, 2600) : 950;
  e.Indicateur1.Top = T + h + e.chaff4.Value + Round(65.0 * w / 360.0);
  for (int i = 4; i <= 13; ++i) {
    FaceControl& l = e.LblAffich[static_cast<std::size_t>(i)];
    const FaceControl& d = e.D[static_cast<std::size_t>(i)];
    l.Left = d.Left;
    l.Width = d.Width;
    l.Top = T - 225 + e.chaff5.Value;
  }
  Changed(e);
}

void KeepIndicatorInRange(SkinEditor& e) {
  BottomAlignIndicator(e);
  // The digits must be placed for the new size before the span is measured from them.
  PlaceDigits(e);
  const FaceControl& last = e.D[13];
  // 5250 is the limit for the right edge of the last digit. At the design size the span from the
  // indicator is 4920 - 340 = 4580, which leaves 670 as the furthest left position.
  const int max = static_cast<int>(5250 - (last.Left + last.Width - e.IndicEXE.Left));
  // The limit never drops below the bar's minimum, which would leave a range without any valid
  // value.
  e.chaff2.Max = std::max(max, e.chaff2.Min);
  if (e.IndicEXE.Left > e.chaff2.Max) {
    e.IndicEXE.Left = e.chaff2.Max;
    PlaceDigits(e);
  }
  // The bar can differ from the indicator's real place when it refused a loaded value, so it is
  // limited separately.
  if (e.chaff2.Value > e.chaff2.Max) e.chaff2.Value = e.chaff2.Max;
  Changed(e);
}

void SetDigitTop(SkinEditor& e, int v) {
  HideSkinEditorPopups(e);
  if (!SetScroll(e.chaff, v)) return;
  for (int i = 3; i <= 13; ++i) e.D[static_cast<std::size_t>(i)].Top = v;
  BottomAlignIndicator(e);
  PlaceIndicatorRows(e);
}

void SetIndicatorLeft(SkinEditor& e, int v) {
  HideSkinEditorPopups(e);
  if (!SetScroll(e.chaff2, v)) return;
  e.IndicEXE.Left = v;
  PlaceDigits(e);
  PlaceIndicatorRows(e);
}

void SetDigitHeight(SkinEditor& e, int v) {
  HideSkinEditorPopups(e);
  if (!SetScroll(e.chaff3, v)) return;
  // The order matters: the size decides the allowed range, the range may move the indicator, and
  // the labels follow both.
  SizeDigits(e, v);
  KeepIndicatorInRange(e);
  PlaceIndicatorRows(e);
}

// Leaves the popups as they are, unlike the setters above. A refused value changes nothing and is
// not counted.
void SetIndicatorOffset(SkinEditor& e, int v) {
  if (SetScroll(e.chaff4, v)) PlaceIndicatorRows(e);
}

void SetColumnsOffset(SkinEditor& e, int v) {
  if (SetScroll(e.chaff5, v)) PlaceIndicatorRows(e);
}

void ResetDisplayPosition(SkinEditor& e) {
  HideSkinEditorPopups(e);
  e.IndicEXE.Top = 540;
  for (int i = 3; i <= 13; ++i) e.D[static_cast<std::size_t>(i)].Top = 420;
  e.chaff.Value = 420;
  e.IndicEXE.Left = 340;
  e.chaff2.Value = 340;
  PlaceDigits(e);
  PlaceIndicatorRows(e);
}

// Larger digits take more room, so this may also move the indicator left; the top and the two
// label offsets stay.
void ResetDigitSize(SkinEditor& e) {
  HideSkinEditorPopups(e);
  e.chaff3.Value = 720;
  SizeDigits(e, 720);
  KeepIndicatorInRange(e);
  PlaceIndicatorRows(e);
}

void SetLabelsShown(SkinEditor& e, bool shown) {
  HideSkinEditorPopups(e);
  e.labelsShown = shown;
  for (auto& l : e.Lab) l.Visible = shown;
  Changed(e);
}

void SelectEditorDigitSet(Korva& k, SkinEditor& e, DigitSetOption option) {
  HideSkinEditorPopups(e);
  e.digitOption = option;
  // No pictures show until EditorCustomSetChanged has found the set by its name. A built-in choice
  // drops the custom name instead.
  if (option == DigitSetOption::Custom) {
    ClearDigitPictures(e);
  } else {
    e.customSetText.clear();
    ShowBuiltInDigits(k, e, option);
  }
  Changed(e);
}

void EditorCustomSetClicked(Korva& k, SkinEditor& e, const std::string& text) {
  SelectEditorDigitSet(k, e, DigitSetOption::Custom);
  e.customSetText = text;
  EditorCustomSetChanged(k, e);
}

void EditorCustomSetChanged(Korva& k, SkinEditor& e) {
  const std::string name = WithoutMark(std::string(Trim(e.customSetText)));
  const std::string folder = IsPlainFileName(name) ? FontsFolder(k) + "/" + name : std::string();
  // The picture of digit 0 decides which format the set has, and bitmaps win when both exist.
  if (!folder.empty() && FileExists(folder + "/D0.bmp")) {
    ShowDigitPictures(e, folder, "", "D", ".bmp");
    e.hintVisible = false;
  } else if (!folder.empty() && FileExists(folder + "/D0.ico")) {
    ShowDigitPictures(e, folder, "", "D", ".ico");
    // Built from the bare name, so calling this again on a marked text does not add a second mark.
    e.customSetText = name + std::string(kMark);
    e.hintVisible = true;
  } else {
    // For an unknown set the preview shows red digits, while the typed name and the Custom choice
    // stay and are what gets saved.
    ShowBuiltInDigits(k, e, DigitSetOption::Red);
  }
  Changed(e);
}

void EditorCustomSetFocus(SkinEditor& e, bool focused) {
  const std::string text(Trim(e.customSetText));
  if (focused) {
    if (e.hintEnabled) e.hintVisible = true;
  } else if (text.empty() || (text.size() >= 5 && !EndsWithMark(text))) {
    e.hintVisible = false;
  }
  Changed(e);
}

// --- page 3: the reader and the help icon ------------------------------------------------

void DrawReaderPreview(Korva& k, SkinEditor& e, std::uint32_t colour) {
  using shapes::Arc;
  using shapes::Box;
  using shapes::Circle;
  using shapes::Line;
  // The old shapes are cleared in both cases, so the skin's own picture never shares the control
  // with a drawn reader. The help icon takes the colour either way.
  FaceControl& r = e.carte2;
  r.Drawing.clear();
  const std::string picture = ReaderPicture(k, e);
  if (!picture.empty()) {
    r.Picture = picture;
  } else {
    r.Picture.clear();
    r.ForeColor = r.FillColor = colour;
    r.Drawing.push_back(Box(0, 0, 289, 1404, kReaderPageColour));
    r.Drawing.push_back(Box(0, 0, 100, 1404, colour));
    r.Drawing.push_back(Box(0, 160, 316, 1228, colour));
    r.Drawing.push_back(Circle(24, 275, 275, colour));
    r.Drawing.push_back(Circle(24, 1140, 275, colour));
    // A reader of the page's own colour is outlined in the panel text colour, to be seen.
    const std::uint32_t edge = colour == kReaderPageColour ? k.skins.TexteHlp.ForeColor : colour;
    r.Drawing.push_back(Line(0, 0, 30, 0, edge));
    r.Drawing.push_back(Line(0, 1404, 30, 1404, edge));
    r.Drawing.push_back(Line(290, 180, 290, 1280, edge));
    r.Drawing.push_back(Arc(34, 275, 275, 0.0, 0.25, edge));
    r.Drawing.push_back(Arc(34, 1140, 275, 0.75, 0.0, edge));
  }
  DrawHelpIcon(e.Picture20, colour);
  Changed(e);
}

void SetReaderLeft(SkinEditor& e, int v) {
  HideSkinEditorPopups(e);
  if (SetScroll(e.chcarte, v)) e.carte2.Left = v;
  Changed(e);
}

void SetReaderTop(SkinEditor& e, int v) {
  HideSkinEditorPopups(e);
  if (SetScroll(e.chcarte2, v)) e.carte2.Top = v;
  Changed(e);
}

void ResetReaderPosition(SkinEditor& e) {
  e.helpPopup = false;
  // The exact default positions matter: saving recognises them by comparison and stores "0" for
  // the left and nothing for the top.
  e.carte2.Left = e.chcarte.Value = kReaderPreviewLeft;
  e.carte2.Top = e.chcarte2.Value = kReaderPreviewTop;
  Changed(e);
}

void SetReaderText(SkinEditor& e, const std::string& text) {
  e.readerText = text;
  Changed(e);
}

void ResetReaderText(SkinEditor& e) {
  HideSkinEditorPopups(e);
  SetReaderText(e, kTexasInstruments);
}

void ResetReaderFont(SkinEditor& e) {
  e.helpPopup = false;
  FaceControl& l = e.Label1;
  l.Caption = l.FontName = kDefaultFont;
  // Takes the panel colour copied when the editor opened.
  l.ForeColor = e.panelForeColour;
  l.FontBold = l.FontItalic = false;
  l.FontSize = 16;
  l.Alignment = 0;
  Changed(e);
}

void SetCoulAuto(SkinEditor& e, bool on) {
  e.coulAuto = on;
  Changed(e);
}

void ChooseReaderFont(Korva& k, SkinEditor& e) {
  FaceControl& l = e.Label1;
  const FontChoice initial{l.Caption, l.FontSize, l.FontBold, l.FontItalic};
  const std::optional<FontChoice> chosen = k.host.ChooseFont(initial, "Police carte");
  // A cancelled dialog or a blank font name changes nothing.
  if (!chosen || Trim(chosen->name).empty()) return;
  l.Caption = l.FontName = chosen->name;
  l.FontBold = chosen->bold;
  l.FontItalic = chosen->italic;
  // The same limits as when loading; a size outside them keeps the old one while the rest of the
  // choice is taken.
  if (chosen->points > 0 && chosen->points < 1000) l.FontSize = chosen->points;
  Changed(e);
}

void ChooseReaderTextColour(Korva& k, SkinEditor& e) {
  if (const std::optional<std::uint32_t> chosen = k.host.ChooseColour(e.Label1.ForeColor)) {
    e.Label1.ForeColor = *chosen & 0xFFFFFFu;
    Changed(e);
  }
}

void SetHelpLeft(SkinEditor& e, int v) {
  if (SetScroll(e.chHelp, v)) e.Picture20.Left = v;
  Changed(e);
}

void SetHelpTop(SkinEditor& e, int v) {
  if (SetScroll(e.chHelp2, v)) e.Picture20.Top = v;
  Changed(e);
}

void ResetHelpPosition(SkinEditor& e) {
  e.Picture20.Left = e.chHelp.Value = kHelpPreviewLeft;
  e.Picture20.Top = e.chHelp2.Value = kHelpPreviewTop;
  Changed(e);
}

// --- page 4 --------------------------------------------------------------------------------

void SetCoverKey(SkinEditor& e, int index, bool operable) {
  // Box numbers have gaps, since rows end at 8: 49 would be row 9 and 53 column 5, and both are
  // ignored.
  if (index < 0 || index >= kCoverBoxCount || index % 10 >= kKeyRows || index / 10 >= kKeyColumns) return;
  e.Check4[static_cast<std::size_t>(index)] = operable;
  Changed(e);
}

}  // namespace korva
