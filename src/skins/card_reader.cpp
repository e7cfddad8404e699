/*
 * Fills lists of shapes on the reader's and the label strip's controls and touches View::Face to
 * announce the change. The reader takes the skin's picture if there is one, flat colour under a
 * wallpaper, and otherwise a rounded body of boxes, discs and arcs. LayoutCardReaderSlot settles
 * the drawer's visibility before drawing, because a hidden drawer hands its rounded end to the
 * tab. The drawer keeps the colour last used, and the layout takes it from there. Later shapes
 * cover earlier ones, so their order matters.
 */
#include "skins/card_reader.h"

#include <array>
#include <cstdlib>

#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "skins/draw_ops.h"
#include "skins/picture_file.h"
#include "skins/skin_values.h"

namespace korva {

namespace {

using shapes::Arc;
using shapes::Box;
using shapes::Circle;
using shapes::Line;

// Two colours are near when every channel differs by less than 50: 0x000000 and 0x313131 (49
// apart) are near, 0x000000 and 0x000032 are not, though one channel alone differs.
bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF);
    const int cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) >= 50) return false;
  }
  return true;
}

// Four uprights make five columns. They start at 27, so the band above the first rule stays
// undivided and the two rows below hold ten cells. The caller clears the old shapes first.
void DrawPlainStrip(FaceControl& strip) {
  strip.Drawing.push_back(Box(0, 0, 419, 78, strip.BackColor));
  const std::uint32_t grid = strip.FillColor;
  strip.Drawing.push_back(Line(0, 27, 419, 27, grid));
  strip.Drawing.push_back(Line(0, 54, 419, 54, grid));
  for (int x : {85, 169, 253, 337}) strip.Drawing.push_back(Line(x, 27, x, 78, grid));
}

// The strip's own picture for the classic colours: the plain grid with a shadow under
// each rule and a faint rim, so the classic card reads as printed rather than drawn.
void DrawClassicStrip(FaceControl& strip) {
  constexpr std::uint32_t kShadow = 0x10375F;  // a dark orange
  constexpr std::uint32_t kRim = 0x2A2A2A;
  strip.Drawing.push_back(Box(0, 0, 419, 78, kClassicStripBack));
  strip.Drawing.push_back(Box(1, 1, 418, 1, kRim));
  for (int y : {27, 54}) {
    strip.Drawing.push_back(Line(0, y, 419, y, kClassicStripGrid));
    strip.Drawing.push_back(Line(0, y + 1, 419, y + 1, kShadow));
  }
  for (int x : {85, 169, 253, 337}) {
    strip.Drawing.push_back(Line(x, 27, x, 78, kClassicStripGrid));
    // The shadow starts at 29, just under the rule at 27 and that rule's own shadow at 28.
    strip.Drawing.push_back(Line(x + 1, 29, x + 1, 78, kShadow));
  }
}

}  // namespace

// For each row of the help icon the columns a+1 .. b-1 stay unpainted.
void DrawHelpIcon(FaceControl& icon, std::uint32_t colour) {
  struct Gap {
    int a, b;
  };
  static constexpr std::array<Gap, 24> kGaps = {{
      {23, 24}, {23, 24}, {8, 15}, {6, 17}, {5, 18}, {4, 19}, {3, 20}, {2, 21},
      {2, 21},  {2, 21},  {2, 21}, {2, 21}, {2, 21}, {2, 21}, {3, 20}, {4, 19},
      {5, 18},  {6, 17},  {7, 16}, {5, 11}, {4, 9},  {3, 6},  {23, 24}, {23, 24},
  }};
  icon.Drawing.clear();
  icon.PixelUnits = true;
  for (int row = 0; row < 24; ++row) {
    const Gap g = kGaps[static_cast<std::size_t>(row)];
    icon.Drawing.push_back(Box(0, row, g.a, row, colour));
    // Box ends are inclusive: {8, 15} paints 0..8 and 15..23 and leaves 9..14 open. With {23, 24}
    // the first box fills the whole row, and b = 24 skips the second.
    if (g.b <= 23) icon.Drawing.push_back(Box(g.b, row, 23, row, colour));
  }
}

void SetBackColor(FaceControl& c, std::uint32_t colour) {
  c.BackColor = colour;
  c.Drawing.clear();
}

// A skin named abc gives abc6.bmp. A name that is not a plain file name, or a file that is no
// picture, gives an empty string, on which the callers draw shapes instead.
std::string SkinReaderPicture(Korva& k) {
  const std::string& name = k.skins.SkinName;
  if (!IsPlainFileName(name)) return {};
  const std::string path = SkinFilePath(k, name + "6.bmp");
  return IsPictureFile(path) ? path : std::string();
}

bool HasWallpaper(const Korva& k) { return !Trim(k.skins.WallpaperFile).empty(); }

