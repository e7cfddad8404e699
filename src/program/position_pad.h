// The Position pad: a right click on the search button Chercher, on the search panel Fcher
// or on its label Lang(3) opens it modally. Its two scroll bars move the control that was
// active when it opened (chpleft its Left, chptop its Top) live; the reset button Picture8
// puts the control back where it stood, and the close box Picture25 closes the pad. The new
// place is not written at once: the settings keep it at exit.
//
// The pad's state is k.program.listing.positionPad; the Qt pad shows it and hands each
// action here.
#pragma once

#include <string_view>

namespace korva {

class Korva;

// A right click on Chercher, Fcher or Lang(3): opens the pad for the active control (the
// name of the main window's control that has the focus: "Chercher", "Fcher" or "Text1",
// the search text inside Fcher) through the host, and returns once it is closed.
void ShowPositionPad(Korva& k, std::string_view activeControl);

// The pad loads: the moved control and its place are remembered, the bars set to that
// place, the colours taken from the theme's panel colours and the caption from the
// language file. Any other active control moves nothing and the bars keep their design
// values. A place outside the bars' range (a hand-edited settings file) is shown at the
// nearest end of the bar; the control stays where it is until a bar moves.
void OpenPositionPad(Korva& k, std::string_view activeControl);

// chpleft and chptop, Change: the moved control's Left or Top becomes the bar's value (held
// to the bar's range), and pending events run so that the window shows it at once. With
// no moved control nothing happens.
void ChangePositionPadLeft(Korva& k, int value);
void ChangePositionPadTop(Korva& k, int value);

// Picture8, Click: the moved control goes back to where it stood when the pad opened, and
// both bars show that place. With no moved control nothing happens.
void ResetPositionPad(Korva& k);

// Picture25, Click (and the pad closed any other way): the pad forgets the control.
void ClosePositionPad(Korva& k);

}  // namespace korva
