// The program listing beside the calculator (list box Prog), its width button PicProg, the
// search button Chercher with its panel Fcher, and the comment editor ProgCom, as the core
// keeps them; the listing panel widget only shows them and forwards the user's actions.
#pragma once

#include <string>
#include <vector>

#include "core/control.h"

namespace korva {

// The listing's narrow width; the wide one is the shell's WideListingWidth.
inline constexpr int kNarrowListingWidth = 1905;

struct ProgramListing {
  ProgramListing() {
    Prog.Left = 5520;
    Prog.Top = 1330;
    Prog.Width = kNarrowListingWidth;
    Prog.Height = 5520;
    Prog.Visible = false;
    PicProg.Left = 7490;
    PicProg.Top = Prog.Top;
    PicProg.Width = 255;
    PicProg.Height = 615;
    PicProg.Visible = false;
    PicProg.Picture = "picprg(1)";
    Chercher.Left = 5520;
    Chercher.Top = 1000;
    Chercher.Width = 1905;
    Chercher.Height = 300;
    Chercher.Visible = false;
    Chercher.Caption = "Chercher";
    Fcher.Left = 5520;
    Fcher.Top = 6900;
    Fcher.Width = 1905;
    Fcher.Height = 1050;
    Fcher.Visible = false;
    Fcher.Caption = "Chercher";  // its label Lang(3)
    ProgCom.Left = 5520;
    ProgCom.Top = 6900;
    ProgCom.Width = 4200;
    ProgCom.Height = 1050;
    ProgCom.Visible = false;
    ProgCom.Caption = "Commentaire :";  // its label Lang(24)
  }

  Control Prog;
  // One line per listed step: "sss  cc  MNE", and " // comment" when comments show.
  std::vector<std::string> Lines;
  // The selected line (ListIndex), -1 for none, and a line to scroll into view before it.
  int ListIndex = -1;
  int ScrollLine = -1;
  // Counts the rebuilds and the edits of single lines, so that a widget knows when to read
  // the lines again.
  int Generation = 0;

  // The wide/narrow button: its picture is "picprg(0)" while the listing is wide and
  // "picprg(1)" while it is narrow.
  Control PicProg;

  Control Chercher;
  Control Fcher;
  std::string Text1;  // the search text, kept in upper case

  Control ProgCom;
  std::string Text6;  // the comment being edited

  // The control that should take the keyboard focus ("Text1", "Text6"); the widget takes it
  // and empties it.
  std::string FocusRequest;
};

}  // namespace korva