void DrawCardReader(Korva& k, std::uint32_t colour) {
  SkinsState& s = k.skins;
  FaceControl& drawer = s.carte;
  FaceControl& tab = s.carte2;
  // Fore and fill colours are kept equal, since the layout reads the fill colour when it collapses
  // the tab and the fore colour when it opens it.
  drawer.ForeColor = drawer.FillColor = colour;
  tab.ForeColor = tab.FillColor = colour;
  // The open and save captions and the data box read on the drawer whatever its colour.
  const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  // The weights add up to 1000, so 128000 stands for a brightness of 128. Red sits in the low
  // byte: pure red 0x0000FF gives 76245 and white captions, pure green 149685 and black ones.
  const std::uint32_t captions = r * 299 + g * 587 + b * 114 < 128000 ? 0xFFFFFF : 0x000000;
  s.Cde_Ouvrir.ForeColor = s.Cde_Enreg.ForeColor = s.Check1.ForeColor = captions;
  s.Check1.BackColor = colour;

  DrawHelpIcon(s.Picture20, colour);

  const std::string readerPicture = SkinReaderPicture(k);
  if (!readerPicture.empty()) {
    drawer.Drawing.clear();
    drawer.Picture = readerPicture;
  } else if (HasWallpaper(k)) {
    drawer.Picture.clear();
    SetBackColor(drawer, colour);
    SetBackColor(tab, colour);
  } else {
    const std::uint32_t background = s.ImgFond.BackColor;
    // A body in the background's own colour would have no visible edge, so its outline then takes
    // the ink of TexteHlp.
    const std::uint32_t outline = colour == background ? s.TexteHlp.ForeColor : colour;
    drawer.Picture.clear();
    drawer.Drawing.clear();
    // A bar with a rounded right end.
    drawer.Drawing.push_back(Box(0, 0, 5554, 1404, background));
    // The first box has the full height up to 5300; the second reaches 5570 but only between 160
    // and 1228. The two discs round the corners left between them, reaching 5289 + 275 = 5564.
    drawer.Drawing.push_back(Box(0, 0, 5300, 1404, colour));
    drawer.Drawing.push_back(Box(0, 160, 5570, 1228, colour));
    drawer.Drawing.push_back(Circle(5289, 275, 275, colour));
    drawer.Drawing.push_back(Circle(5289, 1152, 275, colour));
    drawer.Drawing.push_back(Line(0, 0, 5390, 0, outline));
    drawer.Drawing.push_back(Line(0, 1404, 5390, 1404, outline));
    drawer.Drawing.push_back(Line(5553, 160, 5553, 1260, outline));
    drawer.Drawing.push_back(Arc(5300, 275, 270, 0.0, 0.25, outline));
    drawer.Drawing.push_back(Arc(5300, 1152, 270, 0.75, 1.0, outline));
    if (!drawer.Visible) {
      // The drawer is hidden: the same end on the tab.
      tab.Drawing.clear();
      tab.Drawing.push_back(Box(0, 0, 289, 1404, background));
      tab.Drawing.push_back(Box(0, 0, 100, 1404, colour));
      tab.Drawing.push_back(Box(0, 160, 316, 1228, colour));
      tab.Drawing.push_back(Circle(24, 275, 275, colour));
      tab.Drawing.push_back(Circle(24, 1140, 275, colour));
      tab.Drawing.push_back(Line(0, 0, 30, 0, outline));
      tab.Drawing.push_back(Line(0, 1404, 30, 1404, outline));
      tab.Drawing.push_back(Line(290, 180, 290, 1280, outline));
      tab.Drawing.push_back(Arc(34, 275, 275, 0.0, 0.25, outline));
      tab.Drawing.push_back(Arc(34, 1140, 275, 0.75, 1.0, outline));
    }
  }
  s.Frame3.BackColor = colour;
  s.Check1.BackColor = colour;
  s.Check1.ForeColor = s.TexteHlp.ForeColor;
  k.changes.Touch(View::Face);
}

void LayoutCardReaderSlot(Korva& k) {
  SkinsState& s = k.skins;
  FaceControl& drawer = s.carte;
  FaceControl& tab = s.carte2;
  if (tab.Left == 0) return;
  // A left of 5019 collapses the tab and 5020 opens it; 0 was turned away above with nothing
  // changed.
  if (tab.Left < kReaderTabOpenLeft) {
    drawer.Visible = false;
    tab.Width = 300;
    tab.Picture.clear();
    DrawCardReader(k, drawer.FillColor);
    s.ReaderTab = ReaderTabLook::Collapsed;
    k.changes.Touch(View::Face);
    return;
  }
  drawer.Visible = k.shell.WidthMode != WindowWidth::CalculatorOnly && drawer.Enabled;
  tab.Width = 3000;
  const std::uint32_t colour = drawer.ForeColor;
  SetBackColor(tab, colour);
  const std::string readerPicture = SkinReaderPicture(k);
  if (readerPicture.empty()) {
    tab.Picture.clear();
    s.ReaderTab = ReaderTabLook::Plain;
    // Without a wallpaper, a tab in the background's colour would vanish into it, so two lines
    // mark its top and bottom edges. They must follow SetBackColor, which wipes the shapes.
    if (!HasWallpaper(k) && colour == s.ImgFond.BackColor) {
      tab.Drawing.push_back(Line(0, 0, 3000, 0, s.TexteHlp.ForeColor));
      tab.Drawing.push_back(Line(0, 1404, 3000, 1404, s.TexteHlp.ForeColor));
      s.ReaderTab = ReaderTabLook::Outlined;
    }
  } else {
    drawer.Drawing.clear();
    drawer.Picture = readerPicture;
    tab.Picture = readerPicture;
    s.ReaderTab = ReaderTabLook::Picture;
  }
  k.changes.Touch(View::Face);
}

