/*
 * Sets the starting look of the calculator face by writing positions, colours, captions and
 * visibility into the state's controls. The constructor body runs after the member initialisers in
 * the header, so where both set a field, the value here stands: Label12.Top starts at 100 there
 * and ends at 420. Fields not touched here keep their header values.
 */
#include "skins/skins_state.h"

#include "skins/card_reader.h"
#include "skins/face_design.h"

namespace korva {

namespace {

// Writes only the rectangle, so visibility, colours and units must be set separately.
void Place(Control& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

constexpr std::uint32_t kKeyboardBack = 1513239;  // &H171717
constexpr std::uint32_t kWhite = 16777215;

}  // namespace

// The face as the window's design has it, before any skin is applied.
SkinsState::SkinsState() {
  SkinsState& s = *this;
  Place(s.Picture1, kPicture1Left, kPicture1Top, kPicture1Width, kPicture1Height);
  s.Picture1.BackColor = kKeyboardBack;
  Place(s.Picture1c, kPicture1cLeft, kPicture1cTop, kPicture1cWidth, kPicture1cHeight);
  s.Picture1c.BackColor = kKeyboardBack;
  s.Picture1c.ForeColor = kKeyboardBack;  // equal colours: no overlay labels printed
  for (std::size_t i = 0; i < s.CacheFonc.size(); ++i) {
    // Covers step by 860 and are 705 wide, leaving gaps of 155; the last, i = 4, spans 4020 to
    // 4725, inside the keyboard's 5305.
    Place(s.CacheFonc[i], 580 + 860 * static_cast<int>(i), 220, 705, 260);
    s.CacheFonc[i].Visible = false;
  }
  // The 3rd key, left of row 1, shown by skins with a third-function layer.
  Place(s.Picture4, 127, 1160, 405, 435);
  s.Picture4.Visible = false;
  for (FaceControl* frame : {&s.carrebase, &s.carre}) {
    Place(*frame, 600, 480, 645, 435);
    frame->BorderWidth = 2;
    frame->BorderVisible = true;
    frame->BorderColor = kBuiltInKeyFrameColour;
    frame->Visible = false;
  }

  // The right edge falls at 140 + 5571 = 5711, past Picture1's 5425, so 286 twips stay in view.
  Place(s.carte, kCardDrawerInLeft, 1350, kCardDrawerWidth, kCardDrawerHeight);
  Place(s.carte2, 0, 1220, 300, kCardDrawerHeight);
  s.carte2.Visible = false;
  s.carte2.Enabled = false;
  Place(s.Label12, 2500, 420, 2430, 480);
  s.Label12.Caption = "Texas Instruments";
  s.Label12.FontName = "Times New Roman";
  s.Label12.FontSize = 16;
  Place(s.Image3, 1980, 420, 480, 480);
  Place(s.Frame3, 240, 880, 1500, 420);
  Place(s.Check1, 300, 960, 1380, 300);
  s.Check1.Caption = "avec les données";
  Place(s.Picture20, 5220, 1890, 360, 360);
  s.Picture20.BackColor = kWhite;
  s.Picture20.PixelUnits = true;
  s.Picture20.Visible = false;  // shown with a program's documentation

  Place(s.Etiq, 5700, 140, 6300, 1185);
  // Affects drawing coordinates only; the rectangle above stays in twips.
  s.Etiq.PixelUnits = true;
  s.Etiq.Visible = false;
  s.Etiq.FillColor = kClassicStripGrid;
  s.Etiq.BackColor = kClassicStripBack;
  s.Etiq.ForeColor = kClassicStripLabels;
  s.LabelPrg.Visible = false;
  s.LabelPrg2.Visible = false;
  // Hides all twenty labels, those of the strip and those of the face; their places come from the
  // header.
  for (auto& label : s.LabelEti) label.Visible = false;

  Place(s.Module, 4650, 150, 480, 480);
  // Centred on Module: both have their middle at (4890, 390).
  Place(s.Config2, 4770, 270, 240, 240);
  Place(s.Label10, 5410, 240, 900, 240);
  s.Qsk[0].Caption = "AOS";
  s.Qsk[0].Value = -1;
  s.Qsk[1].Caption = "RPN";

  s.Panneau.ForeColor = 4210752;  // &H404040: the classic panel colour
  s.TexteHlp.ForeColor = kWhite;
  s.TexteHlp.BackColor = 4210752;
  s.ImgFond.BackColor = 16761024;  // &HFFC0C0
}


}  // namespace korva
