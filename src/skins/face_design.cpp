#include "skins/face_design.h"

#include <string>

#include "shell/korva.h"
#include "skins/card_reader.h"

namespace korva {

namespace {

void Place(Control& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

constexpr std::uint32_t kKeyboardBack = 1513239;  // &H171717
constexpr std::uint32_t kWhite = 16777215;

void PlaceFace(SkinsState& s) {
  Place(s.Picture1, kPicture1Left, kPicture1Top, kPicture1Width, kPicture1Height);
  s.Picture1.BackColor = kKeyboardBack;
  Place(s.Picture1c, kPicture1cLeft, kPicture1cTop, kPicture1cWidth, kPicture1cHeight);
  s.Picture1c.BackColor = kKeyboardBack;
  s.Picture1c.ForeColor = kKeyboardBack;  // equal colours: no overlay labels printed
  for (std::size_t i = 0; i < s.CacheFonc.size(); ++i) {
    Place(s.CacheFonc[i], 580 + 860 * static_cast<int>(i), 220, 705, 260);
    s.CacheFonc[i].Visible = false;
  }
  // The 3rd key, left of row 1, shown by skins with a third-function layer.
  Place(s.Picture4, 129, 1160, 402, 435);
  s.Picture4.Visible = false;
  for (FaceControl* frame : {&s.carrebase, &s.carre}) {
    Place(*frame, 600, 480, 645, 435);
    frame->BorderWidth = 2;
    frame->BorderVisible = true;
    frame->BorderColor = kBuiltInKeyFrameColour;
    frame->Visible = false;
  }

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

  Place(s.Etiq, 5700, 140, 6300, 1185);
  s.Etiq.PixelUnits = true;
  s.Etiq.Visible = false;
  s.Etiq.FillColor = kClassicStripGrid;
  s.Etiq.BackColor = kClassicStripBack;
  s.Etiq.ForeColor = kClassicStripLabels;
  s.LabelPrg.Visible = false;
  s.LabelPrg2.Visible = false;
  for (auto& label : s.LabelEti) label.Visible = false;

  Place(s.Module, 4650, 150, 480, 480);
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

void PlaceDisplay(DisplayControls& d) {
  for (auto& cell : d.D) {
    Place(cell, 0, 420, 360, 720);
    cell.Glyph = kBlankDigitGlyph;
  }
  Place(d.IndicEXE, 340, 540, 330, 600);
  d.IndicEXE.Visible = false;
  Place(d.moins, 960, 420, 360, 720);
  d.moins.Visible = false;
  Place(d.Virgule, 0, 950, 60, 60);
  for (std::size_t i = 0; i < d.LblAffich.size(); ++i) {
    Control& label = d.LblAffich[i];
    Place(label, 0, 195, 360, 210);
    if (label.Caption.empty()) label.Caption = std::to_string(i + 1);
    label.Visible = false;
  }
  Place(d.Indicateur0, 4930, 540, 360, 480);
  Place(d.Indicateur1, 950, 1205, 600, 240);
  Place(d.Indicateur2, 1650, 1205, 600, 240);
  Place(d.Indicateur3, 2500, 1205, 2300, 240);
  Place(d.ChpSaisie, 2500, 1205, 2300, 240);
  d.ChpSaisie.Visible = false;

  // The lamps stand on the keyboard in the gaps of the key rows: the angle units right of
  // the DEG, RAD and GRD labels, ENG and FIX beside their labels above row 4.
  constexpr int kLampSide = 105;
  for (std::size_t i = 0; i < d.Lum.size(); ++i) {
    Place(d.Lum[i], 4775, 3705 + 680 * static_cast<int>(i), kLampSide, kLampSide);
    d.Lum[i].Visible = i == 0;
  }
  Place(d.LumEE, 2170, kLumEETopParked, kLampSide, kLampSide);
  d.LumEE.Visible = false;
  Place(d.LumFix, 2860, kLumEETopShown, kLampSide, kLampSide);
  d.LumFix.Visible = false;
  Place(d.LabFix, 2985, 2975, 195, 210);
  d.LabFix.Visible = false;
}

}  // namespace

void EnsureFaceDesign(Korva& k) {
  if (k.skins.FaceDesignPlaced) return;
  k.skins.FaceDesignPlaced = true;
  PlaceFace(k.skins);
  PlaceDisplay(k.machine.display);
}

}  // namespace korva
