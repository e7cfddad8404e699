// The program listing beside the calculator (list box Prog), its width button PicProg, the
// search button Chercher with its panel Fcher, and the comment editor ProgCom, as the core
// keeps them; the listing panel widget only shows them and forwards the user's actions.
//
// All of it is view state: the listing is rebuilt from program memory, and nothing here is
// saved (the comments themselves are program memory's).
#pragma once

#include <string>
#include <vector>

#include "core/control.h"
#include "program/position_pad_state.h"

namespace korva {

// The listing's narrow width; the wide one is the shell's WideListingWidth.
inline constexpr int kNarrowListingWidth = 1905;

// The text box that should take the keyboard focus.
enum class ListingFocus : unsigned char {
  None,
  SearchText,   // Text1, the search panel's text
  CommentText,  // Text6, the comment editor's text
};

struct ProgramListing {
  Control Prog = Placed(5520, 1330, kNarrowListingWidth, 5520, false);
  // One line per listed step: "sss  cc  MNE", and " // comment" when comments show.
  std::vector<std::string> Lines;
  // The selected line (ListIndex), -1 for none, and a line to scroll into view before it.
  int ListIndex = -1;
  int ScrollLine = -1;
  // Counts the rebuilds and the edits of single lines, so that a widget knows when to read
  // the lines again.
  int Generation = 0;

  // The wide/narrow button.
  Control PicProg = Placed(7490, 1330, 255, 615, false);
  // The button's own state: true once it (or a wide rebuild) made the listing wide, false
  // once it made it narrow; a narrow rebuild leaves it. Its picture shows the way back
  // (picprg(0) while true, picprg(1) while false).
  bool PicProgWide = false;

  Control Chercher = Placed(5520, 1000, 1905, 300, false, "Chercher");
  // Its label Lang(3).
  Control Fcher = Placed(5520, 6900, 1905, 1050, false, "Chercher");
  std::string Text1;  // the search text, kept in upper case

  // Its label Lang(24).
  Control ProgCom = Placed(5520, 6900, 4200, 1050, false, "Commentaire :");
  std::string Text6;  // the comment being edited

  // The text box that should take the keyboard focus; the widget gives it and sets None.
  ListingFocus FocusRequest = ListingFocus::None;

  // The pad that moves Chercher or Fcher (program/position_pad.h), while it is open.
  PositionPadState positionPad;
};

}  // namespace korva