void AutoColourCardReader(Korva& k) {
  SkinsState& s = k.skins;
  const std::string ini = SkinIniPath(k);
  if (ini.empty() || !FileExists(ini)) return;
  const std::string automatic = ReadConfigValue(k, ini, "Reader", "CoulAuto");
  if (automatic.empty() || UpperAscii(automatic.substr(0, 1)) != "O") return;
  // Pending events run before ReaderOwnColour is read, so a change they make to it still counts.
  k.host.ProcessEvents();
  if (!s.ReaderOwnColour) {
    DrawCardReader(k, s.Panneau.ForeColor);
    return;
  }
  // A stored colour that cannot be parsed falls back to the panel's and clears the flag, so later
  // calls take the short path above until the flag is set again.
  const auto own = ParseStoredColour(ReadConfigValue(k, ini, "Reader", "Color"), k.shell.DecimalSeparator);
  if (own) {
    s.carte.ForeColor = *own;
    s.ReaderOwnColour = true;
  } else {
    s.carte.ForeColor = s.Panneau.ForeColor;
    s.ReaderOwnColour = false;
  }
  DrawCardReader(k, s.carte.ForeColor);
}

void DrawProgramLabelStrip(Korva& k) {
  if (k.shell.ProgramFilePath.empty()) return;  // no program, no card
  SkinsState& s = k.skins;
  FaceControl& strip = s.Etiq;
  strip.PixelUnits = true;
  strip.Drawing.clear();
  const std::uint32_t background = s.ImgFond.BackColor;
  // The corners are rounded by painting over them in one flat background colour, which would not
  // blend into a wallpaper, so there the strip stays square.
  if (HasWallpaper(k)) {
    DrawPlainStrip(strip);
  } else {
    if (strip.FillColor == kClassicStripGrid && strip.BackColor == kClassicStripBack) {
      DrawClassicStrip(strip);
    } else {
      DrawPlainStrip(strip);
    }
    // Round the four corners.
    struct Run {
      int row, from, to;
    };
    static constexpr std::array<Run, 24> kCorners = {{
        {0, 0, 5},      {1, 0, 3},      {2, 0, 1},      {3, 0, 1},      {4, 0, 0},      {5, 0, 0},
        {0, 413, 419},  {1, 415, 419},  {2, 417, 419},  {3, 417, 419},  {4, 418, 419},  {5, 418, 419},
        {73, 0, 0},     {74, 0, 0},     {75, 0, 1},     {76, 0, 1},     {77, 0, 3},     {78, 0, 5},
        {78, 413, 419}, {77, 415, 419}, {76, 417, 419}, {75, 417, 419}, {74, 418, 419}, {73, 418, 419},
    }};
    // Each run is a box one pixel high laid over the finished strip, so it must come after the
    // grid: {0, 413, 419} covers seven pixels at the top right.
    for (const Run& r : kCorners) strip.Drawing.push_back(Box(r.from, r.row, r.to, r.row, background));
    // When strip and background nearly match, the edge would be lost, so quarter arcs of radius 5
    // and four straight lines trace it.
    if (Near(background, strip.BackColor)) {
      const std::uint32_t ink = s.TexteHlp.ForeColor;
      strip.Drawing.push_back(Arc(5, 5, 5, 0.25, 0.5, ink));
      strip.Drawing.push_back(Arc(5, 73, 5, 0.5, 0.75, ink));
      strip.Drawing.push_back(Arc(413, 5, 5, 0.0, 0.25, ink));
      strip.Drawing.push_back(Arc(413, 73, 5, 0.75, 1.0, ink));
      strip.Drawing.push_back(Line(5, 0, 413, 0, ink));
      strip.Drawing.push_back(Line(5, 78, 413, 78, ink));
      strip.Drawing.push_back(Line(0, 5, 0, 73, ink));
      strip.Drawing.push_back(Line(419, 5, 419, 73, ink));
    }
  }
  s.LabelPrg.ForeColor = strip.ForeColor;
  for (int i = 0; i < 10; ++i) s.LabelEti[static_cast<std::size_t>(i)].ForeColor = strip.ForeColor;
  k.changes.Touch(View::Face);
}

}  // namespace korva
