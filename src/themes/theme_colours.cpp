#include "themes/theme_colours.h"

#include <algorithm>
#include <cstdint>

#include "core/korva.h"
#include "skins/card_reader.h"
#include "skins/draw_ops.h"

namespace korva {

namespace {

using shapes::Arc;
using shapes::Box;
using shapes::Circle;
using shapes::Line;

struct Scheme {
  std::uint32_t back;    // the panels' background
  std::uint32_t fore;    // the panels' text
  std::uint32_t window;  // the window background
  bool wallpaper;

  // An outline shows only when the panel's colour is the window's: then it is drawn in the
  // text colour; otherwise in the panel colour, where it only smooths the edge.
  std::uint32_t Outline() const { return back == window ? fore : back; }
};

Scheme SchemeOf(const Korva& k) {
  return {k.skins.TexteHlp.BackColor, k.skins.TexteHlp.ForeColor, k.skins.ImgFond.BackColor, HasWallpaper(k)};
}

void Paint(Control& c, const Scheme& s) {
  c.BackColor = s.back;
  c.ForeColor = s.fore;
}

void Paint(PanelPaint& p, const Scheme& s) {
  p.BackColor = s.back;
  p.ForeColor = s.fore;
}

// The parameters panel's background with rounded left corners, or a plain one under a
// wallpaper.
void DrawParametersPanelBackground(Korva& k, const Scheme& s) {
  FaceControl& panel = k.skins.Panneau;
  panel.Drawing.clear();
  if (s.wallpaper) {
    panel.BackColor = s.back;
    return;
  }
  panel.BackColor = s.window;
  const int w = kPanelDrawingWidth;
  panel.Drawing.push_back(Box(400, 0, w, 500, s.back));
  panel.Drawing.push_back(Box(0, 400, w, 5400, s.back));
  panel.Drawing.push_back(Box(400, 4860, w, 5705, s.back));
  panel.Drawing.push_back(Circle(275, 275, 285, s.back));
  panel.Drawing.push_back(Circle(275, 5460, 285, s.back));

  const std::uint32_t ink = s.Outline();
  const bool same = s.back == s.window;
  panel.Drawing.push_back(Arc(275, 275, 275, 0.25, 0.5, ink));
  panel.Drawing.push_back(Arc(275, 5430, 275, 0.5, 0.75, ink));
  panel.Drawing.push_back(same ? Line(260, 2, w, 2, ink) : Line(280, 2, w, 2, ink));
  panel.Drawing.push_back(same ? Line(260, 5705, w, 5705, ink) : Line(280, 5710, w, 5710, ink));
  panel.Drawing.push_back(Line(1, 270, 1, 5445, ink));
}

void TouchPanels(Korva& k) {
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Face);
}

}  // namespace

void ApplyThemePanelColours(Korva& k) {
  const Scheme s = SchemeOf(k);
  SkinsState& face = k.skins;
  ThemeColours& colours = k.themes.colours;

  // The pages, their frames, LED options and yes/no pairs, their labels.
  Paint(colours.Of(ThemePanel::ParameterPages), s);
  // The panel's drawing colours, which are also the card reader's default colour.
  face.Panneau.ForeColor = face.Panneau.FillColor = s.back;
  DrawParametersPanelBackground(k, s);
  Paint(colours.Of(ThemePanel::ParameterChecks), s);
  if (face.Panneau.Left < kNarrowPanelMaxLeft) DrawSidePanelEdge(k);

  ApplyThemeColoursTraceSettings(k);
  ApplyThemeColoursModulesPanel(k);
  ApplyThemeColoursTracePanel(k);

  if (!face.ReaderOwnColour) DrawCardReader(k, s.back);
  DrawProgramLabelStrip(k);

  Paint(colours.Of(ThemePanel::RpnStack), s);
  face.Label10.ForeColor = s.fore;
  Paint(colours.Of(ThemePanel::SkinStrip), s);
  for (FaceControl& option : face.Qsk) Paint(option, s);
  Paint(colours.Of(ThemePanel::CardParameters), s);
  // The tab is drawn again too, so that it never shows the colours of before.
  DrawProgramPanelTab(k);
  TouchPanels(k);
}

void DrawSidePanelEdge(Korva& k) {
  const Scheme s = SchemeOf(k);
  FaceControl& panel = k.skins.Panneau;
  panel.Drawing.clear();
  panel.Drawing.push_back(Box(0, 0, kPanelDrawingWidth, kPanelDrawingHeight, s.back));
  if (s.back == s.window) {
    panel.Drawing.push_back(Line(0, 0, kPanelDrawingWidth, 0, s.fore));
    panel.Drawing.push_back(Line(2, 0, 2, kPanelDrawingHeight, s.fore));
    panel.Drawing.push_back(Line(0, kPanelDrawingHeight, kPanelDrawingWidth, kPanelDrawingHeight, s.fore));
  }
  TouchPanels(k);
}

void ApplyThemeColoursTraceSettings(Korva& k) {
  Paint(k.program.trace.Params, SchemeOf(k));
  k.changes.Touch(View::Panels);
}

void ApplyThemeColoursModulesPanel(Korva& k) {
  const Scheme s = SchemeOf(k);
  ModulesPanel& m = k.files.modules;
  for (Control* c : {&m.SSS_ML, &m.Params2, &m.Picture17}) Paint(*c, s);
  k.changes.Touch(View::Panels);
}

void ApplyThemeColoursTracePanel(Korva& k) {
  Paint(k.program.trace.MessTrace, SchemeOf(k));
  ApplyThemeColoursTraceRegisters(k);
}

void ApplyThemeColoursTraceRegisters(Korva& k) {
  Paint(k.program.registerPanel.TraceReg, SchemeOf(k));
  k.changes.Touch(View::Registers);
  k.changes.Touch(View::Panels);
}

void ApplyThemeColoursCommentPanel(Korva& k) {
  Paint(k.program.listing.ProgCom, SchemeOf(k));
  k.changes.Touch(View::Listing);
}

void ApplyThemeColoursSearchPanel(Korva& k) {
  Paint(k.program.listing.Fcher, SchemeOf(k));
  k.changes.Touch(View::Listing);
}

void DrawProgramPanelTab(Korva& k) {
  const Scheme s = SchemeOf(k);
  Control& tab = k.program.listing.PicProg;
  ThemeColours& colours = k.themes.colours;
  std::vector<DrawOp>& d = colours.ProgramTab;
  tab.ForeColor = s.back;
  tab.BackColor = s.wallpaper ? s.back : s.window;
  d.clear();
  const int right = kPanelTabWidth - 1;
  const int bottom = kPanelTabHeight - 1;
  if (s.wallpaper) {
    d.push_back(Box(0, 0, right, bottom, s.back));
  } else {
    d.push_back(Box(0, 0, right, bottom, s.window));
    d.push_back(Box(0, 0, 8, bottom, s.back));
    d.push_back(Box(0, 5, right, 26, s.back));
    d.push_back(Circle(8, 8, 8, s.back));
    d.push_back(Circle(8, 23, 8, s.back));
  }
  colours.ProgramTabPointsRight = tab.Left < kWideListingTabLeft;
  if (colours.ProgramTabPointsRight) {
    // Columns shrinking from 16 pixels at x 4 to the one pixel of the tip at (12, 16).
    for (int i = 0; i <= 8; ++i) d.push_back(Line(4 + i, 8 + i, 4 + i, std::max(8 + i, 23 - i), s.fore));
  } else {
    // A column of 1, 2, 4, 6 ... 16 pixels from x 3 to 11, centred on row 16.
    d.push_back(Line(3, 16, 3, 16, s.fore));
    d.push_back(Line(4, 15, 4, 16, s.fore));
    for (int x = 5; x <= 11; ++x) d.push_back(Line(x, 19 - x, x, 12 + x, s.fore));
  }
  if (!s.wallpaper) {
    const std::uint32_t ink = s.Outline();
    d.push_back(Arc(7, 8, 8, 0.0, 0.25, ink));
    d.push_back(Arc(7, 23, 8, 0.75, 1.0, ink));
    d.push_back(Line(1, 0, 8, 0, ink));
    d.push_back(Line(1, bottom, 8, bottom, ink));
    d.push_back(Line(1, 0, 1, bottom, ink));
    d.push_back(Line(right, 8, right, 23, ink));
  }
  k.changes.Touch(View::Listing);
}

}  // namespace korva
